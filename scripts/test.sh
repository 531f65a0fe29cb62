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

# Every area's tests again in one clang build under AddressSanitizer and
# UndefinedBehaviorSanitizer, JUCE's module code included, with the fuzz targets: each
# replays its seed corpus and fuzzes for a bounded time (TAVOK_FUZZ_SECONDS). Hosts cannot
# load sanitized modules, so the plug-in formats and the tests that load them are left out.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
  -DTAVOK_PLUGIN_FORMATS=OFF -DTAVOK_BUILD_BENCH=OFF -DTAVOK_WERROR=ON \
  -DTAVOK_SANITIZE=address,undefined,fuzzer-no-link -DTAVOK_FUZZ=ON
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
