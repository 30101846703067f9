#!/usr/bin/env bash
# Makes the Debian packages libvelmora1, libvelmora-dev and matrix in BUILD_DIR, as a Debian build of
# them would: a Release build for the prefix /usr (for which GNUInstallDirs gives Debian's
# multiarch library directory) with the compiler and linker flags of dpkg-buildflags, every
# hardening option on, then `cpack -G DEB` in it. Fortification goes to level 3, at which the
# compiler also checks the copies whose sizes are known only when they run. The same commit gives
# the same bytes whatever the folders, clock, user, umask, locale or CPU count: every time stamp is
# the commit's (scripts/source-date-epoch.sh), the files get Debian's modes whatever the caller's
# umask, and the binaries keep no path of the checkout or the build folder.
#   scripts/build-packages.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
# Installs what building and packaging need, if missing, as ./run.sh does.
"$root/scripts/install-deps.sh" --packages
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_CPPFLAGS_MAINT_APPEND="-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3"
flags() { dpkg-buildflags --get "$1"; }
umask 022
SOURCE_DATE_EPOCH=$("$root/scripts/source-date-epoch.sh")
export SOURCE_DATE_EPOCH
# The checkout and the build folder are mapped last, so that they apply before dpkg-buildflags'
# map of the current folder, the build folder after the checkout that may hold it. moc's files
# include the headers by their include paths, not by a way from the build folder to the checkout.
cppflags=$(flags CPPFLAGS)
maps="-ffile-prefix-map=$root=. -ffile-prefix-map=$(realpath -m "$build")=."
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DMATRIX_BUILD_TESTS=OFF -DCMAKE_AUTOMOC_PATH_PREFIX=ON \
    "-DCMAKE_C_FLAGS=$cppflags $(flags CFLAGS) $maps" \
    "-DCMAKE_CXX_FLAGS=$cppflags $(flags CXXFLAGS) $maps" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(flags LDFLAGS)" "-DCMAKE_SHARED_LINKER_FLAGS=$(flags LDFLAGS)" "$@"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)
