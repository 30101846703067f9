#!/usr/bin/env bash
# Checks with Debian's hardening-check that the packaged program has every protection that Debian's
# hardening flags give (position-independent, stack protector, fortified calls, read-only
# relocations, immediate binding), and the packaged library read-only relocations with immediate
# binding. Control-flow protection is not asked for: Debian 12's C library start files carry no
# CET marks, so the linker can mark no program of it. Exits 77, which ctest counts as skipped,
# when hardening-check (devscripts) is missing.
#   check_hardening.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
source "$(dirname "$0")/package_build.sh"
command -v hardening-check >/dev/null ||
    { echo "SKIPPED: hardening-check is missing; the Debian package devscripts provides it"; exit 77; }

rm -rf "$work"
dpkg-deb -x "$(deb_of matrix)" "$work"
dpkg-deb -x "$(deb_of libvelmora1)" "$work"
libdir=$work/usr/$(install_dir LIBDIR)
library=$(find "$libdir" -type f -name 'libVelmora.so.*')

status=0
hardening-check --nocfprotection "$work/usr/$(install_dir BINDIR)/matrix" || status=1
# A shared library is no executable; whether it has calls to fortify or arrays to protect depends
# on its code.
hardening-check --nopie --nostackprotector --nofortify --nocfprotection "$library" || status=1
exit $status
