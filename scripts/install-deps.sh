#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, if any is missing.
# Runs apt-get as root, through sudo otherwise (scripts/as-root.sh).
#   scripts/install-deps.sh               the packages of the program, the tests and the benchmarks
#   scripts/install-deps.sh --program     only those that building and running the program need
#   scripts/install-deps.sh --packages    those and what making its Debian packages adds
#   scripts/install-deps.sh PACKAGE...    these instead; a PACKAGE:i386 adds that architecture
set -euo pipefail

# The compiler, CMake and Qt 6 with its Russian translation, libxcb (the toolkit's own connection
# to an X server, for a paste), and a font with Cyrillic.
program=(
    cmake ninja-build g++
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev qt6-translations-l10n libxcb1-dev
    fonts-liberation2 fontconfig
)
# The Debian packages: Debian's build flags, dpkg-shlibdeps and dpkg-gensymbols, file, with which
# CPack finds the binaries to strip and to look up the libraries of, and Python, which counts the
# packages' Installed-Size.
packaging=(dpkg-dev file python3)
# The test suite, the sanitizer and fuzzing builds, the package checks, the desktop tests under
# Xvfb and weston, the window under DejaVu fonts alone, and the benchmarks. Qt's SVG plugins draw
# the desktop file's icon for the test that compares the window's built-in pictures with it; the
# manual pages are read in a Russian locale made with localedef (locales).
tests=(
    clang libclang-rt-14-dev python3
    libgtest-dev libgmock-dev libbenchmark-dev libqt6svg6
    desktop-file-utils appstream pkg-config binutils lintian devscripts man-db locales
    python3-pyatspi at-spi2-core dbus-daemon xvfb imagemagick python3-xlib xclip
    weston qt6-wayland fonts-dejavu-core
)
case "${1:-}" in
'') packages=("${program[@]}" "${packaging[@]}" "${tests[@]}") ;;
--program) packages=("${program[@]}") ;;
--packages) packages=("${program[@]}" "${packaging[@]}") ;;
*) packages=("$@") ;;
esac

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=("$(dirname "$0")/as-root.sh")
echo "Installing: ${missing[*]}"
if printf '%s\n' "${missing[@]}" | grep -q ':i386$' &&
    ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${as_root[@]}" dpkg --add-architecture i386
fi
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
