#!/usr/bin/env bash
# Makes the Debian packages libvelmora1, libvelmora-dev and matrix in BUILD_DIR, as a Debian build of
# them would: a Release build for the prefix /usr (for which GNUInstallDirs gives Debian's
# multiarch library directory) with the compiler and linker flags of dpkg-buildflags, every
# hardening option on, then `cpack -G DEB` in it. Fortification goes to level 3, at which the
# compiler also checks the copies whose sizes are known only when they run.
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
cppflags=$(flags CPPFLAGS)
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DMATRIX_BUILD_TESTS=OFF \
    "-DCMAKE_C_FLAGS=$cppflags $(flags CFLAGS)" "-DCMAKE_CXX_FLAGS=$cppflags $(flags CXXFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(flags LDFLAGS)" "-DCMAKE_SHARED_LINKER_FLAGS=$(flags LDFLAGS)" "$@"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)
