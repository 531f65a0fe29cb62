#!/bin/sh
# Fetches the Overpass fonts (SIL Open Font License 1.1) that the artwork uses, from npm at a
# pinned version, and checks every file against the SHA-256 sums in tools/artwork/fonts.sha256.
# Usage: scripts/fetch-fonts.sh [folder]   (default: .cache/fonts, which git ignores)
# Idempotent: files already present with the pinned sums are kept.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
dest=${1:-$root/.cache/fonts}
pins=$root/tools/artwork/fonts.sha256
version=0.4.2

# The files the build uses, and the pinned lines for a subset of names.
fonts="Overpass_400Regular.ttf Overpass_600SemiBold.ttf OverpassMono_600SemiBold.ttf Overpass-OFL.txt"
pinned() {
  for name in "$@"; do
    grep "  $name\$" "$pins" || { echo "fetch-fonts: no pinned sum for $name" >&2; exit 1; }
  done
}

mkdir -p "$dest"
if (cd "$dest" && pinned $fonts | sha256sum --quiet --strict -c - >/dev/null 2>&1); then
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "fetch-fonts: fetching the Overpass fonts $version from npm"
for pkg in overpass overpass-mono; do
  (cd "$work" && npm pack --silent "@expo-google-fonts/$pkg@$version" >/dev/null)
done
if ! (cd "$work" && pinned "expo-google-fonts-overpass-$version.tgz" "expo-google-fonts-overpass-mono-$version.tgz" \
      | sha256sum --strict -c -); then
  echo "fetch-fonts: the npm packages do not match the pinned SHA-256 sums" >&2
  exit 1
fi

mkdir "$work/a" "$work/b"
tar xzf "$work/expo-google-fonts-overpass-$version.tgz" -C "$work/a"
tar xzf "$work/expo-google-fonts-overpass-mono-$version.tgz" -C "$work/b"
cp "$work/a/package/400Regular/Overpass_400Regular.ttf" \
   "$work/a/package/600SemiBold/Overpass_600SemiBold.ttf" \
   "$work/b/package/600SemiBold/OverpassMono_600SemiBold.ttf" "$work"
cp "$work/a/package/LICENSE_FONT" "$work/Overpass-OFL.txt"
if ! (cd "$work" && pinned $fonts | sha256sum --strict -c -); then
  echo "fetch-fonts: the font files do not match the pinned SHA-256 sums" >&2
  exit 1
fi
for f in $fonts; do
  cp "$work/$f" "$dest/$f.part" && mv "$dest/$f.part" "$dest/$f"
done
echo "fetch-fonts: fonts in $dest"
