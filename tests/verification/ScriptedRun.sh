#!/usr/bin/env bash
# Plays the scripted run on a scratch data folder that holds a player's own saves, a damaged verification save and the
# player's preferences. Fails unless the run passes, writes its thirteen pictures, and leaves all of those as they were.
# A start-up that fails never quits by itself, so the run is given at most LUMORA_RUN_SECONDS (default 480).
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
# As the game writes them: every start stores the shadows setting.
printf '{\n    "ScreenControls": 0,\n    "Shadows": 1\n}' >"$data/preferences.json"
touch -d '2024-03-01 10:00:00.123456789' "$data"/lumora-*

fingerprint() {
    (cd "$data" && for file in lumora-* preferences.json; do
        echo "$file $(sha256sum <"$file" | cut -c1-64) $([[ $file == lumora-* ]] && stat -c %y "$file")"
    done)
}
before=$(fingerprint)

status=0
XDG_DATA_HOME=$scratch timeout --kill-after=10 "${LUMORA_RUN_SECONDS:-480}" "$lumora" --lumo-verify || status=$?
report=$data/ReleaseVerification
# LUMORA_PICTURES keeps the report and its pictures, as it keeps the tests' photographs.
if [[ -n ${LUMORA_PICTURES:-} && -d $report ]]; then
    mkdir -p "$LUMORA_PICTURES" && rm -rf "$LUMORA_PICTURES/scripted-run" && cp -r "$report" "$LUMORA_PICTURES/scripted-run"
fi
if [[ $status -ne 0 ]]; then
    [[ $status -eq 124 ]] && echo "The scripted run did not end within ${LUMORA_RUN_SECONDS:-480} seconds."
    echo "The scripted run exited with $status:"
    tail -n 20 "$report/runtime-results.txt" 2>/dev/null || echo "(no report)"
    exit 1
fi

after=$(fingerprint)
if [[ $before != "$after" ]]; then
    printf 'The saves or preferences were not left as they were.\nBefore:\n%s\nAfter:\n%s\n' "$before" "$after"
    cat "$data/preferences.json"
    exit 1
fi
if ! grep -qx 'RESULT: PASS' "$report/runtime-results.txt"; then
    echo "The scripted run exited with 0 but did not report a pass:"
    tail -n 20 "$report/runtime-results.txt"
    exit 1
fi
pictures=$(find "$report" -name '*.png' | wc -l)
if [[ $pictures -ne 13 ]]; then
    echo "Expected 13 pictures, found $pictures."
    exit 1
fi
echo "PASS: $(grep -c '^PASS:' "$report/runtime-results.txt") checks"
