#!/usr/bin/env bash
# Cross-builds the whole program for 32-bit (i686) and 64-bit (x86_64) Windows with mingw-w64, on
# Qt built here from Debian's own source (scripts/build-qt-windows.sh, cached outside the
# checkout), tests it under Wine and leaves in dist/windows/<arch>/:
#   matrix-<version>-windows-<arch>.zip        the program's portable folder
#   matrix-<version>-windows-<arch>-setup.exe  its installer
#   Velmora.dll, libVelmora.dll.a, Velmora.lib, Velmora.def, velmora.h, velmora_version.h,
#   README.txt, LICENSE                        the library for Windows programs of one's own
# The tests, for each architecture: the library's, the toolkit's and the program's suites under
# Wine on Qt's offscreen platform; the callers of the DLL of other makers; the zip's folder checked
# for every DLL its files import; the zip's program run in its real window on a virtual display;
# its window under three font sets at 96 and 144 dpi, captions whole and controls apart
# (scripts/check-windows-fonts.sh; screenshots in build-windows/<arch>/window-fonts); the
# installer installed silently into a fresh Wine prefix, the installed program run, and
# uninstalled silently, leaving nothing. Installs the packages it needs first if any is missing
# (as root, through sudo otherwise). Exits non-zero if anything fails.
#   scripts/build-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

# 32-bit Wine, which runs the 32-bit programs, comes from the i386 architecture.
scripts/install-deps.sh cmake ninja-build googletest g++-mingw-w64-i686 g++-mingw-w64-x86-64 \
    wine wine64 wine32:i386 clang lld llvm dpkg-dev python3 qt6-base-dev qt6-base-dev-tools \
    fonts-liberation2 fonts-dejavu-core fonts-wine librsvg2-bin icoutils nsis unzip xvfb xauth \
    xdotool xclip imagemagick

# Qt for both architectures first: the long part when not cached.
declare -A qt
for arch in i686 x86_64; do
    qt[$arch]=$(scripts/build-qt-windows.sh "$arch")
done

# Wine without a display and without questions: its own prefix, made once; no offer to install
# Mono or Gecko; no log lines but the programs' own.
export WINEPREFIX=$root/build-windows/wineprefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
new_prefix() {
    echo "Making the Wine prefix $WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    wine wineboot --init
    wineserver --wait
}
[ -f "$WINEPREFIX/system.reg" ] || new_prefix
trap 'wineserver --kill 2>/dev/null || true' EXIT

# Builds and tests one architecture; the distribution's files go to dist.
build_and_test() {
    local arch=$1 build=$root/build-windows/$1
    local stage=$build/stage dist=$root/dist/windows/$1
    cmake -S "$root" -B "$build" -G Ninja --toolchain "$root/cmake/toolchains/mingw-$arch.cmake" \
        -DCMAKE_BUILD_TYPE=Release "-DMATRIX_WINDOWS_QT=${qt[$arch]}" >/dev/null
    cmake --build "$build" --parallel
    # The compiler's run-time DLLs and Qt's, for every program the tests run.
    WINEPATH=$(cat "$build/windows-dll-path.txt")
    export WINEPATH

    # One Wine server for all the tests, rather than one started and stopped with each, and
    # Wine's own background processes started now: started by a test, they would hold its
    # output open.
    wineserver --kill 2>/dev/null || true
    wineserver --persistent
    wine cmd /c exit </dev/null >/dev/null 2>&1
    ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
    # The reports of the two callers of other makers, for the log.
    wine "$build/bin/foreign_caller.exe"
    wine "$build/bin/msvc_caller.exe"
    # Back to a server that ends with its last program, for the window's own display.
    wineserver --kill

    rm -rf "$stage" "$dist"
    cmake --install "$build" --prefix "$stage" >/dev/null
    mkdir -p "$dist"
    cp "$stage/Velmora.dll" "$stage/lib/libVelmora.dll.a" "$stage/lib/Velmora.lib" \
        "$stage/lib/Velmora.def" "$stage/include/velmora.h" "$stage/include/velmora_version.h" \
        "$root/LICENSE" "$dist/"
    sed 's/$/\r/' "$root/packaging/windows/library-README.txt" >"$dist/README.txt"
    gxx_caller "$arch" "$dist"

    (cd "$build" && cpack -G "ZIP;NSIS" >/dev/null)
    local package
    package=$(basename "$build"/matrix-*-windows-"$arch".zip .zip)
    mv "$build/$package.zip" "$build/$package-setup.exe" "$dist/"
    check_zip "$arch" "$dist/$package.zip"
    check_installer "$arch" "$dist/$package-setup.exe"
}

