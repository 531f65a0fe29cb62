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
need_tools timeout xdotool import identify
make_work_folder tavok-installer-pages
wine_with_display "$prefix"

wine "$(windows_path "$installer")" > "$work/installer.log" 2>&1 &
started $!

installer_window() {
  window=$(window_named "Tavok Setup")
  seen="no window named Tavok Setup"
  [ -n "$window" ]
}
poll 30 installer_window || fail "$seen after $waited s"

# page NAME [PAGE_BEFORE]: keeps a picture of the installer's window once the page is painted
# and has settled (two pictures in a row alike), and differs from the page before.
page() {
  poll 30 picture_settled "$window" "$work/$1.png" ${2:+"$work/$2.png"} ||
    fail "no settled picture of the $1 page: $seen after $waited s"
  echo "The $1 page settled in $waited s"
}

page licence
xdotool key --window "$window" Return
page vst2-folder licence

# Nothing is installed: the installer stops here, with every process of this prefix.
wineserver -k
[ ! -e "$prefix/drive_c/ProgramData/Morvalden" ] || fail "the installer installed something before it was asked to"

mkdir -p "$pictures"
cp "$work/licence.png" "$pictures/windows-installer-licence.png"
cp "$work/vst2-folder.png" "$pictures/windows-installer-vst2-folder.png"
echo "PASS: the installer's pages are in $pictures"
