#!/bin/sh
# The Windows build of the hosted-editor tests under Wine, on a private Xvfb display with
# twm: each Windows module's editor opens in a window of our host while audio plays and
# every parameter is automated, closes, and opens again. The modules read the asset archive
# and factory presets the build made from a product folder of their own. A screenshot of
# the first editor stays for people to look at.
#
# usage: editor-under-wine.sh EDITOR_TESTS.exe PREFIX_FOLDER SCREENSHOT.png ASSET_ARCHIVE FACTORY_PRESETS
set -eu

tests=$1
prefix=$2
screenshot=$3
archive=$4
factory=$5
here=$(cd "$(dirname "$0")" && pwd)

. "$here/../hosts/host-test-helpers.sh"
. "$here/wine-display.sh"
need_tools timeout xdotool import identify
make_work_folder tavok-windows-editor
wine_with_display "$prefix"

# A picture of the first editor window once it is painted; the tests open six in turn, and
# a window may close before its picture is taken. The shooter says what it saw last.
editor_painted() {
  window=$(window_named "Tavok editor")
  [ -n "$window" ] || { seen="no editor window"; return 1; }
  picture_painted "$window" "$work/shot.png"
}
(
  if poll 120 editor_painted; then
    echo "a painted editor after $waited s" >"$work/shooter.log"
  else
    rm -f "$work/shot.png"
    echo "$seen after $waited s" >"$work/shooter.log"
  fi
) &
shooter=$!
started "$shooter"

mkdir -p "$work/product/appdata"
cp "$archive" "$work/product/appdata/Assets.mva"
cp -R "$factory" "$work/product/"
export TAVOK_DATA_DIR="$(windows_path "$work/product")"

timeout 240 wine "$(windows_path "$tests")" --gtest_filter='Formats/HostedEditor.*' > "$work/editor-tests.log" 2>&1 ||
  fail "the hosted editor tests failed under Wine: $(grep -E 'FAILED|Failure' "$work/editor-tests.log" | head -n 5)"
grep -q '\[  PASSED  \] 2 tests' "$work/editor-tests.log" || fail "not every format ran: $(tail -n 3 "$work/editor-tests.log")"

wait "$shooter" 2>/dev/null || true
[ -s "$work/shot.png" ] || fail "no picture of a painted editor: $(cat "$work/shooter.log" 2>/dev/null)"
mkdir -p "$(dirname "$screenshot")"
cp "$work/shot.png" "$screenshot"
wineserver -w
echo "PASS: the Windows modules' editors open, follow automation and close under Wine ($screenshot, $(cat "$work/shooter.log"))"
