# Sourced by the scripts that run korvex on a virtual X screen: an Xvfb of 1280 × 720 pixels on a
# display it picks itself, with openbox as the window manager.
#   start_x_session [FBDIR]    sets DISPLAY; with FBDIR, Xvfb keeps its screen in FBDIR/Xvfb_screen0
#   stop_x_session             ends both, and korvex if $korvex holds its process number
# X_SESSION_WM names another window manager (mutter, kwin_x11), X_SESSION_SCREEN another screen
# size (2560x1440).

# Waits up to twenty seconds for a shell condition (a busy machine starts programs slowly).
until_true() {
  for _ in $(seq 200); do
    if eval "$1"; then return 0; fi
    sleep 0.1
  done
  echo "$(basename "$0"): gave up waiting for: $1" >&2
  return 1
}

# Whether the window manager shows a new window: kwin_x11 now and then answers wmctrl while it
# is not yet handling new windows, and a window mapped in that moment is never shown.
wm_maps_windows() {
  xmessage -name korvex-probe "probe" >/dev/null 2>&1 &
  local probe=$! shown=1
  for _ in $(seq 50); do
    if [ -n "$(xdotool search --onlyvisible --classname '^korvex-probe$' 2>/dev/null)" ]; then
      shown=0
      break
    fi
    sleep 0.1
  done
  kill $probe 2>/dev/null || true
  wait $probe 2>/dev/null || true
  return $shown
}

start_x_session() {
  local number fbdir=()
  number=$(mktemp)
  [ -n "${1:-}" ] && fbdir=(-fbdir "$1")
  Xvfb -displayfd 3 -screen 0 "${X_SESSION_SCREEN:-1280x720}x24" "${fbdir[@]}" -nolisten tcp \
    3>"$number" 2>/dev/null &
  xvfb=$!
  until_true '[ -s "$number" ]'
  export DISPLAY=:$(cat "$number")
  rm -f "$number"
  until_true 'xdpyinfo >/dev/null 2>&1'
  # Now and then the window manager's first connection is refused on a loaded machine.
  local manager=(openbox)
  case "${X_SESSION_WM:-openbox}" in
    mutter) manager=(mutter --x11 --replace) ;;
    kwin_x11) manager=(kwin_x11 --replace) ;;
    openbox) ;;
    *) manager=("$X_SESSION_WM") ;;
  esac
  for attempt in 1 2 3; do
    "${manager[@]}" >/dev/null 2>&1 &
    wm=$!
    if until_true 'wmctrl -m >/dev/null 2>&1 || ! kill -0 $wm 2>/dev/null' &&
      wmctrl -m >/dev/null 2>&1 && wm_maps_windows; then
      return 0
    fi
    echo "$(basename "$0"): ${manager[0]} started but shows no new window; starting it again" >&2
    kill $wm 2>/dev/null || true
    wait $wm 2>/dev/null || true
  done
  echo "$(basename "$0"): ${manager[0]} does not start" >&2
  return 1
}

stop_x_session() {
  kill "${korvex:-}" "${wm:-}" "${xvfb:-}" 2>/dev/null || true
  wait 2>/dev/null || true
}
