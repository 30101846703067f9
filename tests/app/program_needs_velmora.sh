#!/usr/bin/env bash
# The program names the library among those it needs at load time (libVelmora.so.1 in DT_NEEDED;
# on Windows Velmora.dll in its import table), and without the library it does not start: the
# loader refuses it before any of its code runs.
#   program_needs_velmora.sh PROGRAM                  Linux
#   program_needs_velmora.sh PROGRAM OBJDUMP WINE     Windows, run under Wine
set -euo pipefail
program=$1
if [ $# -eq 1 ]; then
    library=libVelmora.so.1
    needed=$(readelf -d "$program" | sed -n 's/.*NEEDED.*\[\(.*\)\]/\1/p')
    run=()
else
    library=Velmora.dll
    needed=$("$2" -p "$program" | sed -n 's/.*DLL Name: //p')
    # Wine's loader says which DLL it lacks only in its error log.
    run=(env WINEDEBUG=err+module "$3")
fi
grep -qxF "$library" <<<"$needed" || {
    echo "the program does not name $library among the libraries it needs"
    exit 1
}
alone=$(mktemp -d)
trap 'rm -rf "$alone"' EXIT
mkdir "$alone/bin"
cp "$program" "$alone/bin/"
if output=$(env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen "${run[@]}" \
    "$alone/bin/$(basename "$program")" 2>&1); then
    echo "started without the library"
    exit 1
fi
grep -q "$library" <<<"$output" || {
    echo "unexpected failure: $output"
    exit 1
}
echo "refused by the loader: $output"
