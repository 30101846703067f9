#!/usr/bin/env bash
# The Python example, where it cannot load the library, says why and how to name it, and exits 2
# without a traceback: given a path that does not exist, one of another library, and no path on
# a machine without an installed Velmora (skipped, 77, where one is installed).
#   ctypes_without_library.sh PYTHON EXAMPLE
set -uo pipefail
python=$1 example=$2
other=$("$python" -c 'import ctypes.util; print(ctypes.util.find_library("m"))')
failures=0
# expect TEXT [ARGUMENT]: the example ends with status 2 and prints TEXT, and no traceback.
expect() {
    local text=$1 output status
    shift
    output=$("$python" "$example" "$@" 2>&1)
    status=$?
    echo "$output"
    if [ "$status" -ne 2 ] || ! grep -qF -- "$text" <<<"$output" || grep -q Traceback <<<"$output"; then
        echo "FAIL: velmora_ctypes.py $* ended with $status, not 2 with '$text'"
        failures=$((failures + 1))
    fi
}
expect "cannot load the Velmora library /nonexistent/libVelmora.so.1" /nonexistent/libVelmora.so.1
expect "has no Velmora_Version" "$other"
if ldconfig -p 2>/dev/null | grep -q libVelmora; then
    echo "SKIPPED: an installed Velmora answers the search without a path"
    [ "$failures" -eq 0 ] && exit 77
else
    expect "name it: velmora_ctypes.py PATH/libVelmora.so.1"
fi
[ "$failures" -eq 0 ]
