#!/usr/bin/env bash
# Builds the benchmarks and runs the time tracker's against the Jira emulator,
# printing one table: what was measured, the value, its baseline (a bare Qt
# program, or the fewest requests for the same result) and the ratio. Windows
# open in Xvfb when there is no display and xvfb-run is installed, otherwise
# offscreen. Warnings and the requests per endpoint go to build/bench/bench.log.
#
# Start and action latencies, and opening a worklog in the editor, are measured
# with 1,000, 10,000 and 50,000 cached worklogs (2,000 cached issues). The SDK rows
# come first: JsonListModel's difference against a reset, an AppListView of 10,000
# rows against a plain ListView and an App start against a plain ApplicationWindow;
# 50, 200 and 1,000 falling crates with atlas sprites against bare Qt Quick and Box2D;
# 500 atlas sprites and 500 GameSprites against 500 AnimatedSprites in the same run;
# 500 chat message bubbles with one action against Rectangle-and-Text delegates;
# a chat of 1,000 messages from reply to list shown against a Repeater of Text, and its
# unchanged refresh against a full one;
# an inbox of 200 conversations against plain rows showing the same;
# then a physics World's step with 100 and 1,000 boxes against the bare library;
# movement: MovementAnimations against NumberAnimations, 500 PathMovements against
# Qt's PathAnimation; a converted skeleton's bounding box with 50 and 200 images,
# against the same walk in JavaScript; the item editor opened on 50 number properties
# against a Repeater of 50 Sliders, and one of its slider moves bound to 200 entities
# against direct writes; the level editor loading and saving a level of 500 entities,
# without and with pools, against JSON.parse with createObject and one Storage write.
# The game network client's offline write is measured with 1,000, 10,000 and 50,000
# requests queued, against its cost with 100 queued.
# A leaderboard's "load more" through the client, against fetching only the new pages;
# the leaderboard screen's rebuild per reply (300 rows, then 5 times 30 more) against a
# ListView of the same rows with a Text delegate; the social leaderboard list's first reply of
# 300 rows, the same rows again and "Show more..." against a Repeater of Text rows.
#
# Content packages: downloads and extractions of 256 MB (64 MB with --quick), the
# extraction with its limits against the extraction less their check.
#
#   tools/bench.sh [--quick]      (--quick: 3 rounds, 1 list round, first sync, start and latencies with 1,000 worklogs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
BUILD_DIR="$build_dir" "$root/tools/build.sh" >/dev/null

rounds=7
largest=10000
cache_sizes=(1000 10000 50000)
# Scrolling a list of 10,000 rows to its end takes seconds per round.
list_rounds=5
package_megabytes=256
if [ "${1:-}" = "--quick" ]; then
    rounds=3
    largest=1000
    cache_sizes=(1000)
    list_rounds=1
    package_megabytes=64
fi

run=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    run=(xvfb-run -a env QT_QPA_PLATFORM=xcb)
fi

bench_dir="$build_dir/bench"
log="$bench_dir/bench.log"
: >"$log"
{
    printf 'measure\tWexa\tbaseline\tratio\n'
    "${run[@]}" "$bench_dir/bench_jsonlistmodel" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_crates" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_sprites" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_messagebubbles" "$rounds" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_chatview" "$rounds" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_inbox" "$rounds" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_itemeditor" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_levels" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_lists" "$list_rounds" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_startup" "$rounds" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_physics" 2>>"$log"
    "$bench_dir/bench_movement" 2>>"$log"
    "$bench_dir/bench_spineboundingbox" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_wexasync" "$largest" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_wexastartup" "$rounds" "${cache_sizes[@]}" 2>>"$log"
    # One process per cache size: each starts from a store and a site of its own.
    for cached in "${cache_sizes[@]}"; do
        "${run[@]}" "$bench_dir/bench_wexalatency" "$rounds" "$cached" 2>>"$log"
    done
    "${run[@]}" "$bench_dir/bench_wexaeditor" "$rounds" "${cache_sizes[@]}" 2>>"$log"
    "$bench_dir/bench_gamenetworkofflinequeue" "$rounds" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_leaderboardloadmore" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_socialleaderboard" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_socialsearch" 2>>"$log"
    "$bench_dir/bench_packages" "$package_megabytes" 2>>"$log"
} | column -t -s $'\t'
echo "(requests per endpoint and warnings: $log)"
