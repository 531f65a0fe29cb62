#!/bin/sh
# Fuzzes one target for a bounded time, starting from its seeds; what it learns goes to a
# working corpus in the build folder, never into the committed seeds. A crash leaves its
# input beside the working corpus and is printed as a hex dump.
#   run-fuzzer.sh <fuzz program> <seed folder> <working folder> <seconds> [libFuzzer options]
set -eu
program=$1 seeds=$2 work=$3 seconds=$4
shift 4

mkdir -p "$work/corpus" "$work/artifacts"
rm -f "$work"/artifacts/*

status=0
"$program" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" "$@" "$work/corpus" "$seeds" || status=$?

for crash in "$work"/artifacts/*; do
  [ -f "$crash" ] || continue
  echo "input that broke it: $crash"
  od -A x -t x1z -v "$crash" | head -64
done

exit $status
