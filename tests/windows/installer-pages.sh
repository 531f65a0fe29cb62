#!/bin/sh
# The Windows installer's pages as a user sees them, under Wine on a private Xvfb display:
# the licence page, then (Next) the page that asks for the VST 2 folder. Each is kept as a
# picture; the installer is then stopped before it installs anything.
#
# usage: installer-pages.sh INSTALLER PREFIX_FOLDER PICTURE_FOLDER
set -eu

installer=$1
prefix=$2
pictures=$3
here=$(cd "$(dirname "$0")" && pwd)

. "$here/../hosts/host-test-helpers.sh"
. "$here/wine-display.sh"
need_tools timeout xdotool import
make_work_folder tavok-installer-pages
wine_with_display "$prefix"

wine "$(windows_path "$installer")" > "$work/installer.log" 2>&1 &
started $!

window=""
tries=300
while [ -z "$window" ] && [ "$tries" -gt 0 ]; do
  window=$(window_named "Tavok Setup")
  sleep 0.1
  tries=$((tries - 1))
done
[ -n "$window" ] || fail "the installer showed no window"

# page NAME: waits for the page to settle, then keeps a picture of the installer's window.
page() {
  sleep 1.5
  timeout 10 import -window "$window" "$work/$1.png" >/dev/null 2>&1 || fail "no picture of the $1 page"
}

page licence
xdotool key --window "$window" Return
page vst2-folder

# Nothing is installed: the installer stops here, with every process of this prefix.
wineserver -k
[ ! -e "$prefix/drive_c/ProgramData/Morvalden" ] || fail "the installer installed something before it was asked to"

mkdir -p "$pictures"
cp "$work/licence.png" "$pictures/windows-installer-licence.png"
cp "$work/vst2-folder.png" "$pictures/windows-installer-vst2-folder.png"
echo "PASS: the installer's pages are in $pictures"
