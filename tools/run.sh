#!/usr/bin/env bash
# Installs what is missing, builds the Wexa time tracker and starts it together with
# the local Jira emulator (demo data) on 127.0.0.1, and says what to type to sign in.
# The emulator stops when the application exits.
#
#   tools/run.sh [--cloud] [application arguments]
#
# Without --cloud the emulator is a Jira Server. Its demo user keeps one password, and
# the emulator its port, from run to run of the same build folder (kept in
# <build>/jira-emulator/, readable by you only): the application stores its sign-in
# and is still signed in after a restart.
# With --cloud the emulator is Jira Cloud over https with a certificate made for this
# run. The application starts in a run folder whose qml/config.json points it at the
# emulator's authorization server and API gateway with the emulator's client id and a
# client secret made for this run, and it trusts the emulator's certificate for this
# run only (WEXA_EXTRA_CA_CERTIFICATES names it).
# JIRA_EMULATOR_PORT chooses the emulator's port (default: the port of the last run,
# else 8080, else a free one).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
mode=server
if [ "${1:-}" = "--cloud" ]; then
    mode=cloud
    shift
fi
"$root/tools/setup.sh"
# Only the application: it carries its documents, images and catalogues and loads no
# plug-in of this project's, so the tests, benchmarks and fuzzers are left unbuilt.
BUILD_DIR="$build_dir" "$root/tools/build.sh" wexa

# What the emulator keeps for this build folder.
state_dir="$build_dir/jira-emulator"
mkdir -p "$state_dir"
chmod 700 "$state_dir"
password_file="$state_dir/demo-password"
if [ ! -s "$password_file" ]; then
    (umask 077 && python3 -c 'import secrets; print(secrets.token_urlsafe(12))' >"$password_file")
fi
demo_password=$(cat "$password_file")
port_file="$state_dir/$mode-port"
last_port=$(cat "$port_file" 2>/dev/null || true)

emulator_log=$(mktemp)
emulator_pid=""
run_dir=""
stop_emulator() {
    if [ -n "$emulator_pid" ]; then
        kill "$emulator_pid" 2>/dev/null || true
        wait "$emulator_pid" 2>/dev/null || true
    fi
    rm -f "$emulator_log"
    if [ -n "$run_dir" ]; then
        rm -rf "$run_dir"
    fi
}
trap stop_emulator EXIT

emulator_arguments=(--mode "$mode" --demo "--demo-password=$demo_password")
if [ "$mode" = cloud ]; then
    run_dir=$(mktemp -d "${TMPDIR:-/tmp}/wexa-cloud.XXXXXX")
    client_secret=$(python3 -c 'import secrets; print(secrets.token_urlsafe(48))')
    emulator_arguments+=(--https --cert-dir "$run_dir" "--client-secret=$client_secret")
fi

# Starts the emulator on the port and waits for its "Ready" line; fails when it exits.
start_emulator() {
    python3 "$root/tools/jira-emulator/jira_emulator.py" --port "$1" "${emulator_arguments[@]}" \
        >"$emulator_log" 2>&1 &
    emulator_pid=$!
    for _ in $(seq 100); do
        grep -q '^Ready: yes' "$emulator_log" && return 0
        kill -0 "$emulator_pid" 2>/dev/null || { wait "$emulator_pid" 2>/dev/null || true; emulator_pid=""; return 1; }
        sleep 0.1
    done
    return 1
}

started=""
for port in ${JIRA_EMULATOR_PORT:-} $last_port 8080 0; do
    if start_emulator "$port"; then
        started=yes
        break
    fi
done
if [ -z "$started" ]; then
    cat "$emulator_log" >&2
    echo "The Jira emulator did not start." >&2
    exit 1
fi
value() { sed -n "s/^$1: //p" "$emulator_log"; }
address=$(value Address)
echo "${address##*:}" >"$port_file"

if [ "$mode" = cloud ]; then
    python3 "$root/tools/jira-emulator/cloud_config.py" "$root/app/qml/config.json" "$address" \
        "$(value "OAuth client id")" "$client_secret" "$run_dir/qml/config.json"
    export WEXA_EXTRA_CA_CERTIFICATES
    WEXA_EXTRA_CA_CERTIFICATES=$(value Certificate)
    cat <<EOF

The Jira emulator runs as Jira Cloud with demo data at $address
Its certificate is trusted by this run of the application only.
On the "Jira Cloud" tab, choose the account of $(value "Demo user") and accept.

EOF
else
    cat <<EOF

The Jira emulator runs with demo data at $address
To sign in, choose the "Jira Server" tab and type:
  Jira Server URL:   $address
  Username:          $(value "Demo user")
  Password / Token:  $(value "Demo password")
The password stays the same in the next runs of this build folder.

EOF
fi

# Started from its own folder, or the run folder of --cloud: the application looks up
# "qml", "plugins" and "qml/config.json" relative to the working directory before its
# resources, and the source tree's folders of those names must not stand in for them.
# Qt WebEngine (the Jira Cloud sign-in page) refuses to start as root with its
# sandbox, and the Jira Cloud tab would only say so; the sandbox cannot work for root
# anyway, so a root run goes without it and says so.
if [ "$(id -u)" -eq 0 ] && [ -z "${QTWEBENGINE_DISABLE_SANDBOX:-}" ]; then
    echo "Running as root: the sign-in web view runs without its sandbox. Run as a normal user to keep it."
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi

cd "${run_dir:-$build_dir/bin}"
status=0
"$build_dir/bin/wexa" "$@" || status=$?
exit "$status"
