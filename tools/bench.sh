#!/usr/bin/env bash
# Builds the benchmarks and prints two tables: the time tracker's and the game half's.
# Each row is what was measured, the value, its baseline measured in the same run (a
# bare Qt program, the library alone, or the fewest requests for the same result) and
# the ratio; the game half's rows add the aim for the ratio where there is one and a
# note. Windows open in Xvfb when there is no display and xvfb-run is installed,
# otherwise offscreen. Warnings and the requests per endpoint go to build/bench/bench.log.
#
# The time tracker: start and action latencies, and opening a worklog in the editor,
# with 1,000, 10,000 and 50,000 cached worklogs (2,000 cached issues); before them the
# SDK's JsonListModel difference against a reset, an AppListView of 10,000 rows against
# a plain ListView and an App start against a plain ApplicationWindow. Content packages:
# downloads and extractions of 256 MB (64 MB with --quick), the extraction with its
# limits against the extraction less their check.
#
# The game half: a physics World's step with 100 and 1,000 boxes against the bare
# library; 50, 200 and 1,000 falling crates with atlas sprites against bare Qt Quick and
# the library; 500 atlas sprites and 500 GameSprites against 500 AnimatedSprites;
# MovementAnimations against NumberAnimations, 500 PathMovements against PathAnimation;
# a converted skeleton's bounding box against the same walk in JavaScript; entities
# created, pooled and removed against createObject and destroy(); the item editor and
# the level editor against plain Qt Quick; a GameParticle at 2,000 particles/s against a
# plain particle system, and the sample game's scene with 200 falling crates against the
# same pictures moved by NumberAnimations (frame times); the game network's cipher
# against OpenSSL, its transport against bare requests, its offline write with 1,000,
# 10,000 and 50,000 requests queued against 100; a new device joining a WebStorage and a
# leaderboard's "load more" against the fewest requests; real-time event round trips
# and four multiplayer clients against bare WebSockets through the room server; chat
# bubbles, a chat, an inbox, the social leaderboard and the social search against lists
# of plain rows. The benchmarks that need the game network emulator or the room server
# start them.
#
#   tools/bench.sh [--quick]      (--quick: fewer rounds and requests, 1 list round, first sync, start and latencies with 1,000 worklogs)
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
game_requests=1000
# Rounds of the game half's frame-time and device-join benchmarks.
game_rounds=3
if [ "${1:-}" = "--quick" ]; then
    rounds=3
    largest=1000
    cache_sizes=(1000)
    list_rounds=1
    package_megabytes=64
    game_requests=200
    game_rounds=1
fi

run=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    run=(xvfb-run -a env QT_QPA_PLATFORM=xcb)
fi

bench_dir="$build_dir/bench"
# Run where no qml/ folder is, as the shipped programs do: from the source folder the SDK's
# QML would be read from disk, not compiled, and without the fonts that are compiled in.
cd "$bench_dir"
log="$bench_dir/bench.log"
: >"$log"
{
    printf 'measure\tWexa\tbaseline\tratio\n'
    "${run[@]}" "$bench_dir/bench_jsonlistmodel" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_lists" "$list_rounds" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_startup" "$rounds" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_wexasync" "$largest" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_wexastartup" "$rounds" "${cache_sizes[@]}" 2>>"$log"
    # One process per cache size: each starts from a store and a site of its own.
    for cached in "${cache_sizes[@]}"; do
        "${run[@]}" "$bench_dir/bench_wexalatency" "$rounds" "$cached" 2>>"$log"
    done
    "${run[@]}" "$bench_dir/bench_wexaeditor" "$rounds" "${cache_sizes[@]}" 2>>"$log"
    "$bench_dir/bench_packages" "$package_megabytes" 2>>"$log"
} | column -t -s $'\t'
echo
{
    printf 'game half\tvalue\tbaseline\tratio\taim\tnote\n'
    "$bench_dir/bench_physics" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_crates" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_sprites" 2>>"$log"
    "$bench_dir/bench_movement" 2>>"$log"
    "$bench_dir/bench_spineboundingbox" 2>>"$log"
    "$bench_dir/bench_entities" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_itemeditor" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_levels" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_gameparticle" "$game_rounds" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_catchgame" "$game_rounds" 2>>"$log"
    "$bench_dir/bench_gamenetworkcipher" 2>>"$log"
    "$bench_dir/bench_gamenetworktransport" "$game_requests" 2>>"$log"
    "$bench_dir/bench_gamenetworkofflinequeue" "$rounds" 2>>"$log"
    "$bench_dir/bench_webstoragejoin" "$game_rounds" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_leaderboardloadmore" 2>>"$log"
    "$bench_dir/bench_realtimeroundtrip" 2>>"$log"
    "$bench_dir/bench_multiplayerturns" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_messagebubbles" "$rounds" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_chatview" "$rounds" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_inbox" "$rounds" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_socialleaderboard" 2>>"$log"
    "${run[@]}" "$bench_dir/bench_socialsearch" 2>>"$log"
} | column -t -s $'\t'
echo "(requests per endpoint and warnings: $log)"
