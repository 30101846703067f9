#!/usr/bin/env bash
# Makes the Debian packages libvelmora1, libvelmora-dev and matrix in BUILD_DIR, as the README says:
# a Release build for the prefix /usr (for which GNUInstallDirs gives Debian's multiarch library
# directory), then `cpack -G DEB` in it.
#   scripts/build-packages.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DMATRIX_BUILD_TESTS=OFF "$@"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)
