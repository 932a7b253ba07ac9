#!/usr/bin/env bash
# Runs one test command in a fresh temporary home: HOME, the XDG folders, QSettings
# and Qt's offline storage all point into it and it is removed afterwards.
set -u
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
"$@"
