#!/usr/bin/env bash
# Checks the Debian packages made by scripts/build-packages.sh as Debian's library packaging wants
# them: which files go into libvelmora1, libvelmora-dev and matrix; the library package named after
# the SONAME, with a shlibs file and libc's ldconfig trigger instead of maintainer scripts; the
# Depends of each; their fields, copyright file and changelog. Then the three, unpacked together,
# pass check_tree.sh for /usr.
#   check_debs.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
here=$(dirname "$0")
source "$here/package_build.sh"
for tool in dpkg-deb dpkg-parsechangelog readelf; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; install dpkg-dev"; exit 1; }
done

failures=0
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    failures=$((failures + 1))
}

bindir=$(install_dir BINDIR) libdir=$(install_dir LIBDIR) includedir=$(install_dir INCLUDEDIR)
datadir=$(install_dir DATADIR) mandir=$(install_dir MANDIR)
library_package=libvelmora1 dev_package=libvelmora-dev program_package=matrix
packages=($library_package $dev_package $program_package)

# Where each package's files go (besides its share/doc/<package>), as extended regular expressions
# over the paths under /usr.
declare -A places=(
    [$library_package]="^$libdir/libVelmora\.so\.[0-9]"
    [$dev_package]="^($includedir/|$libdir/libVelmora\.so$|$libdir/cmake/Velmora/|$libdir/pkgconfig/velmora\.pc$)"
    [$program_package]="^($bindir/matrix$|$datadir/(applications|icons|metainfo)/|$mandir/(ru/)?man1/matrix\.1\.gz$)"
)
declare -A sections=([$library_package]=libs [$dev_package]=libdevel [$program_package]=math)

