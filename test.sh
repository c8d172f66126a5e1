#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests on a virtual screen.
#   ./test.sh [release|sanitize] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ ${1:-} == release || ${1:-} == sanitize ]]; then
    preset=$1
    shift
fi

scripts/setup.sh --tests
cmake --preset "$preset" -DLUMORA_TESTS=ON --log-level=WARNING
cmake --build --preset "$preset"

# Nothing may reach the player's own saves, keyring or loudspeakers.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11
unset DBUS_SESSION_BUS_ADDRESS

xvfb-run --auto-servernum --server-args="-screen 0 2560x1440x24 -noreset" \
    ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "$@"
