#!/bin/sh
# Builds the 64-bit Windows deliverables with MinGW-w64 in build-windows/: the VST3 and VST 2
# modules, the render tool, the installer and the Windows tests. It takes the artwork and the
# factory presets from the native build in build/ (scripts/build.sh makes it), and builds the
# libraries MinGW lacks once, into build-windows/deps.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)

jobs=$(nproc)
./scripts/windows-deps.sh build-windows/deps
cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVOK_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/windows-x86_64-mingw.cmake" \
  -DTAVOK_WINDOWS_DEPS_DIR="$root/build-windows/deps/prefix" \
  -DTAVOK_NATIVE_BUILD_DIR="$root/build"
cmake --build build-windows -j "$jobs"
