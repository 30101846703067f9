#!/usr/bin/env bash
# Prints the time that the build of this checkout stamps into what it makes (SOURCE_DATE_EPOCH,
# https://reproducible-builds.org/specs/source-date-epoch/): the caller's SOURCE_DATE_EPOCH if set,
# else the time of the checkout's commit, else (sources without git) the date of the Debian
# changelog's entry, so that the same sources give the same bytes.
#   scripts/source-date-epoch.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    echo "$SOURCE_DATE_EPOCH"
elif [ "$(git -C "$root" rev-parse --show-toplevel 2>/dev/null)" = "$root" ]; then
    git -C "$root" log -1 --format=%ct
else
    date -d "$(sed -n 's/^ -- .*>  //p' "$root/packaging/deb/changelog.in" | head -1)" +%s
fi
