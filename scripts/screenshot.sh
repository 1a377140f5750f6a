#!/usr/bin/env bash
# Starts korvex on a virtual X screen (Xvfb, with openbox drawing the title bars of the windows
# that have one) and writes a PNG of the window it opens:
#   screenshot.sh [OUT.png] [korvex options...]      (default build/screenshot.png)
#   screenshot.sh docs/expression-window.png /f2
set -euo pipefail
cd "$(dirname "$0")/.."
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
# The pointer out of the way, time to paint, then the window with the frame the window manager
# put around it.
xdotool mousemove 0 0
sleep 2
read -r x y w h < <(xwininfo -id "$win" | awk '
  /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
  /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
read -r left right top bottom < <(xprop -id "$win" _NET_FRAME_EXTENTS |
  awk -F' = ' '/=/ {gsub(",", "", $2); print $2; exit} END {if (NR == 0) print "0 0 0 0"}')
python3 scripts/xwd_to_png.py "$fb/Xvfb_screen0" "$out" $((x - left)) $((y - top)) \
  $((w + left + right)) $((h + top + bottom))
echo "$out"
