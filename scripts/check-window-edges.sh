#!/usr/bin/env bash
# Docking and sliding away at the screen edges under real window managers, which keep windows on
# the screen when a program moves them: korvex on Xvfb under openbox, mutter and KWin (X11), at
# QT_SCALE_FACTOR 1 and 2. The pointer goes as a hand moves it: press on the display, drag in
# steps to the edge, release; leave the window across its border strip; come back to the edge.
# At the left, right and top edge the window must dock flush, slide away leaving at most a 3 px
# sliver (6 px at scale 2) and come back whole; it also stays above an ordinary window. The
# expression window keeps its outer size, frame included.
#   check-window-edges.sh [BUILD_DIR]     (default build)
# CHECK_WMS names the window managers to try (x-session.sh's X_SESSION_WM), "mutter" say;
# CHECK_SHOTS=DIR keeps a picture of the screen at every step there (openbox-1-left-hidden.png).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
scripts/install-deps.sh openbox mutter kwin-x11 wmctrl xdotool x11-utils
cmake --build "$dir" --target korvex >/dev/null

. scripts/x-session.sh
trap stop_x_session EXIT

# The window's outer place and size on the screen, in device pixels: "x y width height".
place() {
  xwininfo -id "$win" |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
         /Width/ {w=$2} /Height/ {h=$2} END {print x, y, w, h}'
}
fail() {
  echo "check-window-edges: $X_SESSION_WM, scale $scale: $1 (window at $(place))" >&2
  exit 1
}
# How much of the window the screen shows across (x) or down (y).
on_screen() {
  read -r x y w h < <(place)
  if [ "$1" = x ]; then
    echo $((($x + $w < screen_w ? $x + $w : screen_w) - ($x > 0 ? $x : 0)))
  else
    echo $((($y + $h < screen_h ? $y + $h : screen_h) - ($y > 0 ? $y : 0)))
  fi
}
# Presses the left button at a point of the window (logical pixels from its corner) and drags
# in ten steps until the pointer stands at the screen point TX, TY (device pixels).
drag_to() {
  local x y w h from_x from_y
  read -r x y w h < <(place)
  from_x=$((x + $1 * scale))
  from_y=$((y + $2 * scale))
  xdotool mousemove "$from_x" "$from_y"
  sleep 0.2
  xdotool mousedown 1
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((from_x + ($3 - from_x) * step / 10)) $((from_y + ($4 - from_y) * step / 10))
    sleep 0.05
  done
  xdotool mouseup 1
}
# Moves the pointer through points of the window (logical pixels from its corner, taken before
# the first move), one after the other.
pointer_through() {
  local x y w h
  read -r x y w h < <(place)
  while [ $# -gt 0 ]; do
    xdotool mousemove $((x + $1 * scale)) $((y + $2 * scale))
    sleep 0.1
    shift 2
  done
}
# With CHECK_SHOTS, the screen as it is now, named after the session and the step.
shot() {
  [ -n "${CHECK_SHOTS:-}" ] || return 0
  sleep 0.3
  python3 scripts/xwd_to_png.py "$fb/Xvfb_screen0" "$CHECK_SHOTS/$X_SESSION_WM-$scale-$1.png"
}
whole() { read -r x y w h < <(place) && [ "$w" = "$width" ] && [ "$h" = "$height" ]; }
sliver() { [ "$(on_screen "$1")" -ge 1 ] && [ "$(on_screen "$1")" -le $((3 * scale)) ]; }

# One edge: drop the window there, leave it across the strip on the far side, come back.
check_edge() {
  local edge=$1
  case $edge in
    left)
      drag_to 200 40 $((20 * scale)) $((300 * scale))
      until_true 'read -r x y w h < <(place) && [ "$x" = 0 ] && whole' || fail "not docked left"
      shot left-docked
      # Out across the right strip (logical x 532 to 539), to the right.
      pointer_through 500 200 536 200 560 200 600 200
      until_true 'sliver x' || fail "left: more than a sliver stays on the screen"
      shot left-hidden
      read -r x y w h < <(place)
      xdotool mousemove 0 $((y + 200 * scale))
      until_true 'read -r x y w h < <(place) && [ "$x" = 0 ] && whole' || fail "left: not back"
      shot left-shown
      ;;
    right)
      drag_to 200 40 $((screen_w - 20 * scale)) $((300 * scale))
      until_true 'read -r x y w h < <(place) && [ $((x + w)) = "$screen_w" ] && whole' ||
        fail "not docked right"
      shot right-docked
      # Out across the left strip (logical x 2 to 10), to the left.
      pointer_through 40 200 6 200 -20 200 -60 200
      until_true 'sliver x' || fail "right: more than a sliver stays on the screen"
      shot right-hidden
      read -r x y w h < <(place)
      xdotool mousemove $((screen_w - 1)) $((y + 200 * scale))
      until_true 'read -r x y w h < <(place) && [ $((x + w)) = "$screen_w" ] && whole' ||
        fail "right: not back"
      shot right-shown
      ;;
    top)
      drag_to 200 40 $((screen_w / 2)) $((5 * scale))
      until_true 'read -r x y w h < <(place) && [ "$y" = 0 ] && whole' || fail "not docked at the top"
      shot top-docked
      # Out across the bottom strip (logical y 356 to 367), downwards.
      pointer_through 200 330 200 362 200 390 200 430
      until_true 'sliver y' || fail "top: more than a sliver stays on the screen"
      shot top-hidden
      read -r x y w h < <(place)
      xdotool mousemove $((x + 200 * scale)) 0
      until_true 'read -r x y w h < <(place) && [ "$y" = 0 ] && whole' || fail "top: not back"
      shot top-shown
      ;;
  esac
}

