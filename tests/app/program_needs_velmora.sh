#!/usr/bin/env bash
# The program names libVelmora.so.1 among the libraries it needs at load time, and without
# the library it does not start: the loader refuses it before any of its code runs.
#   program_needs_velmora.sh PROGRAM
set -euo pipefail
program=$1
readelf -d "$program" | grep -q 'NEEDED.*\[libVelmora\.so\.1\]' || {
    echo "DT_NEEDED does not name libVelmora.so.1"
    exit 1
}
alone=$(mktemp -d)
trap 'rm -rf "$alone"' EXIT
mkdir "$alone/bin"
cp "$program" "$alone/bin/"
if output=$(env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen "$alone/bin/$(basename "$program")" 2>&1); then
    echo "started without the library"
    exit 1
fi
grep -q 'libVelmora.so.1' <<<"$output" || {
    echo "unexpected failure: $output"
    exit 1
}
echo "refused by the loader: $output"
