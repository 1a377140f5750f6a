#!/usr/bin/env bash
# Builds the Debian package and checks it:
#   package.sh [--install-check]
# Validates the menu entry and the AppStream metadata, builds korvex_VERSION_ARCH.deb with CPack
# in the build folder (KORVEX_BUILD_DIR, default build) and lists its control fields and files.
# --install-check then installs the package with apt-get, starts the menu entry and each of its
# actions on a virtual X screen (Xvfb), fails unless each shows its window, and removes the
# package again if it was not installed before.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${KORVEX_BUILD_DIR:-build}
app_id=org.korvex.Calculator

scripts/install-deps.sh desktop-file-utils appstream dpkg-dev x11-utils
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" --target korvex korvex-driver korvex_icons

desktop-file-validate "src/resources/desktop/$app_id.desktop"
appstreamcli validate --no-net "$dir/src/resources/desktop/$app_id.metainfo.xml"

rm -f "$dir"/korvex_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/korvex_*.deb)
dpkg-deb --field "$deb"
dpkg-deb --contents "$deb" | awk '{ print $6 }' | grep -v '/$'
echo "package: $deb"

[ "${1:-}" = "--install-check" ] || exit 0

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
was_installed=0
dpkg-query -W -f='${Status}' korvex 2>/dev/null | grep -q "install ok installed" && was_installed=1
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$(realpath "$deb")"

work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 2>/dev/null &
xvfb=$!
cleanup() {
  kill $xvfb 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
  if [ $was_installed -eq 0 ]; then
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq korvex >/dev/null
  fi
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -1 "$work/display")

# Every Exec line of the installed entry (the standard calculator and the two actions) and the
# top-level window each must show: the frameless main window of 541 × 369 pixels, named after the
# program since it has no caption, or the other calculators by their captions. A refused command
# line would show the error box "参数错误" instead.
entry=/usr/share/applications/$app_id.desktop
mapfile -t commands < <(sed -n 's/^Exec=//p' "$entry")
expected=('"korvex": ("korvex" "korvex")  541x369' '"Korvex 表达式计算器"' '"Korvex 按揭贷款计算器"')
[ ${#commands[@]} -eq 3 ] || { echo "package: $entry has ${#commands[@]} Exec lines, not 3" >&2; exit 1; }
for i in 0 1 2; do
  # The Exec line names the program as the menu does: the one on the PATH, from the package.
  # shellcheck disable=SC2086  # it is a command and its options, split at spaces
  env -i DISPLAY="$DISPLAY" PATH=/usr/bin:/bin HOME="$work" ${commands[$i]} 2>/dev/null &
  program=$!
  found=
  for _ in $(seq 100); do
    found=$(xwininfo -root -tree | grep -F -- "${expected[$i]}" || true)
    [ -n "$found" ] && break
    sleep 0.1
  done
  kill $program 2>/dev/null || true
  wait $program 2>/dev/null || true
  if [ -z "$found" ]; then
    echo "package: '${commands[$i]}' from the menu entry showed no window ${expected[$i]}" >&2
    xwininfo -root -tree >&2
    exit 1
  fi
  echo "package: '${commands[$i]}' from the menu entry shows $(echo "$found" | head -1 | sed 's/^ *//')"
done
