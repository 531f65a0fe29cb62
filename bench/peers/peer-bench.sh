#!/bin/sh
# Tavok against two synthesizers from Debian, synthv1 (LV2) and amsynth (VST 2 interface),
# through the same host (the render tool): silence for 20 s, one, eight and 32 held notes
# for 10 s, each plug-in at its own default sound, 48 kHz, 512-sample blocks. The runs
# alternate between the plug-ins, so that a busy machine slows all of them alike; the table
# gives the median real-time factor of each (seconds of audio per second of processing,
# higher is cheaper) and, for Tavok's three formats, its ratio to the cheaper peer in the
# same run (above 1: Tavok costs less).
#
# usage: peer-bench.sh RENDER_TOOL VST3_BUNDLE LV2_BUNDLE VST2_MODULE [RUNS]
# Installs synthv1-lv2 and amsynth from Debian when they are missing (root or sudo).
set -eu

if [ $# -lt 4 ]; then
  echo "usage: $0 RENDER_TOOL VST3_BUNDLE LV2_BUNDLE VST2_MODULE [RUNS]" >&2
  exit 2
fi

render=$1
runs=${5:-5}
synthv1=/usr/lib/lv2/synthv1.lv2
amsynth=/usr/lib/vst/amsynth_vst.so

if [ ! -d "$synthv1" ] || [ ! -f "$amsynth" ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo=sudo
  fi
  echo "Installing the peers from Debian: synthv1-lv2 amsynth"
  $sudo apt-get install -y --no-install-recommends synthv1-lv2 amsynth >/dev/null
fi

names="Tavok_VST3 Tavok_LV2 Tavok_VST2 synthv1_LV2 amsynth_VST2"
module_of() {
  case $1 in
    Tavok_VST3) echo "$2" ;;
    Tavok_LV2) echo "$3" ;;
    Tavok_VST2) echo "$4" ;;
    synthv1_LV2) echo "$synthv1" ;;
    amsynth_VST2) echo "$amsynth" ;;
  esac
}

loads="silence chord1 chord8 chord32"
results=$(mktemp)
trap 'rm -f "$results"' EXIT INT TERM

# synthv1 needs a Qt platform even without a window; JUCE must not reach for an X display.
export QT_QPA_PLATFORM=offscreen DISPLAY=:none

run=1
while [ "$run" -le "$runs" ]; do
  for load in $loads; do
    seconds=10
    [ "$load" = silence ] && seconds=20
    for name in $names; do
      module=$(module_of "$name" "$2" "$3" "$4")
      factor=$("$render" --plugin "$module" --phrase "$load" --rate 48000 --block 512 --seconds "$seconds" 2>/dev/null \
        | awk '/real-time factor/ {for (i = 1; i <= NF; i++) if ($i == "factor") {v = $(i + 1); sub(",", "", v); print v}}')
      if [ -z "$factor" ]; then
        echo "$name did not render $load" >&2
        exit 1
      fi
      echo "$run $load $name $factor" >>"$results"
    done
  done
  echo "run $run of $runs done" >&2
  run=$((run + 1))
done

echo
echo "Real-time factor, median of $runs alternating runs (48 kHz, 512-sample blocks); in brackets"
echo "Tavok's ratio to the cheaper peer's median (above 1: Tavok costs less)."
echo
awk -v loads="$loads" -v names="$names" '
  function median(list,   n, a, i, j, t) {
    n = split(list, a, " ")
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  { values[$2 " " $3] = values[$2 " " $3] " " $4 }
  END {
    nl = split(loads, L, " "); nn = split(names, N, " ")
    printf "%-10s", "load"
    for (j = 1; j <= nn; j++) printf " %-20s", N[j]
    printf "\n"
    for (i = 1; i <= nl; i++) {
      best = 0
      for (j = 1; j <= nn; j++) {
        m[j] = median(values[L[i] " " N[j]])
        if (N[j] !~ /^Tavok/ && m[j] > best) best = m[j]
      }
      printf "%-10s", L[i]
      for (j = 1; j <= nn; j++) {
        cell = sprintf("%.1fx", m[j])
        if (N[j] ~ /^Tavok/) cell = cell sprintf(" (%.2f)", m[j] / best)
        printf " %-20s", cell
      }
      printf "\n"
    }
  }' "$results"
