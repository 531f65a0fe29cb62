#!/bin/sh
# The first README command: dependencies, build, and the instrument's main job.
set -eu
here=$(pwd)
cd "$(dirname "$0")/.."

./scripts/build.sh

# The product folder, found as the instrument finds it: $TAVOK_DATA_DIR when set, else the
# user's data folder ($XDG_DATA_HOME when absolute, or ~/.local/share), then Morvalden/Tavok.
if [ -n "${TAVOK_DATA_DIR:-}" ]; then
  case $TAVOK_DATA_DIR in /*) product=$TAVOK_DATA_DIR ;; *) product=$here/$TAVOK_DATA_DIR ;; esac
else
  case ${XDG_DATA_HOME:-} in /*) data=$XDG_DATA_HOME ;; *) data=$HOME/.local/share ;; esac
  product=$data/Morvalden/Tavok
fi

# The factory presets the build generated replace the installed ones as a whole tree;
# "User Presets" beside them is never touched.
mkdir -p "$product"
rm -rf "$product/.Factory Presets.part"
cp -R "build/presets/Factory Presets" "$product/.Factory Presets.part"
rm -rf "$product/Factory Presets"
mv "$product/.Factory Presets.part" "$product/Factory Presets"
echo "Installed the factory presets in $product/Factory Presets"
