#!/bin/sh
# The Standalone starts and shows the instrument's editor in its window: a private Xvfb
# display with twm, its window looked for with xdotool, its size awaited (the editor opens
# at 1024 x 335), a screenshot of it kept once it is painted, and the program still running
# two seconds after. Then the window is resized beyond the editor's limits both ways and
# must come back to them; a screenshot at the smallest size is kept beside the first, with
# "-smallest" added to its name. Without a sound card it runs with no audio device.
#
# usage: standalone-starts.sh STANDALONE_PROGRAM SCREENSHOT.png ASSET_ARCHIVE FACTORY_PRESETS
set -eu

program=$1
screenshot=$2
archive=$3
factory=$4

. "$(dirname "$0")/host-test-helpers.sh"
need_tools xdotool xwininfo import identify timeout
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

# running: the Standalone is still running (a check for poll, which gives up once it quit).
running() {
  kill -0 "$standalone" 2>/dev/null || { seen="the Standalone quit"; return 2; }
}

# standalone_window: the Standalone's window, in $window.
standalone_window() {
  running || return 2
  window=$(timeout 5 xdotool search --name '^Tavok' 2>/dev/null | head -n 1 || true)
  seen="no Tavok window"
  [ -n "$window" ]
}
poll 20 standalone_window || fail "$seen after $waited s"
appeared=$waited

# The window holds the editor (1024 x 335) in the Standalone's own frame: a 4-pixel border
# (the editor may be resized, so the window has a resizing border) and a 26-pixel title bar
# with its Options button (JUCE 7.0.5 draws both, not twm). The window is shown before it
# is given that size, and twm carries the resize out when it gets to it: on a loaded
# machine seconds later.
framed() {
  echo "$(($1 + 8))x$(($2 + 26 + 8))"
}
full_size=$(framed 1024 335)
at_size() {
  running || return 2
  window_has_size "$window" "$wanted_size"
}
wanted_size=$full_size
poll 30 at_size || fail "$seen $waited s after the window appeared: not a 1024 x 335 editor in its frame ($full_size)"
sized=$waited

# The screenshot, once the editor is painted at that size and the picture stays the same from
# one to the next: after the resize the window is painted anew, black until then.
painted() {
  running || return 2
  picture_settled "$window" "$work/shot.png"
}
poll 30 painted || fail "the window shows $seen $waited s after it took its size, not the painted editor"
shown=$waited

# Still running a while after: a fault in its first timer ticks or in the audio set-up would
# end it here.
sleep 2
running || fail "the Standalone quit after showing its editor"

mkdir -p "$(dirname "$screenshot")"
cp "$work/shot.png" "$screenshot"

# The window follows the editor's limits: made smaller than the narrow layout needs it
# comes back to the narrow content (570 x 177); made larger than the wide layout, to the
# wide content.
resize_window() { # ASKED_WIDTH ASKED_HEIGHT EDITOR_WIDTH EDITOR_HEIGHT
  timeout 5 xdotool windowsize "$window" "$1" "$2" || fail "xdotool could not resize the window"
  wanted_size=$(framed "$3" "$4")
  poll 30 at_size || fail "asked for $1 x $2, $seen $waited s later: not a $3 x $4 editor in its frame ($wanted_size)"
}
resize_window 480 150 570 177
poll 30 painted || fail "the smallest window shows $seen $waited s after it took its size, not the painted editor"
cp "$work/shot.png" "${screenshot%.png}-smallest.png"
resize_window 1600 900 1024 335
running || fail "the Standalone quit while being resized"

echo "PASS: the Standalone shows its editor in window $window ($full_size) within its limits, screenshot $screenshot"
echo "Waited: window $appeared s after the start, at its size $sized s later, painted and settled $shown s later"
