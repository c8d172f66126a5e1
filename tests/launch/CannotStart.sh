#!/bin/sh
# Starts the game where it cannot run (without a display or OpenGL ES 3.0, beside a running copy): it must say why in
# one line and exit with 1, whatever the sound device does.
#   CannotStart.sh GAME
set -u

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset SDL_VIDEODRIVER ALSOFT_DRIVERS WAYLAND_DISPLAY
export XDG_DATA_HOME="$scratch" XDG_RUNTIME_DIR="$scratch"

expect_one_line() {
    name=$1
    shift
    "$@" > "$scratch/said" 2>&1
    code=$?
    lines=$(wc -l < "$scratch/said")
    if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "^Lumora: .*$name" "$scratch/said"; then
        echo "Without $name the game exited with $code and said:"
        cat "$scratch/said"
        exit 1
    fi
    echo "Without $name: $(cat "$scratch/said")"
}

expect_one_line "display" env -u DISPLAY "$1"
# Nor may a library that looks for a display of its own kind print a word of its own.
expect_one_line "display" env -u DISPLAY -u XDG_RUNTIME_DIR "$1"
# Mesa offers no more than OpenGL ES 2.0 when told so.
expect_one_line "OpenGL ES 3.0" env MESA_GLES_VERSION_OVERRIDE=2.0 "$1"

# A second copy on the data folder of a running one says so before anything else, and leaves the folder alone.
data="$scratch/lumora"
mkdir -p "$data"
printf 'the running copy'"'"'s save' > "$data/lumora-save-v1.json"
flock "$data" env -u DISPLAY "$1" > "$scratch/said" 2>&1
code=$?
if [ "$code" -ne 1 ] || [ "$(wc -l < "$scratch/said")" -ne 1 ] || ! grep -q "^Lumora: Lumora sudah berjalan" "$scratch/said" ||
    [ "$(ls -A "$data")" != "lumora-save-v1.json" ] || [ "$(cat "$data/lumora-save-v1.json")" != "the running copy's save" ]; then
    echo "Beside a running copy the game exited with $code, left $(ls -A "$data" | tr '\n' ' ')and said:"
    cat "$scratch/said"
    exit 1
fi
echo "Beside a running copy: $(cat "$scratch/said")"
