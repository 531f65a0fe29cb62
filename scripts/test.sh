#!/bin/sh
# The second README command: dependencies, build, and every test.
set -eu
cd "$(dirname "$0")/.."

./scripts/build.sh

jobs=$(nproc)
ctest --test-dir build --output-on-failure -j "$jobs"

# The 64-bit Windows modules and installer, cross-built with MinGW-w64 in build-windows/
# and tested under Wine.
./scripts/build-windows.sh
ctest --test-dir build-windows --output-on-failure -j "$jobs"

# The engine has no JUCE: build its tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and run them.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVOK_ENGINE_ONLY=ON -DTAVOK_BUILD_BENCH=OFF -DTAVOK_WERROR=ON \
  -DTAVOK_SANITIZE=address,undefined
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