rm -rf "$work"
mkdir -p "$work/all"
[ "$(ls "$build"/*.deb | wc -l)" -eq ${#packages[@]} ] ||
    fail "not ${#packages[@]} packages in $build: $(ls "$build"/*.deb)"
version=$(dpkg-deb -f "$(deb_of $program_package)" Version)
architecture=$(dpkg --print-architecture)

for package in "${packages[@]}"; do
    deb=$(deb_of "$package")
    field() { dpkg-deb -f "$deb" "$1"; }
    echo "== $package: $(basename "$deb")"
    dpkg-deb -c "$deb"

    # Files and links, not directories, relative to /usr.
    files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||')
    doc=$datadir/doc/$package
    misplaced=$(grep -Ev -e "${places[$package]}" -e "^$doc/(copyright|changelog\.gz)$" <<<"$files" || true)
    [ -z "$misplaced" ] || fail "$package carries what belongs elsewhere: $(echo $misplaced)"
    for paper in copyright changelog.gz; do
        grep -qx "$doc/$paper" <<<"$files" || fail "$package lacks /usr/$doc/$paper"
    done

    [ "$(field Package)" = "$package" ] || fail "$deb is the package '$(field Package)'"
    [ "$(field Version)" = "$version" ] || fail "$package has the version $(field Version), not $version"
    [ "$(field Architecture)" = "$architecture" ] || fail "$package is for '$(field Architecture)'"
    [ "$(field Section)" = "${sections[$package]}" ] ||
        fail "$package is in the section '$(field Section)', not ${sections[$package]}"
    [ "$(field Priority)" = optional ] || fail "$package has the priority '$(field Priority)'"
    grep -Eqx '[^<>]+ <[^@<> ]+@[^@<> ]+>' <<<"$(field Maintainer)" ||
        fail "$package has the maintainer '$(field Maintainer)', not 'Name <address>'"
    # A synopsis and at least one line of extended description.
    [ "$(field Description | wc -l)" -ge 2 ] || fail "$package has no extended description"
    echo "Depends: $(field Depends)"

    # None has work of its own at install or removal: the loader's cache follows the library
    # through the trigger.
    control=$work/$package.control
    dpkg-deb -e "$deb" "$control"
    for script in preinst postinst prerm postrm; do
        [ ! -e "$control/$script" ] || fail "$package has a $script maintainer script"
    done

    dpkg-deb -x "$deb" "$work/$package"
    papers=$work/$package/usr/$doc
    if [ -f "$papers/copyright" ]; then
        head -1 "$papers/copyright" |
            grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
            fail "the copyright file of $package is not in the machine-readable format"
        grep -qx 'License: Expat' "$papers/copyright" || fail "the copyright file of $package names no licence"
    fi
    if [ -f "$papers/changelog.gz" ]; then
        # gzip -n: no file name and a zero time stamp in the header.
        [ "$(od -An -tx1 -j3 -N5 "$papers/changelog.gz" | tr -d ' ')" = 0000000000 ] ||
            fail "the changelog of $package was compressed with a name or time stamp"
        changelog=$work/$package.changelog
        zcat "$papers/changelog.gz" >"$changelog"
        [ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] ||
            fail "the changelog of $package starts at $(dpkg-parsechangelog -l "$changelog" -S Version), not $version"
    fi
    dpkg-deb -x "$deb" "$work/all"
done

# Dependency names one a line, versions kept: "libvelmora1 (>= 1.0.0)".
depends_of() { dpkg-deb -f "$(deb_of "$1")" Depends | tr ',|' '\n' | sed 's/^ *//'; }
depended() { depends_of "$1" | sed 's/ .*//'; }

# The library: its package is named after the SONAME (libVelmora.so.1 gives libvelmora1), and its
# shlibs file gives that name to whatever dpkg-shlibdeps finds linked against it.
libraries=$(cd "$work/$library_package/usr" && find "$libdir" -type f -name 'libVelmora.so.*')
soname=$(readelf -d "$work/$library_package/usr/$libraries" | sed -n 's/^.*(SONAME).*\[\(.*\)\]$/\1/p')
soversion=${soname##*.so.}
[ "$(tr '[:upper:]' '[:lower:]' <<<"${soname%%.so.*}$soversion")" = "$library_package" ] ||
    fail "the SONAME $soname does not give the package name $library_package"
shlibs=$work/$library_package.control/shlibs
[ -f "$shlibs" ] && [ "$(cat "$shlibs")" = "${soname%%.so.*} $soversion $library_package (>= $version)" ] ||
    fail "the shlibs file of $library_package is not '${soname%%.so.*} $soversion $library_package (>= $version)'"
triggers=$work/$library_package.control/triggers
[ -f "$triggers" ] && grep -qx 'activate-noawait ldconfig' "$triggers" ||
    fail "$library_package does not activate the ldconfig trigger"
depended $library_package | grep -qx libc6 || fail "$library_package does not depend on libc6"

# The development files fit exactly the library of their version.
depends_of $dev_package | grep -qxF "$library_package (= $version)" ||
    fail "$dev_package does not depend on $library_package (= $version)"

# The program's Depends come from dpkg-shlibdeps: the libraries its binary loads, ours through the
# shlibs file above.
for package in libc6 libstdc++6 libqt6widgets6 libxcb1; do
    depended $program_package | grep -qx "$package" || fail "$program_package does not depend on $package"
done
# Nothing it does not load: its icon is built in, so no SVG plugins.
depended $program_package | grep -qx libqt6svg6 && fail "$program_package depends on libqt6svg6"
# Qt's Russian, which it reads, is a dependency of its own.
depended $program_package | grep -qx qt6-translations-l10n ||
    fail "$program_package does not depend on qt6-translations-l10n"
# Qt's Wayland plugin, loaded at run time, is recommended.
[ "$(dpkg-deb -f "$(deb_of $program_package)" Recommends)" = qt6-wayland ] ||
    fail "$program_package does not recommend qt6-wayland alone"
# The font the window is laid out for.
depended $program_package | grep -qx fonts-liberation2 ||
    fail "$program_package does not depend on fonts-liberation2"
depends_of $program_package | grep -qxF "$library_package (>= $version)" ||
    fail "$program_package does not depend on $library_package (>= $version)"

# Together, without their share/doc, the packages install what `cmake --install` does.
rm -r "$work/all/usr/$datadir/doc"
"$here/check_tree.sh" "$work/all" /usr "$bindir" "$libdir" "$includedir" "$datadir" "$mandir" ||
    failures=$((failures + 1))

[ "$failures" -eq 0 ]
