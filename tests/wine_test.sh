#!/usr/bin/env bash
# Runs one test program under Wine for CTest, its output passed through as it comes, and ends
# with its exit status. Starts it again, three starts in all, only when Wine itself says it could
# not start the program: then nothing of the program ran. A program that fails or hangs is never
# run again. A GoogleTest program stopped after SECONDS, or ended by a crash, is named with the
# case it was in, or said to have got past its last case.
#   tests/wine_test.sh SECONDS WINE PROGRAM [ARGUMENT...]
set -uo pipefail
seconds=$1 wine=$2
shift 2
program=$(basename "$1")
output=$(mktemp)
trap 'rm -f "$output"' EXIT

# Wine's own words when it could not create the program's process, or its first DLL.
not_started='^Application could not be started|^wine: could not load kernel32\.dll'
for start in 1 2 3; do
    timeout --kill-after=10 "$seconds" "$wine" "$@" 2>&1 | tee "$output"
    status=${PIPESTATUS[0]}
    if [ "$status" -eq 0 ] || ! grep -Eq "$not_started" "$output" || [ "$start" -eq 3 ]; then
        break
    fi
    echo "wine_test.sh: Wine could not start $program (start $start of 3); starting it again"
done
[ "$status" -eq 0 ] && exit 0

# GoogleTest's own summary names the cases that failed; a hang or a crash leaves it unwritten.
if grep -q '^\[==========\] Running' "$output" && ! grep -q '^\[==========\] .* ran\.' "$output"; then
    # The case started last that did not end; Windows ends each line with \r\n.
    running=$(tr -d '\r' <"$output" | awk -F '[][ ]+' '$2 == "RUN" { name = $3 }
        $2 == "OK" || $2 == "FAILED" || $2 == "SKIPPED" { sub(/,$/, "", $3); if ($3 == name) name = "" }
        END { print name }')
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        what="hung, stopped after $seconds s,"
    else
        what="crashed (exit status $status)"
    fi
    if [ -n "$running" ]; then
        echo "FAIL $program $what in $running"
    else
        echo "FAIL $program $what after its last case had ended"
    fi
elif grep -q '^\[==========\] .* ran\.' "$output" && ! grep -q '^\[  FAILED  \]' "$output"; then
    echo "FAIL $program ended with exit status $status after every case had passed"
fi
exit "$status"
