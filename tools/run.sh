#!/usr/bin/env bash
# Installs what is missing, builds and starts the Wexa time tracker.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
"$root/tools/setup.sh"
BUILD_DIR="$build_dir" "$root/tools/build.sh"
exec "$build_dir/bin/wexa" "$@"
