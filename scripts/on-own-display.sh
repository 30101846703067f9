#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (Xvfb, with the options given), ended after it,
# with the command's exit status. The server picks its display number itself among the free ones,
# so that any number of these may start at once: xvfb-run -a picks one before its server starts,
# and two started together may pick the same one, the second then failing to start.
#   scripts/on-own-display.sh [XVFB_OPTION...] -- COMMAND [ARGUMENT...]
set -euo pipefail
options=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    options+=("$1")
    shift
done
[ $# -ge 2 ] || { echo "usage: $0 [XVFB_OPTION...] -- COMMAND [ARGUMENT...]" >&2 && exit 2; }
shift
work=$(mktemp -d)
server=
trap '[ -z "$server" ] || { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; }; rm -rf "$work"' EXIT
mkfifo "$work/display"
# The server writes its number once it accepts clients. Local clients only: no TCP.
Xvfb -displayfd 3 "${options[@]}" -nolisten tcp 3>"$work/display" >"$work/log" 2>&1 &
server=$!
read -r -t 20 number <"$work/display" || true
[ -n "${number:-}" ] || { echo "Xvfb did not start:" >&2 && tail -n 5 "$work/log" >&2 && exit 1; }
DISPLAY=:$number "$@"
