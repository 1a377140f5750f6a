#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
# test.sh [--sanitize | --thread]:
#   --sanitize builds everything with AddressSanitizer and UBSan into build-asan;
#   --thread builds the Qt-free logic, its tests and the key soak with ThreadSanitizer into
#   build-tsan and runs those (Qt's own libraries are not instrumented, so a ThreadSanitizer run of
#   the windows would report Qt's internals, not ours).
# Every build here fails on a warning (KORVEX_WERROR), which a user's own build does not.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}

case "${1:-}" in
  --sanitize)
    scripts/build.sh build-asan -DKORVEX_SANITIZE=ON -DKORVEX_BUILD_BENCH=OFF -DKORVEX_WERROR=ON
    ctest --test-dir build-asan --output-on-failure -j2
    ;;
  --thread)
    cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKORVEX_SANITIZE_THREAD=ON -DKORVEX_BUILD_BENCH=OFF -DKORVEX_WERROR=ON >/dev/null
    cmake --build build-tsan --target korvex_logic_tests
    ctest --test-dir build-tsan --output-on-failure -j2 -L logic
    ;;
  *)
    scripts/build.sh build -DKORVEX_WERROR=ON
    ctest --test-dir build --output-on-failure -j2
    ;;
esac
