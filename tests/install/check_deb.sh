#!/usr/bin/env bash
# Makes the .deb with CPack and checks it as dpkg would install it: unpacked into an empty
# directory, its files pass check_tree.sh for /usr; and dpkg-shlibdeps gave it the packages its
# binaries load from (Qt Widgets, the C and C++ libraries among them) but nothing for
# libVelmora.so.1, which it carries itself.
#   check_deb.sh CPACK BUILD_DIR WORK_DIR BINDIR LIBDIR INCLUDEDIR DATADIR
set -euo pipefail
cpack=$1 build=$2 work=$3
shift 3
for tool in dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; install dpkg-dev"; exit 1; }
done

rm -rf "$work"
"$cpack" --config "$build/CPackConfig.cmake" -B "$work"
debs=("$work"/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: not one .deb in $work: ${debs[*]}"; exit 1; }
deb=${debs[0]}
dpkg-deb -c "$deb"
dpkg-deb -x "$deb" "$work/root"

status=0
"$(dirname "$0")/check_tree.sh" "$work/root" /usr "$@" || status=1

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# One package name a line, versions and alternatives' bars dropped.
depended=$(tr ',|' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for package in libc6 libstdc++6 libqt6widgets6; do
    grep -qx "$package" <<<"$depended" || { echo "FAIL: Depends lacks $package"; status=1; }
done
if grep -qix -e "$(dpkg-deb -f "$deb" Package)" -e 'libvelmora.*' <<<"$depended"; then
    echo "FAIL: the package depends on itself for libVelmora.so.1"
    status=1
fi
exit $status
