#!/usr/bin/env bash
# Listens to korvex's voice on a real sound server of its own (PulseAudio, or PipeWire with its
# PulseAudio service and WirePlumber) with a null sink: korvex /f3 on Xvfb, keys typed through
# xdotool, the sink's monitor recorded and every expected clip looked for in the recording
# (scripts/voice_heard.py prints one line per clip and the onset figures). Fails when a key's clip
# is not heard, a clip that should be whole has a hole, the voice is heard while it is off, or a
# stream stays open once the voice has been quiet.
#   check-voice.sh [--pipewire] [BUILD_DIR]     (default build)
# KORVEX_VOICE_SAVE=FILE.wav keeps the recording.
set -euo pipefail
cd "$(dirname "$0")/.."
server=pulseaudio
if [ "${1:-}" = --pipewire ]; then
  server=pipewire
  shift
fi
dir=${1:-build}
tools=(pulseaudio-utils openbox wmctrl xdotool x11-utils python3-numpy)
if [ $server = pipewire ]; then
  scripts/install-deps.sh "${tools[@]}" pipewire pipewire-pulse wireplumber dbus-daemon
  # WirePlumber, which links streams to the sink, needs a session bus: a private one, so that a
  # desktop's own services are never reached.
  if [ -z "${KORVEX_VOICE_BUS:-}" ]; then
    KORVEX_VOICE_BUS=1 exec dbus-run-session -- "$0" --pipewire "$dir"
  fi
else
  scripts/install-deps.sh "${tools[@]}" pulseaudio
fi
cmake --build "$dir" --target korvex >/dev/null

. scripts/x-session.sh
runtime=$(mktemp -d)
stop_all() {
  # shellcheck disable=SC2086 # the servers' process numbers
  kill ${servers:-} 2>/dev/null || true
  stop_x_session
  rm -rf "$runtime"
}
trap stop_all EXIT

# The server of this check alone: its socket lies in a private runtime folder, so neither a
# desktop's server nor another run's is reached.
export XDG_RUNTIME_DIR=$runtime HOME=$runtime
unset PULSE_SERVER
if [ $server = pulseaudio ]; then
  # A null sink with its default two seconds of latency holds new streams back; without rewinds
  # it plays them as a sound card would.
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=file:"$runtime/server.log" \
    -L "module-native-protocol-unix auth-anonymous=1" \
    -L "module-null-sink sink_name=rec norewinds=1" 2>/dev/null &
  servers=$!
  until_true 'pactl info >/dev/null 2>&1'
else
  pipewire >"$runtime/server.log" 2>&1 &
  servers=$!
  until_true '[ -S "$runtime/pipewire-0" ]'
  wireplumber >>"$runtime/server.log" 2>&1 &
  servers="$servers $!"
  pipewire-pulse >>"$runtime/server.log" 2>&1 &
  servers="$servers $!"
  until_true 'pactl info >/dev/null 2>&1'
  pactl load-module module-null-sink sink_name=rec >/dev/null
  until_true 'pactl list short sinks | grep -q rec'
fi
pactl set-default-sink rec

start_x_session
QT_QPA_PLATFORM=xcb "$dir/src/app/korvex" /f3 >"$runtime/korvex.log" 2>&1 &
korvex=$!
until_true '[ -n "$(wmctrl -l 2>/dev/null | awk "{print \$1}")" ]'
win=$(wmctrl -l | awk '{print $1; exit}')
wmctrl -i -a "$win"
until_true '[ "$(xdotool getactivewindow 2>/dev/null)" = "$((win))" ]'

echo "check-voice: $(pactl info | awk -F': ' '/Server Name/ {n=$2} /Server Version/ {v=$2} END {print n, v}'), null sink rec"
save=()
[ -n "${KORVEX_VOICE_SAVE:-}" ] && save=("$KORVEX_VOICE_SAVE")
# Debian's own python: python3-numpy installs into it, whatever else is first on PATH.
if ! /usr/bin/python3 scripts/voice_heard.py src/resources/clips rec.monitor "${save[@]}"; then
  echo "check-voice: korvex's voice is not heard as it should be; its output:" >&2
  cat "$runtime/korvex.log" >&2
  exit 1
fi
echo "check-voice: every clip heard"
