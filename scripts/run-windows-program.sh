#!/usr/bin/env bash
# Runs a Windows build of the program under Wine in its real window (Qt's windows platform), on a
# virtual X display of its own, and drives it as a user would, with xdotool: the window must come
# up with its title; «Random», then a column sum beyond 32 bits typed into the grid, then
# «Задача 2» must bring up the failure report «Некорректные данные!» (read through the clipboard,
# which Wine hands to X), captioned with the application's title, and leave the program running;
# «Выход» must end it with exit code 0. Then --help, --version and an unknown option must each
# answer in a message box, with the exit code of a Linux terminal's answer. Uses the caller's
# WINEPREFIX and WINEPATH. Exits non-zero at the first check that fails.
#   scripts/run-windows-program.sh PROGRAM.exe
set -euo pipefail
# Wine gives a window its X title, and xdotool reads it, in the locale's character set: in none
# (C, as env -i leaves it) the Russian title comes out as question marks.
export LC_ALL=C.UTF-8
if [ "${1:-}" != --on-display ]; then
    exec "$(dirname "$0")/on-own-display.sh" -screen 0 1024x768x24 -- "$0" --on-display "$@"
fi
program=$2
title='ЛР №6. Применение DLL.'
# The application's title: the executable's name up to its first full stop, all but its first
# character in lower case.
report_title=$(basename "$program")
report_title=${report_title%%.*}
report_title=${report_title:0:1}$(tr '[:upper:]' '[:lower:]' <<<"${report_title:1}")
ui=$(dirname "$0")/../app/Unit1.ui
# shellcheck source=scripts/x-windows.sh
source "$(dirname "$0")/x-windows.sh"

fail() {
    echo "FAIL $*"
    exit 1
}

# Where to click, in the window's own coordinates, from the window description: the centre of a
# control, or with a column and a row that of the grid's cell (the grid's frame is 2 pixels, a
# cell 65 x 25 with its line).
point() {
    python3 - "$ui" "$@" <<'PYTHON'
import sys
import xml.etree.ElementTree as ET

ui, name, *cell = sys.argv[1:]
widget = ET.parse(ui).find(f".//widget[@name='{name}']")
rect = {e.tag: int(e.text) for e in widget.find("property[@name='geometry']/rect")}
if cell:
    column, row = map(int, cell)
    print(rect["x"] + 2 + 65 * column + 32, rect["y"] + 2 + 25 * row + 12)
else:
    print(rect["x"] + rect["width"] // 2, rect["y"] + rect["height"] // 2)
PYTHON
}

#   click CONTROL [COLUMN ROW]
click() {
    local x y
    read -r x y < <(point "$@")
    xdotool mousemove --window "$main" "$x" "$y" click 1
    sleep 0.3
}

wine "$program" &
pid=$!
main=$(window_named "${title//./\\.}") || fail "no window titled «$title»"
[ "$(xdotool getwindowname "$main")" = "$title" ] || fail "the window's title"
echo "ok   the window is up, titled «$title»"

click Button1
click StringGrid1 1 1
xdotool type --delay 20 2147483647
xdotool key Return
click StringGrid1 1 2
xdotool type 1
xdotool key Return
click Button4
report=$(window_named "$report_title") || fail "«Задача 2» with a sum beyond 32 bits reported nothing"
# xdotool's search ignores case; the caption must be exact.
[ "$(xdotool getwindowname "$report")" = "$report_title" ] ||
    fail "the report is captioned «$(xdotool getwindowname "$report")», not «$report_title»"
# Qt's message box copies its caption and text with Ctrl+C.
xdotool key ctrl+c
sleep 0.5
grep -qx "Некорректные данные!" < <(xclip -selection clipboard -o | tr -d '\r') ||
    fail "the report does not say «Некорректные данные!»: $(xclip -selection clipboard -o)"
echo "ok   «Задача 2» with a column sum beyond 32 bits reports «Некорректные данные!» in «$report_title»"
# The report's default button answers Return.
xdotool key Return
gone "$report_title" || fail "the report does not close"
if ! kill -0 "$pid" 2>/dev/null || ! window_named "${title//./\\.}" >/dev/null; then
    fail "the program did not go on after the report"
fi
echo "ok   the program goes on after the report"

click Button3
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "«Выход» ended the program with exit code $status"
echo "ok   «Выход» ends the program with exit code 0"
# answer ARGUMENT STATUS LINE...: with no window of its own, matrix.exe ARGUMENT shows its answer in
# a message box captioned with the application's title, a line of it matching each LINE (an
# extended regular expression); Return closes it and the program ends with STATUS, as it does on a
# Linux terminal.
answer() {
    local argument=$1 expected=$2 box text line
    shift 2
    wine "$program" "$argument" &
    pid=$!
    box=$(window_named "$report_title") || fail "matrix.exe $argument shows no message box"
    xdotool windowfocus --sync "$box"
    xdotool key ctrl+c
    sleep 0.5
    text=$(xclip -selection clipboard -o | tr -d '\r')
    for line in "$@"; do
        grep -qxE "$line" <<<"$text" || fail "matrix.exe $argument does not say «$line»: $text"
    done
    xdotool key Return
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq "$expected" ] || fail "matrix.exe $argument ended with $status, not $expected"
    echo "ok   matrix.exe $argument answers in a message box and ends with $expected"
}
name=$(basename "$program")
answer --help 0 "Использование: $name \[-h \| --help \| -v \| --version\]" \
    "Подробнее: README\.txt в папке программы\."
answer --version 0 "$name [0-9]+\.[0-9]+\.[0-9]+" "Velmora [0-9]+\.[0-9]+\.[0-9]+"
answer --bogus 2 "$name: неизвестный параметр «--bogus»" "Справка: $name --help"
# Wine's own processes leave with it, before the display goes.
wineserver --wait
