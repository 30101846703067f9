#!/usr/bin/env bash
# Cross-builds the library for 32-bit and 64-bit Windows with mingw-w64, runs its tests under Wine
# and leaves in dist/windows/<arch>/ what a Windows program needs of it: Velmora.dll, the import
# libraries for mingw (libVelmora.dll.a) and MSVC (Velmora.lib), the module-definition file from
# which MSVC's lib makes the latter (Velmora.def) and the headers. Installs the cross compilers,
# Wine, and clang with lld for the test built as MSVC builds, first if they are missing (as root,
# through sudo otherwise). Exits non-zero if any test fails.
#   scripts/build-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

# 32-bit Wine, which runs the 32-bit tests, comes from the i386 architecture.
scripts/install-deps.sh cmake ninja-build googletest g++-mingw-w64-i686 g++-mingw-w64-x86-64 \
    wine wine64 wine32:i386 clang lld llvm

# Wine without a display and without questions: its own prefix, made once; no offer to install
# Mono or Gecko; no log lines but the programs' own.
export WINEPREFIX=$root/build-windows/wineprefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Making the Wine prefix $WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    wine wineboot --init
    wineserver --wait
fi
# One Wine server for all the tests, rather than one started and stopped with each, and Wine's
# own background processes started now: started by a test, they would hold its output open.
wineserver --persistent
trap 'wineserver --kill' EXIT
wine cmd /c exit </dev/null >/dev/null 2>&1

for arch in i686 x86_64; do
    build=$root/build-windows/$arch
    stage=$build/stage
    dist=$root/dist/windows/$arch
    cmake -S "$root" -B "$build" -G Ninja --toolchain "$root/cmake/toolchains/mingw-$arch.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DMATRIX_BUILD_WINDOW=OFF >/dev/null
    cmake --build "$build" --parallel
    ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
    # The reports of the two callers of other makers, for the log.
    wine "$build/bin/foreign_caller.exe"
    wine "$build/bin/msvc_caller.exe"

    rm -rf "$stage" "$dist"
    cmake --install "$build" --prefix "$stage" >/dev/null
    mkdir -p "$dist"
    cp "$stage/bin/Velmora.dll" "$stage/lib/libVelmora.dll.a" "$stage/lib/Velmora.lib" \
        "$stage/lib/Velmora.def" "$stage/include/velmora.h" "$stage/include/velmora_version.h" \
        "$dist/"
done
echo "Windows builds of Velmora in dist/windows: $(cd dist/windows && echo */*)"
