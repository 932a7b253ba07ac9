#!/usr/bin/env bash
# Runs one test command in a fresh temporary home: HOME, the XDG folders, QSettings
# and Qt's offline storage all point into it and it is removed afterwards.
#
#   run-isolated.sh [--shader-cache FOLDER] COMMAND...
#
# --shader-cache: the folder the graphics driver keeps the shaders it compiled in,
# shared by the tests of a build. In a new home its cache would be cold at every start
# and written at every quit, by a thread of the lowest priority that the exit waits for:
# on busy cores that held quits for seconds, and every start compiled every shader again.
set -u
if [ "${1:-}" = "--shader-cache" ]; then
    export MESA_SHADER_CACHE_DIR="$2"
    shift 2
fi
scratch=$(mktemp -d "${TMPDIR:-/tmp}/daxum-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/config" "$scratch/data" "$scratch/cache" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home"
export XDG_CONFIG_HOME="$scratch/config"
export XDG_DATA_HOME="$scratch/data"
export XDG_CACHE_HOME="$scratch/cache"
export XDG_RUNTIME_DIR="$scratch/runtime"
export DAXUM_TEST_SCRATCH="$scratch"
export TZ="${DAXUM_TEST_TZ:-Europe/Berlin}"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
unset DBUS_SESSION_BUS_ADDRESS
# A test whose results depend on the calendar day runs on a clock that stands at
# DAXUM_TEST_CLOCK ("YYYY-MM-DD hh:mm:ss", local time) when it starts and goes on at
# the real pace, it and every process it starts (Debian's libfaketime, by an offset to
# the real time); timers and time-outs keep the real monotonic clock.
if [ -n "${DAXUM_TEST_CLOCK:-}" ]; then
    faketime_library=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
    if [ -z "$faketime_library" ]; then
        echo "DAXUM_TEST_CLOCK needs Debian's libfaketime (tools/setup.sh installs it)" >&2
        exit 1
    fi
    offset=$(( $(date -d "$DAXUM_TEST_CLOCK" +%s) - $(date +%s) ))
    export LD_PRELOAD="$faketime_library${LD_PRELOAD:+:$LD_PRELOAD}"
    export FAKETIME="$( [ "$offset" -ge 0 ] && echo "+" )$offset" FAKETIME_DONT_FAKE_MONOTONIC=1
fi
"$@"
