#!/bin/sh
# The Windows installer as a user runs it silently on a fresh machine (a new Wine prefix):
# it puts every file where the instrument and hosts look; the installed modules play the
# demo phrase from there; the instrument's preset code, run there, reads the factory
# presets and saves a user preset into the product folder; installed again with another
# VST 2 folder, it moves Tavok.dll there; the uninstaller then removes everything it
# installed and keeps that preset.
#
#   installer-test.sh <installer> <render tool .exe> <unit tests .exe> <prefix folder>
#                     <VST3 bundle> <VST 2 module> <asset archive> <factory preset tree>
#                     <licence>
set -eu
installer=$1
render=$2
units=$3
prefix=$4
built_vst3=$5
built_vst2=$6
built_archive=$7
built_factory=$8
licence=$9
here=$(cd "$(dirname "$0")" && pwd)

export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Wine shows the Linux file system as drive Z:.
windows_path() {
  echo "Z:$1" | tr '/' '\\'
}

# A fresh machine each run.
if [ -d "$prefix" ]; then
  wineserver -k 2>/dev/null || true
  rm -rf "$prefix"
fi
sh "$here/wine-prefix.sh" "$prefix"

drive=$prefix/drive_c
vst3=$drive/Program\ Files/Common\ Files/VST3/Tavok.vst3
vst2=$drive/Program\ Files/Steinberg/VstPlugins/Tavok.dll
product=$drive/ProgramData/Morvalden/Tavok
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Morvalden Tavok'

echo "Installing silently"
wine "$(windows_path "$installer")" /S
wineserver -w

module=Contents/x86_64-win/Tavok.vst3
cmp -s "$built_vst3/$module" "$vst3/$module" || fail "the VST3 bundle is not in the common VST3 folder"
cmp -s "$built_vst2" "$vst2" || fail "Tavok.dll is not in the default VST 2 folder"
cmp -s "$built_archive" "$product/appdata/Assets.mva" || fail "the asset archive is not in the product folder"
[ -s "$product/appdata/Overpass-OFL.txt" ] || fail "the font licence is not beside the asset archive"
cmp -s "$licence" "$product/appdata/LICENSE.txt" || fail "the instrument's licence is not beside the asset archive"
diff -r "$built_factory" "$product/Factory Presets" >/dev/null || fail "the factory presets in the product folder differ from the built ones"
[ -f "$product/Uninstall Tavok.exe" ] || fail "no uninstaller in the product folder"
wine reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 || fail "no uninstall entry in the registry"

# The installed modules play the demo phrase from where they were installed.
for installed in 'C:\Program Files\Common Files\VST3\Tavok.vst3' 'C:\Program Files\Steinberg\VstPlugins\Tavok.dll'; do
  output=$(wine "$(windows_path "$render")" --plugin "$installed" --phrase demo --out 'C:\users\Public\demo.wav') ||
    fail "the installed module $installed does not play: $output"
  peak=$(echo "$output" | sed -n 's/.*, peak \([0-9.e+-]*\).*/\1/p')
  awk -v p="$peak" 'BEGIN { exit !(p > 0.1 && p < 1.0) }' || fail "$installed played the demo at peak '$peak'"
  echo "$installed played the demo phrase (peak $peak)"
done

# The instrument's preset code on the installed product folder.
TAVOK_INSTALLED_PRODUCT=1 wine "$(windows_path "$units")" --gtest_filter='InstalledProduct.*' ||
  fail "the preset check on the installed product folder failed"
preset="$product/User Presets/Installer Check.tavokpreset"
[ -f "$preset" ] || fail "the saved preset is not in the product folder"

# Installed again into another VST 2 folder: Tavok.dll leaves the former folder, where
# another plug-in stays, and the uninstaller knows the new one.
neighbour=$(dirname "$vst2")/Another.dll
echo "another plug-in" >"$neighbour"
echo "Installing silently again, into C:\\Other"
wine "$(windows_path "$installer")" /S '/D=C:\Other'
wineserver -w
moved=$drive/Other/Tavok.dll
cmp -s "$built_vst2" "$moved" || fail "Tavok.dll is not in the VST 2 folder chosen the second time"
[ ! -e "$vst2" ] || fail "Tavok.dll is still in the former VST 2 folder"
[ -f "$neighbour" ] || fail "the other plug-in in the former VST 2 folder was removed"
folder=$(wine reg query 'HKLM\Software\Morvalden\Tavok' /v VST2Folder 2>/dev/null | tr -d '\r' | awk '/VST2Folder/ { print $NF }')
[ "$folder" = 'C:\Other' ] || fail "the recorded VST 2 folder is '$folder', not C:\\Other"

echo "Uninstalling silently"
wine 'C:\ProgramData\Morvalden\Tavok\Uninstall Tavok.exe' /S
# The uninstaller runs on from a copy of itself: wait until every Windows process has ended.
wineserver -w

[ ! -e "$vst3" ] || fail "the VST3 bundle is still installed"
[ ! -e "$moved" ] || fail "Tavok.dll is still installed"
[ -f "$neighbour" ] || fail "the uninstaller removed the other plug-in"
[ ! -e "$product/appdata" ] || fail "the asset archive's folder is still there"
[ ! -e "$product/Factory Presets" ] || fail "the factory presets are still there"
[ ! -e "$product/Uninstall Tavok.exe" ] || fail "the uninstaller is still there"
if wine reg query "$uninstall_key" >/dev/null 2>&1; then
  fail "the uninstall entry is still in the registry"
fi

# The user's preset stays, and nothing else is left.
[ -f "$preset" ] || fail "the uninstaller removed the user's preset"
left=$(cd "$product" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./User Presets ./User Presets/Installer Check.tavokpreset " ] ||
  fail "the product folder holds more than the user's preset: $left"

echo "Installer: installed, played, kept the user's preset on uninstall"
