#!/usr/bin/env bash
# Tries the Debian packages as a fresh Debian 12 machine meets them: makes them with
# scripts/build-packages.sh, then runs scripts/packages-on-fresh-machine.sh in a throwaway minimal
# Debian 12 root (scripts/in-clean-root.sh), which installs them with apt-get, starts the program,
# reads its manual page, builds a C program against the library and removes them again, printing
# what it sees. Takes a few minutes: apt-get fetches Qt into the root (and the first run makes the
# root with debootstrap). Needs root, or sudo, for the clean root.
#   scripts/check-packages.sh [BUILD_DIR]     (build-deb by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-deb}

"$root/scripts/build-packages.sh" "$build"
"$root/scripts/in-clean-root.sh" "$build"/libvelmora1_*.deb "$build"/libvelmora-dev_*.deb "$build"/matrix_*.deb \
    "$root/examples/c/velmora_example.c" "$root/scripts/packages-on-fresh-machine.sh" \
    -- ./packages-on-fresh-machine.sh
