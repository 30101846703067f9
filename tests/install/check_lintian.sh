#!/usr/bin/env bash
# Runs Debian's lintian over the packages and fails on any error (E:) or warning (W:), or when
# lintian itself fails; informational tags (I:) may stay, but for those of the hardening flags and
# the library's symbols file, which the packages have. Exits 77, which ctest counts as skipped,
# when lintian is missing.
#   check_lintian.sh BUILD_DIR
set -euo pipefail
build=$1
command -v lintian >/dev/null || { echo "SKIPPED: lintian is missing; the Debian package lintian provides it"; exit 77; }

status=0
report=$(lintian --fail-on error,warning --display-info --tag-display-limit 0 "$build"/*.deb 2>&1) ||
    status=$?
echo "$report"
[ "$status" -eq 0 ] && ! grep -q '^[EW]: ' <<<"$report" &&
    ! grep -E '^I: .*(hardening-|no-symbols-control-file|symbols-file-)' <<<"$report"
