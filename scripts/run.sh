#!/usr/bin/env bash
# Installs what is missing, builds the calculator (and nothing else: no tests, benchmarks or
# fuzzers), and starts it with the given command line.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target korvex
exec build/src/app/korvex "$@"
