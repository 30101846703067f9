#!/usr/bin/env bash
# Tries the Debian packages as a fresh Debian 12 machine meets them: makes them with
# scripts/build-packages.sh, then runs scripts/packages-on-fresh-machine.sh in a throwaway minimal
# Debian 12 root (in-clean-root.sh of the shared tools), which installs them with apt-get, starts
# the program, reads its manual page, builds a C program against the library and removes them
# again, printing what it sees. Takes a few minutes: apt-get fetches Qt into the root.
#   scripts/check-packages.sh [BUILD_DIR]     (build-deb by default)
# IN_CLEAN_ROOT names the tool if it is not ../shared/tools/in-clean-root.sh beside the checkout.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-deb}
in_clean_root=${IN_CLEAN_ROOT:-$root/../shared/tools/in-clean-root.sh}
[ -x "$in_clean_root" ] || { echo "in-clean-root.sh not found at $in_clean_root; set IN_CLEAN_ROOT"; exit 1; }

"$root/scripts/build-packages.sh" "$build"
"$in_clean_root" "$build"/libvelmora1_*.deb "$build"/libvelmora-dev_*.deb "$build"/matrix_*.deb \
    "$root/examples/c/velmora_example.c" "$root/scripts/packages-on-fresh-machine.sh" \
    -- ./packages-on-fresh-machine.sh
