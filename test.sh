#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests on a virtual screen.
#   ./test.sh [release|sanitize|thread] [ctest options]
# thread builds and runs only the engine's and the sound's tests, under ThreadSanitizer: the mixer and the decoding of
# sounds are the game's only threads.
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ ${1:-} == release || ${1:-} == sanitize || ${1:-} == thread ]]; then
    preset=$1
    shift
fi

scripts/setup.sh --tests
cmake --preset "$preset" -DLUMORA_TESTS=ON --log-level=WARNING
targets=()
if [[ $preset == thread ]]; then
    targets=(--target lumora-hold-display tests-audio)
    for folder in tests/engine/*/; do targets+=("tests-engine-$(basename "$folder")"); done
    set -- -L '^tests-(engine|audio)' "$@"
fi
cmake --build --preset "$preset" "${targets[@]}"

# Nothing may reach the player's own saves, keyring or loudspeakers.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11
unset DBUS_SESSION_BUS_ADDRESS

xvfb-run --auto-servernum --server-args="-screen 0 2560x1440x24 -noreset" \
    ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "$@"
