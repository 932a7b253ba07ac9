#!/usr/bin/env bash
# Installs what is missing, builds everything into build/ and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
"$root/tools/setup.sh"
BUILD_DIR="$build_dir" "$root/tools/build.sh"
ctest --test-dir "$build_dir" --output-on-failure --timeout 300 -j"${TEST_JOBS:-$(nproc)}" "$@"
