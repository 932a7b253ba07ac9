#!/usr/bin/env bash
# Installs what is missing, builds everything into build/ and runs every test.
# Most tests wait (for emulators, timers, a desktop) rather than compute, so they
# run two to a core; the fuzzers, which compute, take two slots each.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
"$root/tools/setup.sh"
BUILD_DIR="$build_dir" "$root/tools/build.sh"
ctest --test-dir "$build_dir" --output-on-failure --timeout 300 -j"${TEST_JOBS:-$(($(nproc) * 2))}" "$@"
