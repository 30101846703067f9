#!/usr/bin/env bash
# Renders the manual page matrix(1) of the matrix package, in English and in Russian, with man-db as
# a user's `man matrix` would, and checks that each renders without a warning and has its sections:
# what the program does, its window, the input rules, its options, the exit status, the library it
# needs.
# Exits 77, which ctest counts as skipped, when man is missing.
#   check_manpages.sh BUILD_DIR WORK_DIR
set -euo pipefail
# The pages are UTF-8, and col and grep read them as text only in a UTF-8 locale, whatever the
# caller's; C.UTF-8 is on every Debian machine.
export LC_ALL=C.UTF-8
build=$1 work=$2
source "$(dirname "$0")/package_build.sh"
command -v man >/dev/null || { echo "SKIPPED: man is missing; the Debian package man-db provides it"; exit 77; }

rm -rf "$work"
dpkg-deb -x "$(deb_of matrix)" "$work"
manuals=$work/usr/$(install_dir MANDIR)

failures=0
# check_page PAGE NAME-LINE SECTION...
check_page() {
    local page=$1 name=$2
    shift 2
    local warnings text
    warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "FAIL: $page renders with warnings: $warnings"; failures=$((failures + 1)); }
    text=$(MANWIDTH=80 man -E UTF-8 -l "$page" | col -b)
    echo "$text"
    for heading in "$@"; do
        grep -qx "$heading" <<<"$text" || { echo "FAIL: $page has no section $heading"; failures=$((failures + 1)); }
    done
    grep -qxF "       $name" <<<"$text" || { echo "FAIL: $page is not named '$name'"; failures=$((failures + 1)); }
    grep -q 'libVelmora\.so\.1' <<<"$text" || { echo "FAIL: $page does not name libVelmora.so.1"; failures=$((failures + 1)); }
}
check_page "$manuals/man1/matrix.1.gz" "matrix - integer matrix with two array tasks" \
    NAME SYNOPSIS DESCRIPTION 'THE WINDOW' INPUT OPTIONS 'EXIT STATUS' FILES
check_page "$manuals/ru/man1/matrix.1.gz" "matrix - целочисленная матрица и две задачи над массивами" \
    ИМЯ СИНТАКСИС ОПИСАНИЕ ОКНО ВВОД ПАРАМЕТРЫ 'КОД ВЫХОДА' ФАЙЛЫ
[ "$failures" -eq 0 ]
