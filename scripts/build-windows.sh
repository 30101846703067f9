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
    qt6-translations-l10n fonts-liberation2 fonts-dejavu-core fonts-wine librsvg2-bin icoutils nsis \
    unzip xvfb xdotool xclip imagemagick

# Wine without a display and without questions: its own prefix, made once; no offer to install
# Mono or Gecko; no log lines but the programs' own. Wine names files and windows in the locale's
# character set, so in none (C, as env -i leaves it) «Матрица.lnk» and the window's title come
# out as question marks: UTF-8, whatever the caller's.
export LC_ALL=C.UTF-8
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

# Builds one architecture, its distribution's files into dist (scripts/package-windows.sh), and
# tests it.
build_and_test() {
    local arch=$1 build=$root/build-windows/$1 dist=$root/dist/windows/$1
    scripts/package-windows.sh "$arch" -DMATRIX_BUILD_TESTS=ON
    # The compiler's run-time DLLs and Qt's, for every program the tests run.
    WINEPATH=$(cat "$build/windows-dll-path.txt")
    export WINEPATH

    # One Wine server for all the tests, rather than one started and stopped with each, and
    # Wine's own background processes started now: started by a test, they would hold its
    # output open.
    wineserver --kill 2>/dev/null || true
    wineserver --persistent
    wine cmd /c exit </dev/null >/dev/null 2>&1
    # Each GoogleTest program is one test here: --verbose puts each case's result in the log, and
    # the reports of the two callers of other makers.
    ctest --test-dir "$build" --verbose --parallel "$(nproc)"
    # Back to a server that ends with its last program, for the window's own display.
    wineserver --kill

    gxx_caller "$arch" "$dist"
    # Its Wine server, started without a display, gone before the window's own starts.
    wineserver --wait

    local package folder
    package=$(basename "$dist"/matrix-*-windows-"$arch".zip .zip)
    folder=$(unpack_zip "$arch" "$dist/$package.zip")
    # The zip's program in its real window, under each font set, and installed: these mostly wait
    # for Wine, each in Wine prefixes and on a display of its own, so they run side by side.
    window() { WINEPATH='' scripts/run-windows-program.sh "$folder/matrix.exe"; }
    fonts() {
        scripts/check-windows-fonts.sh "$build/bin" "$folder" "$build/window-fonts" \
            "$root/build-windows/window-fonts-prefixes"
    }
    installer() { check_installer "$arch" "$dist/$package-setup.exe"; }
    side_by_side "$build/checks" window fonts installer
}

# Runs the functions named at once, the output of each into LOGS/NAME.log; prints the logs one
# after the other, and fails if any of them failed.
#   side_by_side LOGS NAME...
side_by_side() {
    local logs=$1 name failures=0
    shift
    local -A pids=()
    mkdir -p "$logs"
    for name in "$@"; do
        "$name" >"$logs/$name.log" 2>&1 &
        pids[$name]=$!
    done
    for name in "$@"; do
        wait "${pids[$name]}" || failures=$((failures + 1))
        cat "$logs/$name.log"
    done
    [ "$failures" -eq 0 ]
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
    WINEPATH='' tests/wine_test.sh 60 wine "$alone/gxx_caller.exe"
}

# Unpacks the zip, checks that its folder holds every DLL that its files import, bar Windows' own,
# and prints the folder.
unpack_zip() {
    local arch=$1 zip=$2 unpacked=$root/build-windows/$1/unpacked system
    rm -rf "$unpacked"
    mkdir -p "$unpacked"
    unzip -q "$zip" -d "$unpacked"
    system=$WINEPREFIX/drive_c/windows/system32
    [ "$arch" = x86_64 ] || system=$WINEPREFIX/drive_c/windows/syswow64
    cmake -DFOLDER="$unpacked/$(basename "$zip" .zip)" -DSYSTEM="$system" \
        -DMATRIX_OBJDUMP="$arch-w64-mingw32-objdump" -P "$root/app/windows/check_dlls.cmake" >&2
    echo "$unpacked/$(basename "$zip" .zip)"
}

