#!/bin/sh
# The Standalone starts and shows the instrument's editor in its window: a private Xvfb
# display with twm, its window looked for with xdotool, its size awaited (the editor opens
# at 1024 x 335), a screenshot of it kept once it is painted, and the program still running
# two seconds after.
# Without a sound card it runs with no audio device.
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

# The window holds the editor (1024 x 335) in the Standalone's own frame: a 1-pixel border
# and a 26-pixel title bar with its Options button (JUCE 7.0.5 draws it, not twm). The
# window is shown before it is given that size, and twm carries the resize out when it gets
# to it: on a loaded machine seconds later.
full_size="$((1024 + 2))x$((335 + 26 + 2))"
at_full_size() {
  running || return 2
  window_has_size "$window" "$full_size"
}
poll 30 at_full_size || fail "$seen $waited s after the window appeared: not a 1024 x 335 editor in its frame ($full_size)"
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
echo "PASS: the Standalone shows its editor in window $window ($full_size), screenshot $screenshot"
echo "Waited: window $appeared s after the start, at its size $sized s later, painted and settled $shown s later"
