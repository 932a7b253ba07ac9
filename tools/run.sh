#!/usr/bin/env bash
# Installs what is missing, builds the Wexa time tracker and starts it together with
# the local Jira emulator (Jira Server mode, demo data) on 127.0.0.1, and says what to
# type to sign in. The emulator stops when the application exits.
# JIRA_EMULATOR_PORT chooses the emulator's port (default 8080, a free one when taken).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
"$root/tools/setup.sh"
BUILD_DIR="$build_dir" "$root/tools/build.sh"

emulator_log=$(mktemp)
emulator_pid=""
stop_emulator() {
    if [ -n "$emulator_pid" ]; then
        kill "$emulator_pid" 2>/dev/null || true
        wait "$emulator_pid" 2>/dev/null || true
    fi
    rm -f "$emulator_log"
}
trap stop_emulator EXIT

# Starts the emulator on the port and waits for its "Ready" line; fails when it exits.
start_emulator() {
    python3 "$root/tools/jira-emulator/jira_emulator.py" --port "$1" --mode server --demo >"$emulator_log" 2>&1 &
    emulator_pid=$!
    for _ in $(seq 100); do
        grep -q '^Ready: yes' "$emulator_log" && return 0
        kill -0 "$emulator_pid" 2>/dev/null || { wait "$emulator_pid" 2>/dev/null || true; emulator_pid=""; return 1; }
        sleep 0.1
    done
    return 1
}

if ! start_emulator "${JIRA_EMULATOR_PORT:-8080}" && ! start_emulator 0; then
    cat "$emulator_log" >&2
    echo "The Jira emulator did not start." >&2
    exit 1
fi
value() { sed -n "s/^$1: //p" "$emulator_log"; }
cat <<EOF

The Jira emulator runs with demo data at $(value Address)
To sign in, choose the "Jira Server" tab and type:
  Jira Server URL:   $(value Address)
  Username:          $(value "Demo user")
  Password / Token:  $(value "Demo password")

EOF

# Started from its own folder: the application looks up "qml", "plugins" and
# "qml/config.json" relative to the working directory before its resources, and the
# source tree's folders of those names must not stand in for them.
# Qt WebEngine (the Jira Cloud sign-in page) refuses to start as root with its
# sandbox, and the application would end at once; the sandbox cannot work for root
# anyway, so a root run goes without it and says so.
if [ "$(id -u)" -eq 0 ] && [ -z "${QTWEBENGINE_DISABLE_SANDBOX:-}" ]; then
    echo "Running as root: the sign-in web view runs without its sandbox. Run as a normal user to keep it."
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi

cd "$build_dir/bin"
status=0
./wexa "$@" || status=$?
exit "$status"
