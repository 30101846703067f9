#!/usr/bin/env bash
# Shows the Windows build's window under Wine in its real window (Qt's windows platform), on a
# virtual display of its own for each font set a Windows user may have, at 96 and 144 dpi (the
# prefix's LogPixels): the window's font suite (window_fonts_test.exe: every caption whole, in a
# face of the window's metrics, no two controls overlapping) must pass, and a screenshot of the
# program's window is kept for each. The font sets:
#   wine          what Wine gives: the host's fonts, through fontconfig
#   fonts-wine    Debian's fonts-wine in the prefix's C:\windows\Fonts (its MS Sans Serif and
#                 Tahoma among them), beside the host's fonts
#   fonts-wine-dejavu   fonts-wine, and of the host's fonts DejaVu alone: neither Arial nor
#                 Liberation Sans, so the program takes the Liberation Sans shipped beside it
# Each set has a Wine prefix of its own under PREFIXES, made once and kept: both architectures'
# checks share it, as a 64-bit prefix runs 32-bit programs too. The screenshots go to WORK. Uses
# the caller's WINEPATH for the test suite.
#   scripts/check-windows-fonts.sh TESTS_BIN_DIR PROGRAM_FOLDER WORK PREFIXES
set -euo pipefail
scripts=$(dirname "$0")

# One set, on the display it runs on: its prefix made once, then its checks at each dpi.
if [ "${1:-}" = --set ]; then
    set=$2 tests=$3 program=$4 work=$5 prefixes=$6
    # shellcheck source=scripts/x-windows.sh
    source "$scripts/x-windows.sh"
    export WINEPREFIX=$prefixes/prefix-$set
    [ "$set" = fonts-wine-dejavu ] && export FONTCONFIG_FILE=$prefixes/fonts-dejavu.conf
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        WINEPATH='' wine wineboot --init >/dev/null 2>&1
        wineserver --wait
        [ "$set" = wine ] || cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    fi
    for dpi in 96 144; do
        WINEPATH='' wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
            >/dev/null 2>&1
        wineserver --wait
        echo "== fonts: $set, $dpi dpi"
        if ! WINEQT_QPA_PLATFORM=windows wine "$tests/window_fonts_test.exe" \
            --gtest_brief=1 </dev/null 2>&1 | tr -d '\r' | grep -v '^$'; then
            echo "FAIL the window's font suite with $set at $dpi dpi"
            exit 1
        fi
        WINEPATH='' wine "$program/matrix.exe" &
        pid=$!
        main=$(window_named 'ЛР №6\. Применение DLL\.') || {
            echo "FAIL no window with $set at $dpi dpi"
            report_no_window "$pid"
            kill "$pid" 2>/dev/null || true
            wineserver --kill
            exit 1
        }
        sleep 2
        shot=$work/window-$set-$dpi.png
        import -window "$main" "$shot"
        echo "ok   screenshot $shot"
        kill "$pid" 2>/dev/null || true
        wineserver --kill
        wineserver --wait
    done
    exit 0
fi

tests=$1 program=$2 work=$3 prefixes=$4
mkdir -p "$work" "$prefixes"
cat >"$prefixes/fonts-dejavu.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>$prefixes/fontconfig-cache</cachedir></fontconfig>
CONF

# The sets side by side, each in its prefix and on a display of its own, since each mostly waits
# for Wine; their logs one after the other.
sets=(wine fonts-wine fonts-wine-dejavu)
pids=()
for set in "${sets[@]}"; do
    "$scripts/on-own-display.sh" -screen 0 1280x1024x24 -- \
        "$0" --set "$set" "$tests" "$program" "$work" "$prefixes" >"$work/$set.log" 2>&1 &
    pids+=($!)
done
failures=0
for i in "${!sets[@]}"; do
    wait "${pids[$i]}" || failures=$((failures + 1))
    cat "$work/${sets[$i]}.log"
done
[ "$failures" -eq 0 ]
