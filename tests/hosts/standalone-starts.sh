#!/bin/sh
# The Standalone starts and shows the instrument's editor in its window: a private Xvfb
# display with twm, the program left running for a few seconds, its window looked for with
# xdotool, its size checked (the editor opens at 1024 x 335) and a screenshot of it kept.
# Without a sound card it runs with no audio device.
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

# The window holds the editor (1024 x 335) in the Standalone's own frame: a 1-pixel border
# and a 26-pixel title bar with its Options button (JUCE 7.0.5 draws it, not twm).
size=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[ "$size" = "$((1024 + 2))x$((335 + 26 + 2))" ] || fail "the window is $size: not a 1024 x 335 editor in its frame"

mkdir -p "$(dirname "$screenshot")"
xwd -silent -id "$window" | /usr/bin/convert xwd:- "$screenshot" || fail "no screenshot"
echo "PASS: the Standalone shows its editor in window $window ($size), screenshot $screenshot"
