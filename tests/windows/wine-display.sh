# Shared by the Windows tests that show windows (sourced after tests/hosts/host-test-helpers.sh
# and make_work_folder): Wine in its prefix with a private Xvfb display and twm.
#
# wine_with_display PREFIX: makes the prefix if needed, waits for its wineserver to end (one
# that was started without a display would serve this session without one), then starts
# the display.
wine_with_display() {
  export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  sh "$(dirname "$0")/wine-prefix.sh" "$WINEPREFIX"
  wineserver -w

  # Wine's windows ask for no position of their own, and by default twm would then wait,
  # with the server grabbed, for someone to place them by hand.
  export HOME="$work"
  printf 'RandomPlacement\nUsePPosition "on"\n' >"$work/.twmrc"
  start_display
}

# windows_path FILE: the file as Wine's programs see it (drive Z: is the Linux file system).
windows_path() {
  echo "Z:$1" | tr '/' '\\'
}

# window_named NAME: the id of the first X window with that name (trailing spaces aside:
# the installer's title carries one), or nothing.
window_named() {
  timeout 5 xdotool search --name "^$1 *\$" 2>/dev/null | head -n 1 || true
}
