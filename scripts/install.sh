#!/bin/sh
# The first README command: dependencies and the build of what it installs and plays
# (the CMake target tavok_install_set), then the plug-ins into the user's plug-in folders
# (~/.vst3, ~/.lv2, ~/.vst), the Standalone into ~/.local/bin, the factory presets into the
# product folder, and a short demo phrase rendered through the installed VST3 to a WAV file.
set -eu
cd "$(dirname "$0")/.."

./scripts/build.sh tavok_install_set

artefacts=build/plugin/Tavok_artefacts/Release
render=build/tools/render/tavok-render

# Under sudo the plug-ins belong in the invoking user's home, not root's.
home=$HOME
owner=""
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  home=$(getent passwd "$SUDO_USER" | cut -d: -f6)
  owner=$SUDO_USER
fi

# Copies $1 to $2 beside whatever is there, then swaps it in: an interrupted install
# never leaves a half-copied plug-in.
install_item() {
  source=$1
  target=$2
  mkdir -p "$(dirname "$target")"
  rm -rf "$target.installing"
  cp -R "$source" "$target.installing"
  rm -rf "$target"
  mv "$target.installing" "$target"
  if [ -n "$owner" ]; then
    chown -R "$owner" "$(dirname "$target")"
  fi
  echo "Installed $target"
}

install_item "$artefacts/VST3/Tavok.vst3" "$home/.vst3/Tavok.vst3"
install_item "$artefacts/LV2/Tavok.lv2" "$home/.lv2/Tavok.lv2"
install_item "$artefacts/VST/libTavok.so" "$home/.vst/Tavok.so"
install_item "$artefacts/Standalone/Tavok" "$home/.local/bin/Tavok"

# The product folder of the user the plug-ins are installed for, found by the
# instrument's own rule (README: the product folder).
product=$(HOME=$home build/tools/product-folder/tavok-product-folder)

# The factory presets the build generated replace the installed tree as a whole;
# "User Presets" beside them is never touched.
install_item "build/presets/Factory Presets" "$product/Factory Presets"

# The asset archive and, beside it, its fonts' licence.
install_item build/artwork/appdata/Assets.mva "$product/appdata/Assets.mva"
install_item .cache/fonts/Overpass-OFL.txt "$product/appdata/Overpass-OFL.txt"

case ":$PATH:" in
  *":$home/.local/bin:"*) ;;
  *) echo "Note: $home/.local/bin is not on your PATH; the Standalone is $home/.local/bin/Tavok" ;;
esac

# The demo plays through the plug-in just installed.
demo="$(pwd)/build/demo/tavok-demo.wav"
"$render" --plugin "$home/.vst3/Tavok.vst3" --phrase demo --rate 48000 --block 512 --tempo 120 --out "$demo"
if [ -n "$owner" ]; then
  chown -R "$owner" "$(dirname "$demo")"
fi
echo "Demo phrase: $demo"
