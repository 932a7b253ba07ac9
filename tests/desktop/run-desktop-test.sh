#!/usr/bin/env bash
# Runs tests of tests/desktop with the given Python interpreter: a module, or one
# test method as module.Class.method:
#   run-desktop-test.sh PYTHON test_name[.Class.test_method]
# Exits 77 (skipped) where a tool of the test desktop is missing: an X server, a
# window manager, X input, D-Bus, the accessibility bus and Debian's AT-SPI bindings.
set -u
for tool in Xvfb openbox xdotool dbus-daemon dbus-send; do
    command -v "$tool" >/dev/null || { echo "$tool missing: skipped"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "at-spi2-core missing: skipped"; exit 77; }
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "python3-pyatspi missing: skipped"; exit 77; }
cd "$(dirname "$0")" || exit 1
exec "$1" -m unittest -v "$2"
