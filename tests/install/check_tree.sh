#!/usr/bin/env bash
# Checks an installed tree as its users meet it: exactly the expected files and no others, the
# library's links, the program's run path and needed library, where the loader then takes the
# library from, and where velmora.pc points.
#   check_tree.sh ROOT PREFIX BINDIR LIBDIR INCLUDEDIR DATADIR MANDIR
# ROOT holds the tree (a DESTDIR, or the unpacked packages), PREFIX is the prefix it was installed
# for, and the directories are relative to PREFIX, as GNUInstallDirs gives them. The library's
# version comes in VELMORA_VERSION.
set -euo pipefail
root=$1 prefix=$2 bindir=$3 libdir=$4 includedir=$5 datadir=$6 mandir=$7
version=${VELMORA_VERSION:?the library version, such as 1.1.0}
tree=$root$prefix
app_id=io.github.velmora.Matrix
program=$tree/$bindir/matrix
library=$tree/$libdir/libVelmora.so.$version

failures=0
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    failures=$((failures + 1))
}

# The per-configuration part of the CMake package is named after the build type.
expected=$(sed "s|^|${prefix#/}/|" <<EOF_FILES | sort
$bindir/matrix
$includedir/velmora.h
$includedir/velmora_version.h
$libdir/libVelmora.so
$libdir/libVelmora.so.1
$libdir/libVelmora.so.$version
$libdir/cmake/Velmora/VelmoraConfig.cmake
$libdir/cmake/Velmora/VelmoraConfigVersion.cmake
$libdir/cmake/Velmora/VelmoraTargets.cmake
$libdir/cmake/Velmora/VelmoraTargets-CONFIG.cmake
$libdir/pkgconfig/velmora.pc
$datadir/applications/$app_id.desktop
$datadir/icons/hicolor/scalable/apps/$app_id.svg
$datadir/metainfo/$app_id.metainfo.xml
$mandir/man1/matrix.1.gz
$mandir/ru/man1/matrix.1.gz
EOF_FILES
)
actual=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' |
    sed 's|VelmoraTargets-[a-z]*\.cmake$|VelmoraTargets-CONFIG.cmake|' | sort)
[ "$actual" = "$expected" ] ||
    fail "installed files (>) differ from the expected (<):" \
        "$(diff <(echo "$expected") <(echo "$actual") | grep '^[<>]')"

for link in libVelmora.so:libVelmora.so.1 libVelmora.so.1:libVelmora.so.$version; do
    name=${link%%:*} target=${link#*:}
    [ "$(readlink "$tree/$libdir/$name" || true)" = "$target" ] ||
        fail "$libdir/$name is not a link to $target"
done

# The values of one kind of entry in a file's dynamic section, one a line.
dynamic() { readelf -d "$1" | sed -n "s/^.*($2).*\[\(.*\)\]$/\1/p"; }

[ "$(dynamic "$library" SONAME)" = libVelmora.so.1 ] ||
    fail "the SONAME of $library is '$(dynamic "$library" SONAME)', not libVelmora.so.1"
dynamic "$program" NEEDED | grep -qx libVelmora.so.1 ||
    fail "$program does not name libVelmora.so.1 as needed"
# Under /usr the library is in the loader's own search path and Debian wants no run path; elsewhere
# the program finds the library through one relative to itself.
if [ "$prefix" = /usr ]; then
    # The directories ldconfig puts in the loader's cache, one a line, symbolic links resolved
    # (with a merged /usr it names /lib/... for /usr/lib/...).
    searched=$(ldconfig -v -N -X 2>/dev/null | sed -n 's|^\(/[^:]*\):.*|\1|p' | xargs realpath -m)
    grep -qx "$(realpath -m "$prefix/$libdir")" <<<"$searched" ||
        fail "$prefix/$libdir is not among the loader's directories: $(echo $searched)"
    [ -z "$(dynamic "$program" 'RPATH\|RUNPATH')" ] ||
        fail "$program has the run path '$(dynamic "$program" 'RPATH\|RUNPATH')' under /usr"
else
    runpath="\$ORIGIN/$(realpath -m --relative-to="$tree/$bindir" "$tree/$libdir")"
    [ "$(dynamic "$program" RUNPATH)" = "$runpath" ] ||
        fail "the run path of $program is '$(dynamic "$program" RUNPATH)', not '$runpath'"

    # Tracing only lists what the loader would map; nothing of the program runs.
    loaded=$(env -u LD_LIBRARY_PATH LD_TRACE_LOADED_OBJECTS=1 "$program" |
        sed -n 's/^\s*libVelmora\.so\.1 => \(.*\) (0x[0-9a-f]*)$/\1/p')
    [ "$(realpath -m "${loaded:-none}")" = "$(realpath -m "$library")" ] ||
        fail "the loader takes libVelmora.so.1 from '${loaded:-nowhere}', not from $tree/$libdir"
fi

pc_variable() { PKG_CONFIG_LIBDIR=$tree/$libdir/pkgconfig pkg-config --variable="$1" velmora; }
[ -f "$root$(pc_variable includedir)/velmora.h" ] ||
    fail "velmora.pc gives includedir '$(pc_variable includedir)', which holds no velmora.h"
[ -L "$root$(pc_variable libdir)/libVelmora.so" ] ||
    fail "velmora.pc gives libdir '$(pc_variable libdir)', which holds no libVelmora.so"
pc_version=$(PKG_CONFIG_LIBDIR=$tree/$libdir/pkgconfig pkg-config --modversion velmora)
[ "$pc_version" = "$version" ] || fail "velmora.pc gives version '$pc_version', not $version"

[ "$failures" -eq 0 ]
