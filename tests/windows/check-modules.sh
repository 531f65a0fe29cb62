#!/bin/sh
# Checks the built Windows files from outside: each is a PE32+ image for x86-64 that
# imports only Windows' own DLLs, and each module exports its format's entry points.
#   check-modules.sh <objdump> <VST3 module> <VST 2 module> [program...]
set -eu
objdump=$1
vst3=$2
vst2=$3
shift 3

# DLLs that every 64-bit Windows has in its system folder.
system_dlls="advapi32.dll comctl32.dll comdlg32.dll crypt32.dll d2d1.dll dwmapi.dll dwrite.dll dxgi.dll
  gdi32.dll gdiplus.dll imm32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll opengl32.dll rpcrt4.dll
  setupapi.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll version.dll wininet.dll winmm.dll
  ws2_32.dll wsock32.dll"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

check_image() {
  file=$1
  [ -f "$file" ] || { fail "$file is missing"; return; }
  headers=$("$objdump" -p "$file")
  echo "$headers" | grep -q "file format pei-x86-64" || fail "$file is not a PE image for x86-64"
  echo "$headers" | grep -q "^Magic.*(PE32+)" || fail "$file is not PE32+"
  for dll in $(echo "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z'); do
    case " $(echo $system_dlls) " in
      *" $dll "*) ;;
      *) fail "$file imports $dll, which is not one of Windows' own DLLs" ;;
    esac
  done
}

# The names in the export table.
exports() {
  "$objdump" -p "$1" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^.*\] //p'
}

check_exports() {
  file=$1
  shift
  names=$(exports "$file")
  for name in "$@"; do
    echo "$names" | grep -qx "$name" || fail "$file does not export $name"
  done
}

for file in "$vst3" "$vst2" "$@"; do
  check_image "$file"
done
check_exports "$vst3" GetPluginFactory InitDll ExitDll
check_exports "$vst2" VSTPluginMain
[ "$(basename "$vst2")" = Tavok.dll ] || fail "the VST 2 module is named $(basename "$vst2"), not Tavok.dll"

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "Windows files: PE32+ x86-64, Windows DLLs only, entry points exported"
