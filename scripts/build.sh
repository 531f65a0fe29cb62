#!/bin/sh
# Installs the dependencies, then configures build/ as a Release build and builds the
# targets given (scripts/install.sh: only what it installs and plays), or everything
# (plug-ins, tools, tests, benchmarks) when none is given.
#   build.sh [TARGET...]
set -eu
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVOK_WERROR=ON
if [ $# -gt 0 ]; then
  cmake --build build -j "$jobs" --target "$@"
else
  cmake --build build -j "$jobs"
fi
