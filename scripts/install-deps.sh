#!/bin/sh
# Installs every Debian package the build, the tests and the tools need, the Windows
# build's included (MinGW-w64, Wine, NSIS; dpkg-dev unpacks the source packages of the
# libraries scripts/windows-deps.sh builds for it).
# Idempotent; run as root (or through sudo) on Debian 12.
set -eu

PACKAGES="
  build-essential cmake ninja-build ccache pkg-config git clang-format clang libfuzzer-14-dev
  juce-modules-source fst-dev
  libasound2-dev libjack-jackd2-dev libfreetype-dev libfontconfig1-dev
  libx11-dev libxext-dev libxrandr-dev libxinerama-dev libxcursor-dev libxrender-dev libxcomposite-dev
  libpng-dev libjpeg-dev zlib1g-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth twm jalv jackd2 lilv-utils sordi x11-apps x11-utils imagemagick sox xdotool
  libfftw3-dev
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev
  dpkg-dev wine wine64 nsis
"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

# npm fetches the fonts; the machine may carry its own Node.js, which Debian's npm conflicts with.
if ! command -v npm >/dev/null 2>&1; then
  missing="$missing nodejs npm"
fi

if [ -n "$missing" ]; then
  echo "Installing:$missing"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
else
  echo "All packages present."
fi

