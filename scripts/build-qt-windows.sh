#!/usr/bin/env bash
# Builds Qt for Windows (i686 or x86_64) with mingw-w64 from Debian's own source of the host's Qt,
# of exactly the host's version, and installs it into a cache outside the checkout:
#   ${XDG_CACHE_HOME:-~/.cache}/matrix/qt-<version>-<arch>-<hash of the configure options>
# A complete Qt there is reused and nothing is built; while another process builds the same Qt,
# this one waits for it. The last line printed is the Qt's prefix; the build's own output goes to a
# log beside its build tree. With --prepare it only installs what the build needs and fetches the
# source, so that the build itself runs no apt-get.
#   scripts/build-qt-windows.sh ARCH [--prepare]
# Runs apt-get as root (through sudo otherwise) to add, once, a deb-src entry for the Debian source
# that the installed Qt came from, in a file of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
arch=${1:?"usage: $0 i686|x86_64"}
case $arch in i686 | x86_64) ;; *) echo "unknown architecture: $arch" >&2 && exit 2 ;; esac
prepare=false
case ${2:-} in --prepare) prepare=true ;; '') ;; *) echo "unknown option: $2" >&2 && exit 2 ;; esac
triplet=$arch-w64-mingw32

scripts/install-deps.sh cmake ninja-build dpkg-dev python3 qt6-base-dev qt6-base-dev-tools \
    "g++-mingw-w64-${arch//_/-}" >&2
as_root=(scripts/as-root.sh)

# The host's tools (moc, rcc, uic) build the target's Qt, so both must be of one version: the
# source's, which a binary-only rebuild (+b1) of the installed package shares.
source_package=$(dpkg-query -W -f='${source:Package}' qt6-base-dev)
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
host_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake

# What Qt is: the modules the program and its tests use, the windows and offscreen platforms and
# the styles plugin; its own copies of the third-party code, since the target has no system ones.
# tabletevent is off because Debian's source lacks src/3rdparty/wintab. The opengl feature stays
# on (OpenGL is loaded at run time on Windows), since the windows platform does not build without
# it. A change to Qt's build files (scripts/qt-for-windows.patch) leaves out what nothing here
# uses and no option leaves out: the OpenGL and OpenGL Widgets modules, the minimal platform, and
# the framebuffer and device discovery helpers of the Linux platforms. It also builds the windows
# platform, as Qt's modules are built, on precompiled Qt Core and Qt Gui headers, which its 52
# sources would otherwise each parse anew: 40 % less work for it. Built for size rather than speed
# (optimize_size): DLLs 10-20 % smaller, and a build with a tenth less work.
# No HarfBuzz, whose sources are a ninth of the build: the program's texts, Russian and digits,
# need no shaping, and without it Qt sets each character's glyph at the font's advance for it (so
# with no kerning pairs).
# Of Qt Gui and Qt Widgets, what neither the program (labels, line edits, push buttons, a table
# view with its headers and scroll bars, context menus, message boxes, the clipboard, drag and
# drop, accessibility, PNG pictures, the windows and Windows Vista styles) nor its tests use is
# left out, so that a cold build on two CPUs stays well within CI's time: the image format
# plugins, PDF, ODF and Markdown, movies, the tray icon, undo stacks, style sheets, and the
# widgets and dialogs of other programs. What Qt's own sources need whatever is left out stays:
# menu bars, main windows, tool bars, tab bars, the file system model, text edits and input
# dialogs with what they are made of, and Direct2D, without which the windows platform lacks the
# DirectWrite font database it links; but not Direct2D 1.1, which only the direct2d platform (a
# second build of the windows platform's sources, which nothing here loads) needs.
toolchain=cmake/toolchains/mingw-$arch.cmake
options=(
    -GNinja
    -DCMAKE_TOOLCHAIN_FILE="$root/$toolchain"
    -DCMAKE_BUILD_TYPE=Release
    -DFEATURE_optimize_size=ON
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR="$host_cmake"
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_EXAMPLES=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_harfbuzz=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_pdf=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_movie=OFF
    -DFEATURE_systemtrayicon=OFF
    -DFEATURE_undocommand=OFF
    -DFEATURE_graphicsview=OFF
    -DFEATURE_mdiarea=OFF
    -DFEATURE_dockwidget=OFF
    -DFEATURE_toolbox=OFF
    -DFEATURE_calendarwidget=OFF
    -DFEATURE_datetimeedit=OFF
    -DFEATURE_colordialog=OFF
    -DFEATURE_filedialog=OFF
    -DFEATURE_fontdialog=OFF
    -DFEATURE_fontcombobox=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_progressdialog=OFF
    -DFEATURE_errormessage=OFF
    -DFEATURE_textbrowser=OFF
    -DFEATURE_treewidget=OFF
    -DFEATURE_listwidget=OFF
    -DFEATURE_tablewidget=OFF
    -DFEATURE_columnview=OFF
    -DFEATURE_undoview=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_lcdnumber=OFF
    -DFEATURE_dial=OFF
    -DFEATURE_splashscreen=OFF
    -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_datawidgetmapper=OFF
    -DFEATURE_commandlinkbutton=OFF
    -DFEATURE_style_stylesheet=OFF
    -DFEATURE_splitter=OFF
    -DFEATURE_direct2d1_1=OFF
)
patch=scripts/qt-for-windows.patch
# The toolchain's text, the compiler's version and the change to the source count as options, the
# checkout's place does not.
hash=$(printf '%s\n' "$version" "${options[@]//$root/}" "$("$triplet-g++-posix" --version | head -1)" |
    cat - "$toolchain" cmake/toolchains/mingw.cmake "$patch" | sha256sum | cut -c1-12)
