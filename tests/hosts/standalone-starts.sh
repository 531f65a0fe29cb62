#!/bin/sh
# The Standalone starts and shows the instrument's editor in its window: a private Xvfb
# display with twm, the program left running for a few seconds, its window looked for with
# xdotool, its size checked (the editor opens at 1024 x 335) and a screenshot of it kept.
# Then the window is resized beyond the editor's limits both ways and must come back to
# them; a screenshot at the smallest size is kept beside the first, with "-smallest" added
# to its name. Without a sound card it runs with no audio device.
#
# usage: standalone-starts.sh STANDALONE_PROGRAM SCREENSHOT.png ASSET_ARCHIVE FACTORY_PRESETS
set -eu

program=$1
screenshot=$2
archive=$3
factory=$4

. "$(dirname "$0")/host-test-helpers.sh"
need_tools xdotool xwininfo xwd timeout
make_work_folder tavok-standalone
start_display

# A product folder of its own, holding the asset archive and the factory presets the
# build made.
mkdir -p "$work/product/appdata"
cp "$archive" "$work/product/appdata/Assets.mva"
cp -R "$factory" "$work/product/"
export TAVOK_DATA_DIR="$work/product"
export HOME="$work"
"$program" > "$work/standalone.log" 2>&1 &
standalone=$!
started "$standalone"

window=""
tries=100
while [ -z "$window" ] && [ "$tries" -gt 0 ]; do
  kill -0 "$standalone" 2>/dev/null || fail "the Standalone quit"
  window=$(timeout 5 xdotool search --name '^Tavok' 2>/dev/null | head -n 1 || true)
  sleep 0.1
  tries=$((tries - 1))
done
[ -n "$window" ] || fail "no Tavok window appeared"

sleep 2
kill -0 "$standalone" 2>/dev/null || fail "the Standalone quit after showing its window"

# The window holds the editor (1024 x 335) in the Standalone's own frame: a 4-pixel border
# (the editor may be resized, so the window has a resizing border) and a 26-pixel title bar
# with its Options button (JUCE 7.0.5 draws both, not twm).
window_size() {
  xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}
framed() {
  echo "$(($1 + 8))x$(($2 + 26 + 8))"
}
size=$(window_size)
[ "$size" = "$(framed 1024 335)" ] || fail "the window is $size: not a 1024 x 335 editor in its frame"

mkdir -p "$(dirname "$screenshot")"
xwd -silent -id "$window" | /usr/bin/convert xwd:- "$screenshot" || fail "no screenshot"

# The window follows the editor's limits: made smaller than the narrow layout needs it
# comes back to the narrow content (570 x 177); made larger than the wide layout, to the
# wide content.
window_is() {
  [ "$(window_size)" = "$1" ]
}
resize_window() { # ASKED_WIDTH ASKED_HEIGHT EDITOR_WIDTH EDITOR_HEIGHT
  timeout 5 xdotool windowsize "$window" "$1" "$2" || fail "xdotool could not resize the window"
  wait_for 50 window_is "$(framed "$3" "$4")" ||
    fail "asked for $1 x $2, the window stays $(window_size): not a $3 x $4 editor in its frame"
}
resize_window 480 150 570 177
xwd -silent -id "$window" | /usr/bin/convert xwd:- "${screenshot%.png}-smallest.png" || fail "no screenshot"
resize_window 1600 900 1024 335
kill -0 "$standalone" 2>/dev/null || fail "the Standalone quit while being resized"

echo "PASS: the Standalone shows its editor in window $window ($size) within its limits, screenshot $screenshot"
