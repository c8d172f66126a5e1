#!/usr/bin/env bash
# Starts or ends the display holder that the whole suite shares.
#   HoldDisplay.sh start path/to/lumora-hold-display MARKER
#   HoldDisplay.sh stop MARKER
set -euo pipefail
case $1 in
    start)
        rm -f "$3"
        # Detached from ctest's pipes, so that the setup test ends while the holder goes on.
        setsid "$2" "$3" </dev/null >/dev/null 2>&1 &
        for _ in $(seq 100); do
            [[ -s $3 ]] && { cat "$3"; exit 0; }
            sleep 0.1
        done
        echo "The display holder did not start" >&2
        exit 1
        ;;
    stop) rm -f "$2" ;;
esac
