#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, if any is missing.
# Runs apt-get as root, through sudo otherwise.
#   scripts/install-deps.sh               the packages of the build and the tests
#   scripts/install-deps.sh PACKAGE...    these instead; a PACKAGE:i386 adds that architecture
set -euo pipefail

packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2 fontconfig
    desktop-file-utils appstream dpkg-dev pkg-config binutils file lintian man-db
    python3-pyatspi at-spi2-core dbus-daemon xvfb xauth imagemagick
)
[ $# -eq 0 ] || packages=("$@")

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
if printf '%s\n' "${missing[@]}" | grep -q ':i386$' &&
    ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${as_root[@]}" dpkg --add-architecture i386
fi
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
