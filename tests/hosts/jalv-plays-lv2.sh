#!/bin/sh
# A real LV2 host plays the built bundle: jalv on a private JACK server with the dummy
# driver (no sound card), note 69 from jack_midiseq for half of every second, three
# seconds recorded with jack_rec, then the level and the pitch checked with sox.
#
# usage: jalv-plays-lv2.sh BUNDLE.lv2 PLUGIN_URI
set -eu

bundle=$1
uri=$2
rate=48000

. "$(dirname "$0")/host-test-helpers.sh"
need_tools jackd jack_lsp jack_connect jack_midiseq jack_rec jalv sox lv2info sordi timeout
make_work_folder tavok-jalv
server="tavok-jalv-$$"

# Only this bundle is visible to the host, whatever else is installed.
mkdir -p "$work/lv2"
cp -R "$bundle" "$work/lv2/"
export LV2_PATH="$work/lv2"
export JACK_DEFAULT_SERVER="$server"
export JACK_NO_AUDIO_RESERVATION=1
export JACK_NO_START_SERVER=1

# lv2info knows the plug-in and lists its 55 parameters (writable patch properties).
lv2info "$uri" > "$work/lv2info.log" 2>&1 || fail "lv2info does not know $uri"
lv2info -p "$work/plugin.ttl" "$uri" > /dev/null 2>&1 || fail "lv2info cannot describe $uri"
writable=$(sordi "$work/plugin.ttl" | grep -c '<http://lv2plug.in/ns/ext/patch#writable>' || true)
[ "$writable" -eq 55 ] || fail "lv2info lists $writable parameters, not 55"

jackd --no-realtime -n "$server" -d dummy -r "$rate" -p 512 > "$work/jackd.log" 2>&1 &
started $!
wait_for 100 jack_lsp || fail "the JACK server did not start"

mkfifo "$work/jalv.in"
exec 3<>"$work/jalv.in"
jalv -n synth "$uri" < "$work/jalv.in" > "$work/jalv.log" 2>&1 &
started $!
wait_for 150 sh -c 'jack_lsp | grep -q "^synth:"' || fail "jalv did not come up"

ports=$(jack_lsp -t synth:)
midi_in=$(printf "%s\n" "$ports" | awk '/^synth:/ {port = $0; next} /midi/ {print port; exit}')
[ -n "$midi_in" ] || fail "jalv has no MIDI input port"
outs=$(printf "%s\n" "$ports" | awk '/^synth:/ {port = $0; next} /audio/ {print port}' | grep -v -i 'in' || true)
set -- $outs
[ "$#" -eq 2 ] || fail "expected two audio outputs, found: $outs"

jack_midiseq seq "$rate" 0 69 24000 > "$work/midiseq.log" 2>&1 &
started $!
wait_for 50 sh -c 'jack_lsp | grep -q "^seq:out"' || fail "jack_midiseq did not come up"
jack_connect seq:out "$midi_in" || fail "cannot connect seq:out to $midi_in"

timeout 20 jack_rec -f "$work/out.wav" -d 3 "$1" "$2" > "$work/jack_rec.log" 2>&1 || fail "jack_rec did not finish"

# Loud enough, and note 69 sounding an octave up: the strongest frequency near 880 Hz.
stats=$(sox "$work/out.wav" -n stat 2>&1)
rms=$(printf "%s\n" "$stats" | awk '/RMS +amplitude/ {print $3}')
peak=$(printf "%s\n" "$stats" | awk '/Maximum amplitude/ {print $3}')
strongest=$(sox "$work/out.wav" -n remix 1 trim 1.05 0.4 stat -freq 2>&1 \
  | awk 'NF == 2 && $1 + 0 > 50 && $1 + 0 < 5000 && $2 + 0 > best {best = $2 + 0; freq = $1} END {print freq}')

echo "jalv recorded RMS $rms, peak $peak, strongest line $strongest Hz"
awk -v r="$rms" -v p="$peak" 'BEGIN {exit !(r > 0.01 && p < 1.5)}' || fail "level out of range: RMS $rms, peak $peak"
awk -v f="$strongest" 'BEGIN {exit !(f > 860 && f < 900)}' || fail "expected about 880 Hz, strongest line at $strongest Hz"
echo "PASS: jalv played $uri"
