# Sourced by the checks of the Debian packages; $build is the build directory in which
# scripts/build-packages.sh made them.

# An install directory of that build, relative to its prefix /usr, as GNUInstallDirs gave it:
#   install_dir LIBDIR
# GNUInstallDirs leaves a few empty in the cache and then derives them from DATAROOTDIR.
install_dir() {
    local value
    value=$(sed -n "s/^CMAKE_INSTALL_$1:PATH=//p" "$build/CMakeCache.txt")
    case "$1:$value" in
    DATADIR:) install_dir DATAROOTDIR ;;
    MANDIR:) echo "$(install_dir DATAROOTDIR)/man" ;;
    *) echo "$value" ;;
    esac
}

# The one .deb of a package: deb_of PACKAGE
deb_of() {
    local debs=("$build/$1"_*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || {
        echo "FAIL: not one package $1 in $build: ${debs[*]}" >&2
        return 1
    }
    echo "${debs[0]}"
}
