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

# The asset archive and, beside it, its fonts' licence; each file arrives whole or not at all.
mkdir -p "$product/appdata"
for f in build/artwork/appdata/Assets.mva .cache/fonts/Overpass-OFL.txt; do
  name=$(basename "$f")
  cp "$f" "$product/appdata/.$name.part"
  mv "$product/appdata/.$name.part" "$product/appdata/$name"
done
echo "Installed the asset archive in $product/appdata"
