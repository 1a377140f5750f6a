#!/usr/bin/env bash
# Builds the Debian packages and checks them:
#   package.sh [--install-check]
# Builds what a distribution builds: a Release build (-O3) with Debian's own compiler and linker
# flags (dpkg-buildflags, all hardening on) into the build folder (KORVEX_BUILD_DIR, default
# build-release), without tests and benchmarks, failing on any warning. Validates the menu entry
# and the AppStream metadata, makes korvex_VERSION_ARCH.deb and korvex-driver_VERSION_ARCH.deb
# with CPack, lists their control fields and files, and fails on any lintian error or warning
# (--pedantic) and on a calculator package that needs Qt's test library.
# --install-check then installs both packages with apt-get, checks --version and a start without
# a display, starts the menu entry and each of its actions on a virtual X screen (Xvfb), fails
# unless each shows its window, and removes the packages again if they were not installed before.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${KORVEX_BUILD_DIR:-build-release}
app_id=org.korvex.Calculator

scripts/install-deps.sh desktop-file-utils appstream dpkg-dev x11-utils lintian
# CMake reads CXXFLAGS and LDFLAGS when it first configures a folder; the preprocessor's flags
# (_FORTIFY_SOURCE) go with the compiler's.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
CXXFLAGS="$CXXFLAGS $CPPFLAGS" cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKORVEX_BUILD_TESTS=OFF -DKORVEX_BUILD_BENCH=OFF -DKORVEX_WERROR=ON >/dev/null
cmake --build "$dir"

desktop-file-validate "src/resources/desktop/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$dir/src/resources/desktop/$app_id.metainfo.xml"

rm -f "$dir"/korvex*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/korvex_*.deb)
driver_deb=$(ls "$dir"/korvex-driver_*.deb)
for package in "$deb" "$driver_deb"; do
  dpkg-deb --field "$package"
  dpkg-deb --contents "$package" | awk '{ print $6 }' | grep -v '/$'
done
lintian --pedantic --fail-on error,warning "$deb" "$driver_deb"
if dpkg-deb --field "$deb" Depends | grep -q libqt6test; then
  echo "package: korvex depends on Qt's test library; only korvex-driver may" >&2
  exit 1
fi
echo "packages: $deb $driver_deb"

[ "${1:-}" = "--install-check" ] || exit 0

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
was_installed=0
dpkg-query -W -f='${Status}' korvex 2>/dev/null | grep -q "install ok installed" && was_installed=1
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
  "$(realpath "$deb")" "$(realpath "$driver_deb")"

work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 2>/dev/null &
xvfb=$!
cleanup() {
  kill $xvfb 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
  if [ $was_installed -eq 0 ]; then
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq korvex korvex-driver \
      >/dev/null
  fi
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done

# The usual options answer without any display; a start without one ends with one line.
version=$(env -i PATH=/usr/bin:/bin korvex --version)
[ "$version" = "korvex $(dpkg-deb --field "$deb" Version)" ] ||
  { echo "package: korvex --version printed '$version'" >&2; exit 1; }
env -i PATH=/usr/bin:/bin korvex --help | grep -q -- '/f7' ||
  { echo "package: korvex --help does not list the options" >&2; exit 1; }
# No display at all, and one named that no X server serves.
for display in "" "DISPLAY=:59999"; do
  status=0
  env -i PATH=/usr/bin:/bin $display korvex /f2 2>"$work/stderr" || status=$?
  if [ $status -ne 1 ] || [ "$(wc -l <"$work/stderr")" -ne 1 ]; then
    echo "package: korvex with '$display' ended with status $status and said:" >&2
    cat "$work/stderr" >&2
    exit 1
  fi
  echo "package: with '$display': $(cat "$work/stderr")"
done
# The driver package on its own: it needs no display either.
answer=$(printf 'key 1\nkey +\nkey 2\nkey Enter\nget T_Show\n' |
  env -i PATH=/usr/bin:/bin korvex-driver 2>/dev/null)
[ "$answer" = 3 ] || { echo "package: korvex-driver answered '$answer' to 1 + 2" >&2; exit 1; }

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