# A bare environment (env -i, cron) may set no HOME: the account's own then.
home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
cache=${XDG_CACHE_HOME:-$home/.cache}/matrix
prefix=$cache/qt-$version-$arch-$hash
complete=$prefix/.complete

# One build of a Qt at a time: another caller waits for it, then finds it complete.
mkdir -p "$cache"
exec {lock}>"$prefix.lock"
if ! flock --nonblock "$lock"; then
    echo "Qt $version for Windows $arch is being built by another process: waiting for it" >&2
    waited=$SECONDS
    flock "$lock"
    echo "Waited $((SECONDS - waited)) s for Qt $version for Windows $arch" >&2
fi
if [ -f "$complete" ]; then
    echo "Qt $version for Windows $arch, built before: $prefix" >&2
    echo "$prefix"
    exit 0
fi

# Debian's source of exactly that version, from the archive the installed Qt came from: the entry
# with the same address, suite and keyring as that archive's own, as deb-src. apt checks the
# source files against the archive's signed index.
work=$root/build-windows/qt
source_dir=$work/source-$version
# Unpacked, and changed by this patch.
unpacked=$source_dir/.unpacked-$(sha256sum "$patch" | cut -c1-12)
mkdir -p "$work"
if [ ! -f "$unpacked" ]; then
    if ! apt-cache showsrc "$source_package=$version" 2>/dev/null | grep -q '^Package:'; then
        entry=/etc/apt/sources.list.d/matrix-$source_package-source.sources
        # The archive is found by the installed binary version, which is what apt's policy lists.
        python3 - qt6-base-dev "$(dpkg-query -W -f='${Version}' qt6-base-dev)" \
            "$(apt-cache policy qt6-base-dev)" >"$work.entry" <<'EOF'
import glob, re, sys

package, version, policy = sys.argv[1:]
# The archive lines under the installed version: "500 http://host/path suite/component arch Packages".
origins, in_version = [], False
for line in policy.splitlines():
    if re.match(r"\s*(\*\*\* )?\S+ \d+$", line):
        in_version = line.split()[-2] == version
    elif in_version:
        m = re.match(r"\s+\d+ (\S+) (\S+)/(\S+) \S+ Packages$", line)
        if m:
            origins.append(m.groups())
if not origins:
    sys.exit(f"no archive in the configured sources offers {package} {version}")

