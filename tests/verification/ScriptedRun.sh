#!/usr/bin/env bash
# Plays the scripted run on a scratch data folder that holds a player's own saves, a damaged verification save and the
# player's preferences. Fails unless the run passes, writes its thirteen pictures, and leaves all of those as they were.
#   ScriptedRun.sh path/to/lumora
set -euo pipefail
lumora=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
data=$scratch/lumora
mkdir -p "$data"

printf '{"owner":"the player'"'"'s own progress"}' >"$data/lumora-save-v1.json"
printf 'an older backup' >"$data/lumora-save-v1.json.bak"
printf '{broken-verification' >"$data/lumora-verification.json"
printf '{\n    "ScreenControls": 0\n}' >"$data/preferences.json"
touch -d '2024-03-01 10:00:00.123456789' "$data"/lumora-*

fingerprint() {
    (cd "$data" && for file in lumora-*; do echo "$file $(sha256sum <"$file" | cut -c1-64) $(stat -c %y "$file")"; done)
}
before=$(fingerprint)

status=0
XDG_DATA_HOME=$scratch "$lumora" --lumo-verify || status=$?
report=$data/ReleaseVerification
if [[ $status -ne 0 ]]; then
    echo "The scripted run exited with $status:"
    tail -n 20 "$report/runtime-results.txt" 2>/dev/null || echo "(no report)"
    exit 1
fi

after=$(fingerprint)
if [[ $before != "$after" ]]; then
    printf 'The saves were not left as they were.\nBefore:\n%s\nAfter:\n%s\n' "$before" "$after"
    exit 1
fi
if ! grep -q '"ScreenControls": 0' "$data/preferences.json"; then
    echo "The on-screen controls preference was not put back:"
    cat "$data/preferences.json"
    exit 1
fi
grep -qx 'RESULT: PASS' "$report/runtime-results.txt"
pictures=$(find "$report" -name '*.png' | wc -l)
if [[ $pictures -ne 13 ]]; then
    echo "Expected 13 pictures, found $pictures."
    exit 1
fi
echo "PASS: $(grep -c '^PASS:' "$report/runtime-results.txt") checks"
