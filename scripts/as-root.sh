#!/usr/bin/env bash
# Runs a command as root: as it is when the caller is root (a fresh machine, a container), through
# sudo otherwise; says so on standard error and fails when neither works, so that a caller that
# takes the command's output still shows why.
#   scripts/as-root.sh COMMAND [ARGUMENT...]
set -euo pipefail
if [ "$(id -u)" -eq 0 ]; then
    exec "$@"
fi
command -v sudo >/dev/null || { echo "$1 needs root: run this as root, or install sudo" >&2; exit 1; }
exec sudo "$@"
