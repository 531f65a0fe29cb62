#!/bin/sh
# Builds the libraries the Windows build needs and MinGW-w64 does not package, as static
# MinGW libraries in <folder>/prefix: libpng and libjpeg-turbo (JUCE's image loaders),
# FreeType (the asset archive's font check) and GoogleTest (the Windows unit tests).
# zlib comes from Debian's libz-mingw-w64-dev.
#
#   scripts/windows-deps.sh <folder>      (scripts/build-windows.sh uses build-windows/deps)
#
# The sources are Debian's own source packages, fetched and checked by apt through a
# private apt configuration in <folder>/apt that holds deb-src entries for the archives
# this machine already uses; the machine's apt configuration is not touched. GoogleTest's
# sources come with Debian's libgtest-dev. Each library is built once; a stamp in
# <folder>/prefix/stamps holds the version built.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -eq 1 ] || { echo "usage: $0 <folder>" >&2; exit 2; }
mkdir -p "$1"
deps=$(cd "$1" && pwd)
prefix="$deps/prefix"
toolchain="$root/cmake/toolchains/windows-x86_64-mingw.cmake"
jobs=${TAVOK_JOBS:-$(nproc)}

launcher=""
if command -v ccache >/dev/null 2>&1; then
  launcher="-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
fi

# --- Debian's source packages through a private apt configuration ---------------------------
apt_dir="$deps/apt"
apt_options="-o Dir::Etc::SourceList=$apt_dir/sources.list -o Dir::Etc::SourceParts=$apt_dir/sources.list.d
  -o Dir::State::Lists=$apt_dir/lists -o Dir::Cache=$apt_dir/cache -o APT::Sandbox::User=$(id -un)"

fetched_sources=false
fetch_sources() {
  $fetched_sources && return 0
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  # The Debian archives this machine installs from (mirror, suite, component), as deb-src.
  apt-cache policy | awk '
    /^ *[0-9]+ [a-z]+:\/\/.* Packages$/ { uri = $2; split($3, sc, "/"); entry = uri " " sc[1] " " sc[2]; next }
    /release .*o=Debian/ && entry != "" { print entry; entry = "" }
    /^ *[0-9]+ / { entry = "" }' | sort -u |
    while read -r uri suite component; do
      echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $suite $component"
    done >"$apt_dir/sources.list"
  if [ ! -s "$apt_dir/sources.list" ]; then
    echo "windows-deps: this machine installs from no Debian archive apt can name" >&2
    exit 1
  fi
  # shellcheck disable=SC2086
  apt-get $apt_options -qq update
  fetched_sources=true
}

# Prints the versions of a source package the archives offer, newest first.
source_versions() {
  # shellcheck disable=SC2086
  apt-cache $apt_options showsrc "$1" | awk '/^Version:/ { print $2 }' | sort -Vru
}

# Fetches (apt checks the signed index and each file's hash) and unpacks the newest version
# of a source package the mirror can deliver into $deps/src; prints that version. A mirror
# may list a security update before it serves its files.
unpack_source() {
  package=$1
  rm -rf "$deps/src/$package"
  mkdir -p "$deps/src/$package"
  for version in $(source_versions "$package"); do
    # shellcheck disable=SC2086
    if (cd "$deps/src/$package" && apt-get $apt_options -qq source "$package=$version" >/dev/null 2>&1); then
      echo "$version"
      return 0
    fi
  done
  echo "windows-deps: no version of the source package $package could be fetched" >&2
  return 1
}

mark_built() {
  mkdir -p "$prefix/stamps"
  echo "$2" >"$prefix/stamps/$1"
}

# Configures and builds one CMake project as static MinGW libraries. With a target named
# (the library alone, without the project's programs) the caller installs what it needs;
# without one ("all") the project installs itself.
build_cmake() {
  source_dir=$1
  build_dir=$2
  target=$3
  shift 3
  rm -rf "$build_dir"
  # shellcheck disable=SC2086
  cmake -S "$source_dir" -B "$build_dir" -G Ninja -Wno-dev --log-level=WARNING \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DTAVOK_WINDOWS_DEPS_DIR="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    $launcher "$@" >/dev/null
  cmake --build "$build_dir" -j "$jobs" --target "$target" >/dev/null
  if [ "$target" = all ]; then
    cmake --install "$build_dir" >/dev/null
  fi
}

# --- the libraries ---------------------------------------------------------------------------
build_source_package() {
  package=$1
  target=$2
  shift 2
  fetch_sources
  version=$(unpack_source "$package")
  echo "Building $package $version for Windows"
  dir=$(find "$deps/src/$package" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  build_cmake "$dir" "$deps/build/$package" "$target" "$@"
  finish_"$(echo "$package" | tr -c 'a-z0-9\n' '_')" "$dir" "$deps/build/$package"
  mark_built "$package" "$version"
  rm -rf "$deps/src/$package" "$deps/build/$package"
}

finish_libpng1_6() { :; }

finish_libjpeg_turbo() {
  mkdir -p "$prefix/lib" "$prefix/include"
  cp "$2/libjpeg.a" "$prefix/lib/"
  # JUCE compiles libjpeg with JPEG_INTERNALS, which reads jpegint.h beside jpeglib.h.
  (cd "$1" && cp jpeglib.h jmorecfg.h jerror.h jpegint.h "$prefix/include/")
  # jconfig.h skips its boolean typedef once windows.h was read (which has its own, an
  # int); JUCE's loader and the library agree only on libjpeg's unsigned char.
  sed 's|^#ifndef __RPCNDR_H__ .*$|#if 1 /* boolean is always unsigned char here */|' "$2/jconfig.h" >"$prefix/include/jconfig.h"
  if grep -q __RPCNDR_H__ "$prefix/include/jconfig.h" || ! grep -q '^typedef unsigned char boolean;' "$prefix/include/jconfig.h"; then
    echo "windows-deps: libjpeg's jconfig.h does not look as expected" >&2
    exit 1
  fi
}

finish_freetype() { :; }

# A library built once stays: delete its stamp (or the whole folder) to build it again.
[ -f "$prefix/stamps/libpng1.6" ] ||
  build_source_package libpng1.6 all -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
[ -f "$prefix/stamps/libjpeg-turbo" ] ||
  build_source_package libjpeg-turbo jpeg-static -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF
[ -f "$prefix/stamps/freetype" ] ||
  build_source_package freetype all -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

gtest_version=$(dpkg-query -W -f='${Version}' googletest 2>/dev/null || true)
if [ -z "$gtest_version" ]; then
  echo "windows-deps: Debian's googletest sources are missing (scripts/install-deps.sh installs them)" >&2
  exit 1
fi
if [ "$(cat "$prefix/stamps/googletest" 2>/dev/null)" != "$gtest_version" ]; then
  echo "Building GoogleTest $gtest_version for Windows"
  build_cmake /usr/src/googletest "$deps/build/googletest" all -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON
  mark_built googletest "$gtest_version"
  rm -rf "$deps/build/googletest"
fi

echo "Windows libraries ready in $prefix"