def configured():
    """Each configured deb entry as (uris, suites, components, signed-by)."""
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        for stanza in re.split(r"\n\s*\n", open(path).read()):
            fields, key = {}, None
            for line in stanza.splitlines():
                if line.startswith("#"):
                    continue
                if line[:1].isspace() and key:
                    fields[key] += "\n" + line.strip()
                elif ":" in line:
                    key, value = line.split(":", 1)
                    key = key.strip().lower()
                    fields[key] = value.strip()
            if "deb" in fields.get("types", "").split() and fields.get("enabled", "yes") != "no":
                yield (fields.get("uris", "").split(), fields.get("suites", "").split(),
                       fields.get("components", "").split(), fields.get("signed-by"))
    for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
        try:
            lines = open(path).read().splitlines()
        except FileNotFoundError:
            continue
        for line in lines:
            m = re.match(r"\s*deb\s+(?:\[([^]]*)\]\s+)?(\S+)\s+(\S+)\s*(.*)", line.split("#")[0])
            if m:
                options = dict(o.split("=", 1) for o in (m[1] or "").split() if "=" in o)
                yield [m[2]], [m[3]], m[4].split(), options.get("signed-by")

for uri, suite, component in origins:
    for uris, suites, components, signed_by in configured():
        if uri.rstrip("/") in (u.rstrip("/") for u in uris) and suite in suites:
            print("Types: deb-src")
            print("URIs:", uri)
            print("Suites:", suite)
            print("Components:", component)
            if signed_by:
                print("Signed-By:", signed_by.replace("\n", "\n "))
            sys.exit(0)
sys.exit(f"no configured deb entry matches {origins[0][0]} {origins[0][1]}")
EOF
        echo "Adding the source entry $entry:" >&2
        cat "$work.entry" >&2
        "${as_root[@]}" install -m 644 "$work.entry" "$entry"
        rm "$work.entry"
        "${as_root[@]}" apt-get update -q >&2
    fi
    rm -rf "$source_dir"
    mkdir -p "$source_dir"
    (cd "$source_dir" && apt-get source -q "$source_package=$version" >&2)
    patch --quiet --strip 1 --directory "$(find "$source_dir" -mindepth 1 -maxdepth 1 -type d)" <"$patch"
    touch "$unpacked"
fi
[ "$prepare" = false ] || exit 0
qt_source=$(find "$source_dir" -mindepth 1 -maxdepth 1 -type d -name "$source_package-*")
dsc=$(find "$source_dir" -maxdepth 1 -name '*.dsc')

# The time stamps of its DLLs are those of the Debian source's last changelog entry, as the same
# source's every build makes them.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$qt_source/debian/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH
build=$work/build-$arch
log=$work/build-$arch.log
echo "Building Qt $version for Windows $arch into $prefix (log: $log)" >&2
rm -rf "$build" "$prefix"
start=$SECONDS
if ! {
    cmake -S "$qt_source" -B "$build" "${options[@]}" -DCMAKE_INSTALL_PREFIX="$prefix" &&
        cmake --build "$build" --parallel "$(nproc)" &&
        cmake --install "$build"
} >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "The Qt build failed; its log: $log" >&2
    exit 1
fi

# The licences Qt is under, and which source, built how, it is: what a program shipping these
# DLLs gives its users with them.
mkdir -p "$prefix/licenses"
cp "$qt_source"/LICENSES/LGPL-3.0-only.txt "$qt_source"/LICENSES/GPL-2.0-only.txt \
    "$qt_source"/LICENSES/GPL-3.0-only.txt "$prefix/licenses/"
cp "$qt_source/debian/copyright" "$prefix/licenses/debian-copyright.txt"
{
    echo "Qt $version for Windows ($arch), built with mingw-w64 from Debian's source package"
    echo "$source_package $version, whose files are:"
    echo
    sed -n '/^Checksums-Sha256:/,/^[^ ]/p' "$dsc" | sed '1d;/^[^ ]/d'
    echo
    echo "Get it with \"apt-get source $source_package=$version\" on Debian, or from"
    echo "https://snapshot.debian.org/package/$source_package/$version/."
    echo "Unpacked by dpkg-source (so with Debian's patches), it was changed by this patch, which"
    echo "leaves out of the build what no option does, and builds the windows platform on precompiled"
    echo "headers:"
    echo
    sed 's/^/    /' "$patch"
    echo
    echo "then configured with these CMake options, built and installed:"
    echo
    printf '    %s\n' "${options[@]//$root\//}"
    echo
    echo "The toolchain files named there:"
    echo
    sed 's/^/    /' "$toolchain" cmake/toolchains/mingw.cmake
} >"$prefix/licenses/SOURCE.txt"
rm -rf "$build"
touch "$complete"
echo "Qt $version for Windows $arch built in $((SECONDS - start)) s: $prefix" >&2
echo "$prefix"
