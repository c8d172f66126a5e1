#!/bin/sh
# Runs a command with a session bus and an unlocked keyring of its own, both gone afterwards.
set -eu

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home" XDG_RUNTIME_DIR="$home" LUMORA_SCRATCH_KEYRING=1

dbus-run-session -- sh -c '
    printf scratch | gnome-keyring-daemon --unlock --components=secrets > /dev/null
    exec "$@"' sh "$@"
