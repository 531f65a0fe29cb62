# Shared by the host test scripts (sourced, not run): a work folder, background processes
# that are always stopped, failures that show the logs, bounded waiting, pictures of windows.
#
# A script sets `work` with make_work_folder, starts its background processes with
# `something & started $!`, and calls fail, wait_for, poll and need_tools as it goes.

pids=""

# need_tools TOOL...: fails at once when one is missing.
need_tools() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing tool: $tool"; exit 1; }
  done
}

# make_work_folder NAME: a private temporary folder, removed at exit with the processes.
make_work_folder() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
  trap stop_everything EXIT INT TERM
}

# started PID: a background process to stop at exit, before those started earlier.
started() {
  pids="$1 $pids"
}

# Stops the newest process first (clients before their servers: a server that still has
# clients takes seconds to go), waits at most three seconds for each, then removes the
# work folder.
stop_everything() {
  exec 3>&- 2>/dev/null || true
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

# fail MESSAGE: says what went wrong, shows the end of every log, and exits.
fail() {
  echo "FAIL: $*"
  for log in "$work"/*.log; do
    [ -f "$log" ] && { echo "--- $(basename "$log")"; tail -n 20 "$log"; }
  done
  exit 1
}

# wait_for TENTHS COMMAND...: waits up to TENTHS tenths of a second for COMMAND to succeed.
wait_for() {
  tries=$1
  shift
  while ! "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# now: the time in seconds, with a fraction. since START: the seconds since a reading of
# now, to a tenth.
now() {
  date +%s.%N
}
since() {
  awk -v start="$1" -v end="$(now)" 'BEGIN { printf "%.1f", end - start }'
}

# poll SECONDS CHECK [ARG...]: runs CHECK every tenth of a second until it succeeds, and
# fails after SECONDS, or at once when CHECK returns 2 (what it waits for can no longer
# come). CHECK runs in this shell and leaves what it saw in $seen, for the caller's
# failure message; $waited holds the seconds it took.
poll() {
  limit=$1
  shift
  poll_start=$(now)
  while :; do
    status=0
    "$@" || status=$?
    waited=$(since "$poll_start")
    [ "$status" -eq 0 ] && return 0
    [ "$status" -eq 2 ] && return 1
    awk -v waited="$waited" -v limit="$limit" 'BEGIN { exit !(waited >= limit) }' && return 1
    sleep 0.1
  done
}

# window_has_size WINDOW WIDTHxHEIGHT: the X window has that size; $seen says which it has.
window_has_size() {
  size=$(xwininfo -id "$1" 2>/dev/null | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { if (w != "") print w "x" h }')
  seen="the window is ${size:-gone}"
  [ "$size" = "$2" ]
}

# picture_painted WINDOW FILE: takes a picture of the window into FILE; it succeeds when the
# picture shows the window painted: in more than 64 colours, where a window not yet painted
# is one (anti-aliased text and artwork give hundreds).
picture_painted() {
  rm -f "$2"
  if ! timeout 10 import -window "$1" "$2" >/dev/null 2>&1; then
    seen="no picture could be taken of the window"
    return 1
  fi
  colours=$(identify -format %k "$2" 2>/dev/null || echo 0)
  seen="a picture in $colours colours"
  [ "$colours" -gt 64 ]
}

# picture_settled WINDOW FILE [EARLIER.png]: as picture_painted, and only when the picture is
# the same as the one taken into FILE the time before (the window has stopped changing) and
# unlike EARLIER.png (what the window showed before, such as the page before).
picture_settled() {
  before=$(identify -format %# "$2" 2>/dev/null || true)
  picture_painted "$1" "$2" || return 1
  after=$(identify -format %# "$2")
  if [ -n "${3:-}" ] && [ "$after" = "$(identify -format %# "$3")" ]; then
    seen="the same picture as $(basename "$3")"
    return 1
  fi
  [ "$after" = "$before" ] || { seen="$seen, still changing"; return 1; }
}

# display_is_ours NUMBER PID: the X server PID holds display NUMBER and listens on it.
display_is_ours() {
  [ -e "/tmp/.X11-unix/X$1" ] && [ "$(tr -d ' \n' < "/tmp/.X$1-lock" 2>/dev/null)" = "$2" ]
}

# start_display: a private Xvfb display with twm (JUCE's windows need a window manager
# under X), exported as DISPLAY. Its number is chosen far from the usual ones and checked
# free: a JUCE program without DISPLAY connects to :0 and must not find this server there,
# and other test scripts may be running their own displays at the same time.
start_display() {
  need_tools Xvfb twm xlsatoms
  display=""
  for attempt in 1 2 3 4 5 6 7 8; do
    candidate=$((200 + ($$ * 7 + attempt * 31) % 700))
    [ -e "/tmp/.X$candidate-lock" ] && continue
    [ -e "/tmp/.X11-unix/X$candidate" ] && continue
    Xvfb ":$candidate" -screen 0 1280x800x24 -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
    xvfb=$!
    # Two scripts may pick the same number at once: the display is ours only when its
    # lock file names our server.
    tries=50
    while ! display_is_ours "$candidate" "$xvfb" && kill -0 "$xvfb" 2>/dev/null && [ "$tries" -gt 0 ]; do
      sleep 0.1
      tries=$((tries - 1))
    done
    if kill -0 "$xvfb" 2>/dev/null && display_is_ours "$candidate" "$xvfb"; then
      started "$xvfb"
      display=$candidate
      break
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  done
  [ -n "$display" ] || fail "Xvfb did not start"
  export DISPLAY=":$display"

  # The lock file and the socket are there before the server listens: on a loaded machine
  # a client that comes too soon is refused, and twm gives up at once.
  wait_for 100 xlsatoms -name PRIMARY || fail "Xvfb does not take connections"

  # twm asks for a font set of the locale's character sets, which Xvfb's two built-in
  # fonts cannot give in a UTF-8 locale: it would quit at once. In the C locale it runs.
  LC_ALL=C twm > "$work/twm.log" 2>&1 &
  twm_pid=$!
  started "$twm_pid"
  # JUCE reads WM_STATE from its windows only when the window manager has made that atom:
  # a window created before (on a loaded machine twm takes a while) dies of BadAtom.
  wait_for 100 sh -c 'xlsatoms -name WM_STATE | grep -q WM_STATE' || fail "twm did not start"
  kill -0 "$twm_pid" 2>/dev/null || fail "twm quit"
}
