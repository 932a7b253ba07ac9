#!/usr/bin/env bash
# Runs a test command in a real X server (Xvfb) with OpenGL, for rendering checks.
# Exits 77 (skipped) when xvfb-run is not installed.
set -u
command -v xvfb-run >/dev/null || { echo "xvfb-run missing: skipped"; exit 77; }
exec xvfb-run -a env QT_QPA_PLATFORM=xcb "$@"
