#!/usr/bin/env bash
# Installs the build tree into an empty DESTDIR, for the checks that read the installed files.
#   stage.sh CMAKE BUILD_DIR DESTDIR
set -euo pipefail
cmake=$1 build=$2 destdir=$3
rm -rf "$destdir"
DESTDIR=$destdir "$cmake" --install "$build"
