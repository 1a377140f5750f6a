#!/usr/bin/env bash
# Starts korvex on a virtual X screen (Xvfb, with openbox drawing the title bars of the windows
# that have one) and writes a PNG of the window it opens:
#   screenshot.sh [--panel] [OUT.png] [korvex options...]      (default build/screenshot.png)
#   screenshot.sh docs/expression-window.png /f2
# With --panel the logo is clicked first, so the picture shows the information panel open.
set -euo pipefail
cd "$(dirname "$0")/.."
panel=0
if [ "${1:-}" = "--panel" ]; then
  panel=1
  shift
fi
dir=${KORVEX_BUILD_DIR:-build}
out=${1:-$dir/screenshot.png}
shift || true
scripts/install-deps.sh openbox wmctrl x11-utils xdotool
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" --target korvex >/dev/null

. scripts/x-session.sh
fb=$(mktemp -d)
trap 'stop_x_session; rm -rf "$fb"' EXIT
start_x_session "$fb"
QT_QPA_PLATFORM=xcb "$dir/src/app/korvex" "$@" 2>/dev/null &
korvex=$!
until_true '[ -n "$(wmctrl -l)" ]'
win=$(wmctrl -l | awk '{print $1; exit}')
geometry() {
  xwininfo -id "$win" | awk '
    /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
sleep 1
if [ $panel -eq 1 ]; then
  # The logo's middle is 55, 101 pixels into the main window; the window widens to the right.
  read -r x y w h < <(geometry)
  xdotool mousemove $((x + 55)) $((y + 101)) click 1
fi
# The pointer out of the way, time to paint, then the window with the frame the window manager
# put around it.
xdotool mousemove 0 0
sleep 2
read -r x y w h < <(geometry)
read -r left right top bottom < <(xprop -id "$win" _NET_FRAME_EXTENTS |
  awk -F' = ' '/=/ {gsub(",", "", $2); print $2; exit} END {if (NR == 0) print "0 0 0 0"}')
python3 scripts/xwd_to_png.py "$fb/Xvfb_screen0" "$out" $((x - left)) $((y - top)) \
  $((w + left + right)) $((h + top + bottom))
echo "$out"
