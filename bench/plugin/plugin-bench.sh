#!/bin/sh
# The whole plug-in through the render tool: 32 held voices with every modulation and
# effect at work, 48 kHz host rate, 512-sample blocks, ten seconds, the median of three
# runs per format; then the engine's own benchmark at the same rate, for the processor's and
# the wrappers' share.
#
# usage: plugin-bench.sh RENDER_TOOL VST3_BUNDLE LV2_BUNDLE VST2_MODULE [ENGINE_BENCH]
set -eu

render=$1
shift 1
modules="$1 $2 $3"
engine_bench=${4:-}

# The engine benchmark's settings, as normalised host values.
settings="
Osc 1 Sustain=1
Osc 1 Release=0.5
Osc 1 Rotation Mag X=0.5
Osc 1 Rotation Mag Y=0.3
LFO 1 PITCH=0.1
LFO 1 GAIN=0.3
LFO 1 LP=0.5
LFO 1 HP=0.5
Osc 1 LP Time=0.5
Osc 1 LP offset=0.8
Delay Mix=0.4
Delay feedback=0.526316
Chorus Level=0.5
Chorus Depth=0.5
EQ Low=0.6
EQ High=0.4
"

# One --set argument per line of the settings, as the positional parameters.
set --
old_ifs=$IFS
IFS='
'
for setting in $settings; do
  set -- "$@" --set "$setting"
done
IFS=$old_ifs

for module in $modules; do
  factors=""
  for run in 1 2 3; do
    factor=$("$render" --plugin "$module" --phrase chord32 --rate 48000 --block 512 --tempo 120 --seconds 10 "$@" \
      2>/dev/null | awk '/real-time factor/ {for (i = 1; i <= NF; i++) if ($i == "factor") {v = $(i + 1); sub(",", "", v); print v}}')
    factors="$factors $factor"
  done
  median=$(echo $factors | tr ' ' '\n' | sort -g | sed -n 2p)
  echo "plug-in $(basename "$module"): real-time factor $median (seconds of audio per second of processing; runs:$factors)"
done

if [ -n "$engine_bench" ]; then
  "$engine_bench" --benchmark_filter='engineAgainstBareVoices/voices:32/hostRate:48000' --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true 2>/dev/null \
    | awk '/_median/ {for (i = 1; i <= NF; i++) if ($i ~ /^realtime_factor=/) print "engine alone (" $1 "): " $i}'
fi
