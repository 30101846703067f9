#!/usr/bin/env bash
# Reads the manual page matrix(1) of the matrix package, English and Russian, with man-db as a
# user's `man matrix` finds it in its man hierarchy, in every kind of locale a user may have: none
# at all, C, C.UTF-8 and ru_RU.UTF-8. Each must render without a word on standard error (troff's
# warnings among them) and with every name: in Cyrillic where the locale is UTF-8, in Latin letters
# where it is not. The pages in UTF-8 must also have their sections: what the program does, its
# window, the input rules, its options, the exit status, the library it needs. Then man-db's cache
# of formatted pages, which every locale shares: whichever locale formats a page first, the others
# still see every name.
# Exits 77, which ctest counts as skipped, when man or the locale sources (locales) are missing.
#   check_manpages.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
source "$(dirname "$0")/package_build.sh"
command -v man >/dev/null || { echo "SKIPPED: man is missing; the Debian package man-db provides it"; exit 77; }
[ -d /usr/share/i18n/locales ] ||
    { echo "SKIPPED: no locale sources for ru_RU.UTF-8; the Debian package locales provides them"; exit 77; }

rm -rf "$work"
dpkg-deb -x "$(deb_of matrix)" "$work"
manuals=$work/usr/$(install_dir MANDIR)
# The Russian locale, made here: a fresh machine has none but C and C.UTF-8.
locales=$work/locales
mkdir -p "$locales"
localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# man as a user runs it, with no variable of the caller's but PATH and the locale given:
#   as_user LOCALE COMMAND...   (LOCALE: none, or a value of LANG)
as_user() {
    local locale=$1
    shift
    local environment=(PATH="$PATH" MANPATH="$manuals" LOCPATH="$locales" MANWIDTH=80)
    [ "$locale" = none ] || environment+=(LANG="$locale")
    env -i "${environment[@]}" "$@"
}

# What each page says of itself and of the window, in Cyrillic and in the Latin letters that stand
# for it where the locale has no Cyrillic.
declare -A name=(
    [en]="matrix - integer matrix with two array tasks"
    [en-latin]="matrix - integer matrix with two array tasks"
    [ru]="matrix - целочисленная матрица и две задачи над массивами"
    [ru-latin]="matrix - czelochislennaya matricza i dve zadachi nad massivami"
)
declare -A window_title=([cyrillic]="«ЛР №6. Применение DLL.»" [latin]="<<LR No6. Primenenie DLL.>>")
letters_of() { if [[ $1 == *UTF-8 ]]; then echo cyrillic; else echo latin; fi; }

# check_rendering WHAT PAGE LETTERS TEXT: the page (en or ru) as shown, in cyrillic or latin.
check_rendering() {
    local what=$1 page=$2 letters=$3 text=$4 key=$2
    [ "$letters" = cyrillic ] || key=$page-latin
    grep -qxF "       ${name[$key]}" <<<"$text" || fail "[$what] the page is not named '${name[$key]}'"
    # Filled and adjusted text may break the title or widen its spaces.
    tr -s ' \n' '  ' <<<"$text" | grep -qF "${window_title[$letters]}" ||
        fail "[$what] the page does not show the window's title as ${window_title[$letters]}"
    grep -q 'libVelmora\.so\.1' <<<"$text" || fail "[$what] the page does not name libVelmora.so.1"
    local headings=()
    case $page:$letters in
    en:*) headings=(NAME SYNOPSIS DESCRIPTION 'THE WINDOW' INPUT OPTIONS 'EXIT STATUS' FILES) ;;
    ru:cyrillic) headings=(ИМЯ СИНТАКСИС ОПИСАНИЕ ОКНО ВВОД ПАРАМЕТРЫ 'КОД ВЫХОДА' ФАЙЛЫ) ;;
    esac
    for heading in "${headings[@]}"; do
        grep -qx "$heading" <<<"$text" || fail "[$what] the page has no section $heading"
    done
}

# check_page LOCALE PAGE [man OPTIONS...]: the page as man shows it in the locale, to a pipe.
check_page() {
    local locale=$1 page=$2
    shift 2
    local said
    said=$(as_user "$locale" man --warnings "$@" matrix 2>&1 >/dev/null)
    [ -z "$said" ] || fail "[$locale] man ${*:+$* }matrix says: $said"
    check_rendering "$locale" "$page" "$(letters_of "$locale")" \
        "$(as_user "$locale" man "$@" matrix 2>/dev/null)"
}

for locale in none C C.UTF-8; do
    check_page "$locale" en
    check_page "$locale" ru -L ru
done
check_page ru_RU.UTF-8 ru

# man-db saves a page it formats for a terminal in the hierarchy's cat directories, and shows
# that to every later reader until the page changes, whatever their locale: one formatted where
# there is no Cyrillic keeps the Latin letters for all. At a terminal man shows bold and underlined
# text by overstriking, which col takes out (reading the text as UTF-8).
at_terminal() {
    as_user "$1" TERM=dumb MANPAGER=cat script -qec "man ${2:-} matrix" /dev/null \
        </dev/null | tr -d '\r' | LC_ALL=C.UTF-8 col -b
}
for first in none C.UTF-8; do
    rm -rf "$manuals/cat1" "$manuals/ru/cat1"
    mkdir "$manuals/cat1" "$manuals/ru/cat1"
    at_terminal "$first" >/dev/null
    at_terminal "$first" "-L ru" >/dev/null
    for saved in "$manuals/cat1/matrix.1.gz" "$manuals/ru/cat1/matrix.1.gz"; do
        [ -f "$saved" ] || fail "[$first] man-db saved no $saved"
    done
    for locale in none C.UTF-8 ru_RU.UTF-8; do
        letters=latin
        [ "$(letters_of "$first")$(letters_of "$locale")" != cyrilliccyrillic ] || letters=cyrillic
        page=en
        [ "$locale" != ru_RU.UTF-8 ] || page=ru
        check_rendering "$locale after $first" "$page" "$letters" "$(at_terminal "$locale")"
    done
done
[ "$failures" -eq 0 ]
