#!/bin/sh
# The Standalone starts and shows its window: a private Xvfb display with twm (a window
# manager, which JUCE's windows need under X), the program left running for a few
# seconds, then its window looked for with xdotool. Without a sound card it runs with
# no audio device.
#
# usage: standalone-starts.sh STANDALONE_PROGRAM
set -eu

program=$1

. "$(dirname "$0")/host-test-helpers.sh"
need_tools Xvfb twm xdotool timeout
make_work_folder tavok-standalone

# A display number far from the usual ones: a JUCE program without DISPLAY connects to
# :0, and must not find this server there.
display=""
for attempt in 1 2 3 4 5 6 7 8; do
  candidate=$((200 + ($$ * 7 + attempt * 31) % 700))
  [ -e "/tmp/.X$candidate-lock" ] && continue
  Xvfb ":$candidate" -screen 0 1280x800x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
  xvfb=$!
  tries=50
  while [ ! -e "/tmp/.X11-unix/X$candidate" ] && kill -0 "$xvfb" 2>/dev/null && [ "$tries" -gt 0 ]; do
    sleep 0.1
    tries=$((tries - 1))
  done
  if kill -0 "$xvfb" 2>/dev/null && [ -e "/tmp/.X11-unix/X$candidate" ]; then
    started "$xvfb"
    display=$candidate
    break
  fi
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
done
[ -n "$display" ] || fail "Xvfb did not start"
export DISPLAY=":$display"

twm > "$work/twm.log" 2>&1 &
started $!
sleep 0.5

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
echo "PASS: the Standalone runs and shows window $window ($(timeout 5 xdotool getwindowname "$window"))"
