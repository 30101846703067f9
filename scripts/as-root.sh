#!/usr/bin/env bash
# Runs a command as root: as it is when the caller is root (a fresh machine, a container), through
# sudo otherwise; says so and fails when neither works.
#   scripts/as-root.sh COMMAND [ARGUMENT...]
set -euo pipefail
if [ "$(id -u)" -eq 0 ]; then
    exec "$@"
fi
command -v sudo >/dev/null || { echo "$1 needs root: run this as root, or install sudo"; exit 1; }
exec sudo "$@"
