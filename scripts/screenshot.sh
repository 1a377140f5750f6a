#!/usr/bin/env bash
# Starts korvex on a virtual X screen (Xvfb) and writes a PNG of its main window:
# screenshot.sh [--panel] [OUT.png] [korvex options...] (default build/screenshot.png).
# With --panel the logo is clicked first, so the picture shows the information panel open.
set -euo pipefail
cd "$(dirname "$0")/.."
panel=0
if [ "${1:-}" = "--panel" ]; then
  panel=1
  shift
  # The click is a real pointer click on the virtual screen.
  scripts/install-deps.sh xdotool
fi
dir=${KORVEX_BUILD_DIR:-build}
out=${1:-$dir/screenshot.png}
shift || true
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" --target korvex >/dev/null

fb=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -fbdir "$fb" -nolisten tcp 2>/dev/null &
xvfb=$!
sleep 1
DISPLAY=$display QT_QPA_PLATFORM=xcb "$dir/src/app/korvex" "$@" 2>/dev/null &
korvex=$!
sleep 3
# The window is 541 × 369 pixels, centred on the 1280 × 720 screen; with the panel open it
# widens to the right to 798 pixels. The logo's middle is 55, 101 pixels into the window.
width=541
if [ $panel -eq 1 ]; then
  DISPLAY=$display xdotool mousemove $((369 + 55)) $((175 + 101)) click 1
  DISPLAY=$display xdotool mousemove 1200 700
  sleep 1
  width=798
fi
python3 scripts/xwd_to_png.py "$fb/Xvfb_screen0" "$out" 369 175 $width 369
kill "$korvex" "$xvfb" 2>/dev/null || true
wait 2>/dev/null || true
rm -rf "$fb"
echo "$out"