# The installer in a fresh Wine prefix, silently, as a user or a deployment tool runs it:
#   installed: the program, the Start-menu folder «Матрица» with the program and its uninstaller,
#     the uninstaller registered in the registry view of the program's architecture only; the
#     installed program runs;
#   uninstalled while the program runs: refused with exit code 2, nothing removed or unregistered;
#   uninstalled: nothing of it left, no registry entry;
#   installed into a folder of one's own (a Cyrillic name with a space), then again without /D: the
#     second goes into that folder, replacing what was there; uninstalled: nothing left anywhere.
check_installer() {
    local arch=$1 installer=$2 program_files=Program\ Files
    [ "$arch" = x86_64 ] || program_files="Program Files (x86)"
    (
        export WINEPREFIX=$root/build-windows/$arch/install-prefix WINEPATH='' LC_ALL=C.UTF-8
        rm -rf "$WINEPREFIX"
        new_prefix >/dev/null
        local drive=$WINEPREFIX/drive_c
        local default_folder="$drive/$program_files/Matrix"
        local own_folder=$drive/Программы/Матрица\ тест own_folder_windows='C:\Программы\Матрица тест'
        local menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Матрица"
        fail() { echo "FAIL $*" && exit 1; }
        # Wine quotes an argument that holds a space; NSIS takes /D= and _?= only unquoted.
        run_as_typed() {
            local words
            read -ra words <<<"$2"
            wine "$1" "${words[@]}"
        }
        # Whether the registry, as Wine keeps it once its server has written it out, has a line
        # with this text.
        in_registry() {
            wineserver --wait
            grep -qF -e "$1" "$WINEPREFIX/system.reg"
        }
        local entry='\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Matrix]'
        local own_view='[Software' other_view='[Software\\Wow6432Node'
        [ "$arch" = x86_64 ] || { own_view='[Software\\Wow6432Node' && other_view='[Software'; }
        # After the uninstaller's copy has ended.
        nothing_left() {
            local folder=$1
            wineserver --wait
            [ ! -e "$folder" ] || fail "left after uninstalling: $(ls "$folder")"
            [ ! -e "$default_folder" ] || fail "left in $default_folder: $(ls "$default_folder")"
            [ ! -e "$menu" ] || fail "the Start-menu folder is left"
            if in_registry "$entry" || in_registry 'Matrix developers'; then
                fail "registry entries are left"
            fi
        }

        wine "$installer" /S || fail "the installer failed: $?"
        [ -f "$default_folder/matrix.exe" ] || fail "nothing installed in $default_folder"
        for entry_name in Матрица "Удалить Матрицу"; do
            [ -f "$menu/$entry_name.lnk" ] || fail "no «$entry_name» in the Start menu"
        done
        in_registry "$own_view$entry" || fail "no uninstaller registered in the $arch registry view"
        ! in_registry "$other_view$entry" || fail "registered in the other registry view"
        echo "ok   installed silently: $default_folder, «Матрица» and «Удалить Матрицу» in the" \
            "Start menu, the uninstaller registered in the $arch registry view"
        scripts/run-windows-program.sh "$default_folder/matrix.exe"

        # Running, the program holds its files: the uninstaller must leave everything. Run in place
        # (_?=), so that its exit code is its own: started otherwise, it runs a copy of itself from
        # the temporary folder and exits at once.
        local before program
        before=$(cd "$default_folder" && find . | sort)
        wine "$default_folder/matrix.exe" >/dev/null 2>&1 &
        program=$!
        for _ in $(seq 300); do
            grep -qs Qt6Widgets.dll "/proc/$program/maps" && break
            sleep 0.1
        done
        local code=0
        run_as_typed "$default_folder/Uninstall.exe" "/S _?=C:\\$program_files\\Matrix" || code=$?
        [ "$code" = 2 ] || fail "uninstalling while the program runs exited with $code, not 2"
        kill "$program"
        wait "$program" || true
        [ "$(cd "$default_folder" && find . | sort)" = "$before" ] ||
            fail "uninstalling while the program runs removed files"
        in_registry "$own_view$entry" || fail "uninstalling while it runs unregistered it"
        [ -f "$menu/Матрица.lnk" ] || fail "uninstalling while it runs removed its Start-menu entry"
        echo "ok   uninstalling while the program runs: exit code 2, nothing removed"
        wine "$default_folder/Uninstall.exe" /S
        nothing_left "$default_folder"
        echo "ok   uninstalled silently, nothing of it left"

        run_as_typed "$installer" "/S /D=$own_folder_windows" || fail "the installer failed: $?"
        [ -f "$own_folder/matrix.exe" ] || fail "nothing installed in $own_folder"
        # The upgrade removes the installed files first: the program is a new file, not the old
        # one overwritten. A second link keeps the old one's inode from being reused.
        ln "$own_folder/matrix.exe" "$WINEPREFIX/first-matrix.exe"
        wine "$installer" /S || fail "installing again failed: $?"
        [ ! -e "$default_folder" ] || fail "installing again went to $default_folder, not $own_folder"
        [ ! "$own_folder/matrix.exe" -ef "$WINEPREFIX/first-matrix.exe" ] ||
            fail "installing again did not uninstall what was there"
        wineserver --wait
        [ "$(grep -cF "$entry" "$WINEPREFIX/system.reg")" = 1 ] || fail "not one uninstaller registered"
        echo "ok   installed into $own_folder_windows, then again without /D: into the same folder"
        wine "$own_folder/Uninstall.exe" /S
        nothing_left "$own_folder"
        echo "ok   uninstalled from $own_folder_windows, nothing of it left"
    )
}

for arch in i686 x86_64; do
    build_and_test "$arch"
done
echo "Windows builds in dist/windows: $(cd dist/windows && echo */*)"
