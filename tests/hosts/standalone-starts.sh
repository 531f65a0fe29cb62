#!/bin/sh
# The Standalone starts and shows its window: a private Xvfb display with twm (a window
# manager, which JUCE's windows need under X), the program left running for a few
# seconds, then its window looked for with xdotool. Without a sound card it runs with
# no audio device.
#
# usage: standalone-starts.sh STANDALONE_PROGRAM
set -eu

program=$1

for tool in Xvfb twm xdotool timeout; do
  command -v "$tool" >/dev/null 2>&1 || { echo "missing tool: $tool"; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tavok-standalone.XXXXXX")
pids=""

# Stops the newest process first, and does not wait long for any.
cleanup() {
  for pid in $pids; do
    kill "$pid" 2>/dev/null || true
    tries=30
    while kill -0 "$pid" 2>/dev/null && [ "$tries" -gt 0 ]; do
      sleep 0.1
      tries=$((tries - 1))
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

fail() {
  echo "FAIL: $*"
  for log in "$work"/*.log; do
    [ -f "$log" ] && { echo "--- $(basename "$log")"; tail -n 20 "$log"; }
  done
  exit 1
}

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
    pids="$xvfb $pids"
    display=$candidate
    break
  fi
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
done
[ -n "$display" ] || fail "Xvfb did not start"
export DISPLAY=":$display"

twm > "$work/twm.log" 2>&1 &
pids="$! $pids"
sleep 0.5

export HOME="$work"
"$program" > "$work/standalone.log" 2>&1 &
standalone=$!
pids="$standalone $pids"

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
