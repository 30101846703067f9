#!/usr/bin/env bash
# Validates the installed desktop entry and AppStream metadata with the desktops' own tools, and
# checks that the entry's Exec and Icon name installed files. Exits 77, which ctest counts as
# skipped, when a tool is missing.
#   validate_desktop.sh TREE BINDIR DATADIR   (TREE: the installed prefix)
set -euo pipefail
tree=$1 bindir=$2 datadir=$3
entry=$tree/$datadir/applications/io.github.velmora.Matrix.desktop

for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream; do
    if ! command -v "${tool%%:*}" >/dev/null; then
        echo "SKIPPED: ${tool%%:*} is missing; the Debian package ${tool#*:} provides it"
        exit 77
    fi
done

# Hints count too: an entry without a main category, say, ends up in a catch-all menu.
report=$(desktop-file-validate "$entry")
[ -z "$report" ] || { echo "$report"; echo "FAIL: desktop-file-validate has remarks"; exit 1; }
# The tree check also finds the desktop entry that the metadata launches.
appstreamcli validate-tree --no-net --strict "$tree"

key() { sed -n "s/^$1=//p" "$entry"; }
command=$(key Exec)
icon=$(key Icon)
[ -x "$tree/$bindir/${command%% *}" ] ||
    { echo "FAIL: Exec=$command is no installed program"; exit 1; }
[ -f "$tree/$datadir/icons/hicolor/scalable/apps/$icon.svg" ] ||
    { echo "FAIL: Icon=$icon is no installed icon"; exit 1; }