# A C++ program built as docs/windows-dll.md tells, with the compiler's run-time linked in, runs
# with nothing but Velmora.dll beside it.
gxx_caller() {
    local arch=$1 dist=$2 alone=$root/build-windows/$1/gxx-caller
    rm -rf "$alone"
    mkdir -p "$alone"
    cp "$dist/Velmora.dll" "$alone/"
    "$arch-w64-mingw32-g++" -static-libstdc++ -static-libgcc -I "$dist" \
        -o "$alone/gxx_caller.exe" tests/velmora/gxx_caller.cpp -L "$dist" -lVelmora
    WINEPATH= wine "$alone/gxx_caller.exe"
}

# The zip's folder holds every DLL that its files import, bar Windows' own, and its program runs.
check_zip() {
    local arch=$1 zip=$2 unpacked=$root/build-windows/$1/unpacked system
    rm -rf "$unpacked"
    mkdir -p "$unpacked"
    unzip -q "$zip" -d "$unpacked"
    system=$WINEPREFIX/drive_c/windows/system32
    [ "$arch" = x86_64 ] || system=$WINEPREFIX/drive_c/windows/syswow64
    cmake -DFOLDER="$unpacked/$(basename "$zip" .zip)" -DSYSTEM="$system" \
        -DMATRIX_OBJDUMP="$arch-w64-mingw32-objdump" -P "$root/app/windows/check_dlls.cmake"
    WINEPATH= scripts/run-windows-program.sh "$unpacked/$(basename "$zip" .zip)/matrix.exe"
    # Its window under each font set and at 96 and 144 dpi, the window's font suite with it.
    scripts/check-windows-fonts.sh "$root/build-windows/$arch/bin" \
        "$unpacked/$(basename "$zip" .zip)" "$root/build-windows/$arch/window-fonts"
}

# Installed silently into a fresh Wine prefix: the program, its Start-menu entry and its
# uninstaller registered with Windows; the installed program runs; uninstalled silently, nothing
# of it is left.
check_installer() {
    local arch=$1 installer=$2 program_files=Program\ Files
    [ "$arch" = x86_64 ] || program_files="Program Files (x86)"
    (
        export WINEPREFIX=$root/build-windows/$arch/install-prefix WINEPATH=
        rm -rf "$WINEPREFIX"
        new_prefix >/dev/null
        local drive=$WINEPREFIX/drive_c
        local folder="$drive/$program_files/Matrix"
        local menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Matrix"
        local key='Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Matrix\]'
        wine "$installer" /S
        wineserver --wait
        [ -f "$folder/matrix.exe" ] || { echo "FAIL nothing installed in $folder" && exit 1; }
        [ -f "$menu/Матрица.lnk" ] || { echo "FAIL no Start-menu entry «Матрица»" && exit 1; }
        grep -q "$key" "$WINEPREFIX/system.reg" ||
            { echo "FAIL no uninstaller registered" && exit 1; }
        echo "ok   installed silently: $folder, the Start-menu entry «Матрица», the uninstaller"
        scripts/run-windows-program.sh "$folder/matrix.exe"
        wine "$folder/Uninstall.exe" /S
        wineserver --wait
        [ ! -e "$folder" ] || { echo "FAIL left after uninstalling: $(ls "$folder")" && exit 1; }
        [ ! -e "$menu" ] || { echo "FAIL the Start-menu folder is left" && exit 1; }
        ! grep -q -e "$key" -e 'Matrix developers' "$WINEPREFIX/system.reg" ||
            { echo "FAIL registry keys are left" && exit 1; }
        echo "ok   uninstalled silently, nothing of it left"
    )
}

for arch in i686 x86_64; do
    build_and_test "$arch"
done
echo "Windows builds in dist/windows: $(cd dist/windows && echo */*)"
