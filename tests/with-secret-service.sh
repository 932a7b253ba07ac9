#!/usr/bin/env bash
# Runs a test command against a real Secret Service: a private D-Bus session with
# gnome-keyring's secret component and a throwaway login keyring, unlocked with a
# password known only to this run. Exits 77 (skipped) when that cannot start here.
set -u
for tool in dbus-run-session dbus-send gnome-keyring-daemon; do
    command -v "$tool" >/dev/null || { echo "$tool missing: skipped"; exit 77; }
done
exec dbus-run-session -- bash -c '
    printf "throwaway-%s" "$RANDOM" | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
    keyring=$!
    trap "kill $keyring 2>/dev/null" EXIT
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true" && break
        sleep 0.1
    done
    dbus-send --session --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets/collection/login \
        org.freedesktop.DBus.Properties.Get string:org.freedesktop.Secret.Collection string:Locked 2>/dev/null \
        | grep -q "boolean false" || { echo "no unlocked keyring: skipped"; exit 77; }
    DAXUM_SECRET_SERVICE=1 "$@"
' secret-service "$@"
