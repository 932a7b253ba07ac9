#!/usr/bin/env bash
# Installs what is missing, builds and starts the Wexa time tracker.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
"$root/tools/setup.sh"
BUILD_DIR="$build_dir" "$root/tools/build.sh"
# Started from its own folder: the application looks up "qml", "plugins" and
# "qml/config.json" relative to the working directory before its resources, and the
# source tree's folders of those names must not stand in for them.
cd "$build_dir/bin"
exec ./wexa "$@"