# korvex's window stays above an ordinary window that is activated over it.
check_on_top() {
  local other ordinary stacking
  read -r x y w h < <(place)
  xmessage -geometry "+$x+$y" "an ordinary window over korvex" >/dev/null 2>&1 &
  other=$!
  until_true '[ -n "$(xdotool search --class Xmessage 2>/dev/null)" ]' || fail "no ordinary window"
  ordinary=$(xdotool search --class Xmessage | tail -1)
  xdotool windowactivate "$ordinary" 2>/dev/null || true
  sleep 0.5
  # The window manager's stacking order, bottom to top.
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  kill "$other"
  printf '%s\n' $stacking | awk -v k="$(printf '0x%x' "$win")" -v o="$(printf '0x%x' "$ordinary")" '
    $1 == o {ordinary = NR} $1 == k {korvex = NR} END {exit !(ordinary && korvex > ordinary)}' ||
    fail "not kept above an ordinary window (stacking $stacking)"
}

# The expression window's outer size, its frame included, is 457 × 359 logical pixels whatever
# frame the window manager draws (one pixel either way at scale 2, where the frame is halved).
check_expression_size() {
  local expression outer
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$dir/src/app/korvex" /f2 >/dev/null 2>&1 &
  expression=$!
  until_true '[ -n "$(xdotool search --pid $expression --onlyvisible 2>/dev/null)" ]' ||
    fail "no expression window"
  win=$(xdotool search --pid $expression --onlyvisible | head -1)
  outer() {
    read -r x y w h < <(place)
    xprop -id "$win" _NET_FRAME_EXTENTS | tr -d ',' |
      awk -v w="$w" -v h="$h" '{w += $3 + $4; h += $5 + $6} END {print w, h}'
  }
  near() { [ "$1" -ge $(($2 - scale + 1)) ] && [ "$1" -le $(($2 + scale - 1)) ]; }
  until_true 'read -r w h < <(outer) && near "$w" $((457 * scale)) && near "$h" $((359 * scale))' ||
    fail "expression window outer size $(outer), not $((457 * scale)) $((359 * scale))"
  kill "$expression"
}

started=$(date +%s)
for X_SESSION_WM in ${CHECK_WMS:-openbox mutter kwin_x11}; do
  for scale in 1 2; do
    # At scale 2 the window is 1082 × 738 device pixels: a screen of twice the size holds it.
    X_SESSION_SCREEN=$((1280 * scale))x$((720 * scale))
    screen_w=$((1280 * scale))
    screen_h=$((720 * scale))
    width=$((541 * scale))
    height=$((369 * scale))
    export X_SESSION_WM X_SESSION_SCREEN
    fb=
    [ -n "${CHECK_SHOTS:-}" ] && fb=$(mktemp -d) && mkdir -p "$CHECK_SHOTS"
    start_x_session "$fb"
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$dir/src/app/korvex" >/dev/null 2>&1 &
    korvex=$!
    until_true '[ -n "$(xdotool search --pid $korvex --onlyvisible 2>/dev/null)" ]' ||
      fail "no window"
    win=$(xdotool search --pid $korvex --onlyvisible | head -1)
    until_true whole || fail "not at its size"
    for edge in left right top; do check_edge $edge; done
    check_on_top
    check_expression_size
    [ -z "$fb" ] || rm -rf "$fb"
    echo "check-window-edges: $X_SESSION_WM at scale $scale: docks, slides away to a sliver and comes back at the left, right and top edges; kept on top; the expression window at its size"
    stop_x_session
    korvex= wm= xvfb=
  done
done
echo "check-window-edges: took $(($(date +%s) - started)) s"
