#!/usr/bin/env bash
# Listens to korvex's voice on a real sound server: a PulseAudio of its own with a null sink,
# korvex /f3 on Xvfb, keys typed through xdotool, the sink's monitor recorded and every expected
# clip looked for in the recording (scripts/voice_heard.py prints one line per clip and the onset
# figures). Fails when a key's clip is not heard, the last clip of a burst is not whole, or the
# voice is heard while it is off.
#   check-voice.sh [BUILD_DIR]     (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
scripts/install-deps.sh pulseaudio pulseaudio-utils openbox wmctrl xdotool x11-utils python3-numpy
cmake --build "$dir" --target korvex >/dev/null

. scripts/x-session.sh
runtime=$(mktemp -d)
stop_all() {
  kill "${pulse:-}" 2>/dev/null || true
  stop_x_session
  rm -rf "$runtime"
}
trap stop_all EXIT

# The server of this check alone: its socket lies in a private runtime folder, so neither a
# desktop's server nor another run's is reached. A null sink with its default two seconds of
# latency holds new streams back; without rewinds it plays them as a sound card would.
export XDG_RUNTIME_DIR=$runtime HOME=$runtime
unset PULSE_SERVER
pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=file:"$runtime/pulse.log" \
  -L "module-native-protocol-unix auth-anonymous=1" \
  -L "module-null-sink sink_name=rec norewinds=1" 2>/dev/null &
pulse=$!
until_true 'pactl info >/dev/null 2>&1'
pactl set-default-sink rec

start_x_session
QT_QPA_PLATFORM=xcb "$dir/src/app/korvex" /f3 >"$runtime/korvex.log" 2>&1 &
korvex=$!
until_true '[ -n "$(wmctrl -l 2>/dev/null | awk "{print \$1}")" ]'
win=$(wmctrl -l | awk '{print $1; exit}')
wmctrl -i -a "$win"
until_true '[ "$(xdotool getactivewindow 2>/dev/null)" = "$((win))" ]'

echo "check-voice: PulseAudio $(pactl info | awk -F': ' '/Server Version/ {print $2}'), null sink rec"
# Debian's own python: python3-numpy installs into it, whatever else is first on PATH.
if ! /usr/bin/python3 scripts/voice_heard.py src/resources/clips rec.monitor ${KORVEX_VOICE_SAVE:-}; then
  echo "check-voice: korvex's voice is not heard as it should be; its output:" >&2
  cat "$runtime/korvex.log" >&2
  exit 1
fi
echo "check-voice: every clip heard"
