#!/bin/sh
# Makes the Wine prefix the Windows tests run in, once: 64-bit, no Mono or Gecko (their
# installers would ask), no display.
#   wine-prefix.sh <prefix folder>
set -eu
prefix=$1
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY

if [ -f "$prefix/system.reg" ] && [ -d "$prefix/drive_c/windows/system32" ]; then
  exit 0
fi
rm -rf "$prefix"
wineboot --init >/dev/null 2>&1 || true
wineserver -w
if [ ! -d "$prefix/drive_c/windows/system32" ]; then
  echo "wine-prefix: wineboot made no prefix in $prefix" >&2
  exit 1
fi
echo "Wine prefix ready in $prefix"
