#!/usr/bin/env bash
# Runs korvex under a real window manager (openbox on Xvfb) and checks what only a window manager
# shows: the main window minimizes to a captioned bar and comes back frameless, mapped and at its
# size when the window manager restores it, in full size and in mini mode; once restored, it comes
# back shown, not minimized, after the sponsor window.
#   check-window-manager.sh [BUILD_DIR]     (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
scripts/install-deps.sh openbox wmctrl xdotool x11-utils
cmake --build "$dir" --target korvex >/dev/null

. scripts/x-session.sh
trap stop_x_session EXIT
start_x_session
QT_QPA_PLATFORM=xcb "$dir/src/app/korvex" >/dev/null 2>&1 &
korvex=$!
until_true '[ -n "$(wmctrl -l | awk "{print \$1}")" ]'
win=$(wmctrl -l | awk '{print $1; exit}')

state() { xprop -id "$win" WM_STATE | awk '/window state/ {print $3}'; }
mapped() { xwininfo -id "$win" | awk '/Map State/ {print $3}'; }
size() { xwininfo -id "$win" | awk '/Width/ {w=$2} /Height/ {h=$2} END {print w "x" h}'; }
fail() {
  echo "check-window-manager: $1 (state $(state), $(mapped), $(size))" >&2
  exit 1
}
place() { xwininfo -id "$win" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x "," y}'; }
# A click at a point of the window, in pixels from its top-left corner.
click_at() {
  local at
  at=$(place)
  xdotool mousemove $((${at%,*} + $1)) $((${at#*,} + $2)) click 1
}
# The title buttons sit at 451 (minimize) and 483 (mini mode), 8 pixels down.
minimize_and_restore() {
  want=$1
  home=$(place)
  click_at 451 8
  until_true '[ "$(state)" = Iconic ]' || fail "not minimized"
  wmctrl -l | grep -q 'Korvex 桌面计算器' || fail "the minimized bar has no caption"
  wmctrl -i -a "$win"
  until_true '[ "$(state)" = Normal ] && [ "$(mapped)" = IsViewable ]' || fail "not restored"
  until_true '[ "$(size)" = "$want" ]' || fail "restored at the wrong size"
  until_true '[ "$(place)" = "$home" ]' || fail "restored at another place than $home: $(place)"
}

until_true '[ "$(mapped)" = IsViewable ]' || fail "never shown"
minimize_and_restore 541x369
# F1 opens the panel; its 赞助 (at 770, 120) hides the window behind the sponsor window, whose
# 关闭 (at 518, 430 of its client area) brings it back.
xdotool key F1
until_true '[ "$(size)" = 798x369 ]' || fail "no panel"
click_at 770 120
until_true '[ -n "$(xdotool search --name "感谢您的支持" 2>/dev/null)" ]' || fail "no sponsor window"
sponsor=$(xdotool search --name "感谢您的支持" | head -1)
at=$(xwininfo -id "$sponsor" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x "," y}')
xdotool mousemove $((${at%,*} + 518)) $((${at#*,} + 430)) click 1
until_true '[ "$(state)" = Normal ] && [ "$(mapped)" = IsViewable ]' ||
  fail "not shown again after the sponsor window"
xdotool key F1
until_true '[ "$(size)" = 541x369 ]' || fail "the panel does not close"
click_at 483 8
until_true '[ "$(size)" = 541x117 ]' || fail "no mini mode"
minimize_and_restore 541x117
echo "check-window-manager: minimize and restore, and the return from the sponsor window, work under openbox"
