#!/usr/bin/env bash
# Runs a test command in a real X server (Xvfb) with OpenGL, for rendering checks.
# Exits 77 (skipped) when xvfb-run is not installed.
set -u
command -v xvfb-run >/dev/null || { echo "xvfb-run missing: skipped"; exit 77; }
# With a display, D-Bus would launch a session bus of its own, and a secret store
# there waits for a password prompt nobody answers: no session bus unless given one.
export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-unix:path=${DAXUM_TEST_SCRATCH:-/nonexistent}/no-session-bus}"
exec xvfb-run -a env QT_QPA_PLATFORM=xcb "$@"
