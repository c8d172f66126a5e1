#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
# A player needs no test libraries; a folder that ./test.sh has configured stays as it is.
[[ -f build/build.ninja ]] || cmake --preset release -DLUMORA_TESTS=OFF --log-level=WARNING
cmake --build --preset release --target lumora
exec build/lumora "$@"
