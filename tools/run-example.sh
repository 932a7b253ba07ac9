#!/usr/bin/env bash
# Builds the example game of examples/catch/ and starts it; arguments go to the game.
#
#   tools/run-example.sh [game arguments]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
"$root/tools/setup.sh"
BUILD_DIR="$build_dir" "$root/tools/build.sh" catch
# Started from its own folder: the game looks up "qml" relative to the working
# directory before its resources, and the source tree's folder must not stand in.
cd "$build_dir/bin"
exec "$build_dir/bin/catch" "$@"
