#!/usr/bin/env bash
# Builds the program for one Windows architecture (i686 or x86_64) in build-windows/ARCH, on the Qt
# of scripts/build-qt-windows.sh, and leaves the distribution's files in dist/windows/ARCH: the
# portable zip, the installer, and the library alone (Velmora.dll, its import libraries, .def file,
# headers, README.txt and LICENSE). scripts/build-windows.sh runs it, then the tests. The same
# commit gives the same bytes whatever the folders, clock, user, umask, locale or CPU count: time
# stamps from scripts/source-date-epoch.sh, modes whatever the caller's umask.
#   scripts/package-windows.sh ARCH [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
arch=${1:?"usage: $0 i686|x86_64 [cmake arguments...]"}
shift
umask 022
SOURCE_DATE_EPOCH=$(scripts/source-date-epoch.sh)
export SOURCE_DATE_EPOCH
qt=$(scripts/build-qt-windows.sh "$arch")
build=$root/build-windows/$arch
stage=$build/stage dist=$root/dist/windows/$arch

# A tree made on another Qt (built with other options, so in another folder) is configured afresh:
# CMake would go on with the Qt it found first.
fresh=()
[ ! -f "$build/CMakeCache.txt" ] || grep -qF "Qt6_DIR:PATH=$qt/" "$build/CMakeCache.txt" || fresh=(--fresh)
cmake "${fresh[@]}" -S "$root" -B "$build" -G Ninja --toolchain "$root/cmake/toolchains/mingw-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release "-DMATRIX_WINDOWS_QT=$qt" "$@" >/dev/null
cmake --build "$build" --parallel

rm -rf "$stage" "$dist"
cmake --install "$build" --prefix "$stage" >/dev/null
mkdir -p "$dist"
cp "$stage/Velmora.dll" "$stage/lib/libVelmora.dll.a" "$stage/lib/Velmora.lib" \
    "$stage/lib/Velmora.def" "$stage/include/velmora.h" "$stage/include/velmora_version.h" \
    "$root/LICENSE" "$dist/"
sed 's/$/\r/' "$root/packaging/windows/library-README.txt" >"$dist/README.txt"

(cd "$build" && cpack -G "ZIP;NSIS" >/dev/null)
mv "$build"/matrix-*-windows-"$arch".zip "$build"/matrix-*-windows-"$arch"-setup.exe "$dist/"
