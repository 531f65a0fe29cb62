#!/bin/sh
# Installs the dependencies, then configures and builds everything (plug-ins, tools,
# tests, benchmarks) in build/ as a Release build.
set -eu
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVOK_WERROR=ON
cmake --build build -j "$jobs"
