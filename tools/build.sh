#!/usr/bin/env bash
# Configures and builds the project into build/ (or $BUILD_DIR): every target, or only
# the targets named as arguments (and what they depend on).
#
#   tools/build.sh [target...]
#
# LEAN_BUILD=1 configures a new build folder as CI builds: no debug information,
# precompiled Qt headers, no benchmarks (see cmake/DaxumLeanBuild.cmake).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
# Configured once: the build itself configures again when a CMake file changed or a
# globbed folder gained or lost a file (configuring every time took seconds).
if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DDAXUM_LEAN_BUILD="$([ -n "${LEAN_BUILD:-}" ] && echo ON || echo OFF)" >/dev/null
fi
# Sources are found by folder; a header added or removed since the last build is only
# seen by moc when the targets re-scan, so the scan stamps go only when the set of
# headers changed (a re-scan of every target costs seconds).
headers=$(cd "$root" && find runtime models plugins engine sdk app tests bench examples \
    -name '*.h' 2>/dev/null | LC_ALL=C sort | sha1sum)
if [ "$headers" != "$(cat "$build_dir/.header-set" 2>/dev/null)" ]; then
    find "$build_dir" -path "*_autogen/timestamp" -delete 2>/dev/null || true
    printf '%s\n' "$headers" > "$build_dir/.header-set"
fi
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build "$build_dir" "${targets[@]}" -- -j"${BUILD_JOBS:-$(nproc)}"
