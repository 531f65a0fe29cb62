#!/bin/sh
# Runs the editor cost benchmark on a private Xvfb display with twm, with a product folder
# of its own that holds the asset archive the build drew.
#
# usage: editor-bench.sh EDITOR_BENCH ASSET_ARCHIVE [SECONDS]
set -eu

bench=$1
archive=$2
seconds=${3:-10}

. "$(dirname "$0")/../../tests/hosts/host-test-helpers.sh"
make_work_folder tavok-editor-bench
start_display

mkdir -p "$work/product/appdata"
cp "$archive" "$work/product/appdata/Assets.mva"
export TAVOK_DATA_DIR="$work/product"
export HOME="$work"
"$bench" "$seconds"
