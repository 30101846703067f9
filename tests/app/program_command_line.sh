#!/usr/bin/env bash
# The built program as a user starts it from a shell: --help and --version answer on standard
# output with exit status 0; an unknown option and an argument are refused on standard error with
# status 2, and no window opens (the offscreen platform would keep one up until the timeout);
# where no platform starts it ends with status 1, not Qt's abort, and says why: without a display in
# one line, otherwise in a line followed by Qt's own.
#   program_command_line.sh PROGRAM VERSION QT_PLUGIN_DIR
set -uo pipefail
program=$1 version=$2 plugins=$3
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# run ARGUMENT...: the program under a timeout; sets status, out and err.
run() {
    local files
    files=$(mktemp -d)
    timeout 20 "$@" >"$files/out" 2>"$files/err"
    status=$?
    out=$(cat "$files/out") err=$(cat "$files/err")
    rm -r "$files"
}

# expect STATUS STREAM FIRST-LINE ARGUMENT...: the exit status and the first line of the stream that
# must speak (out or err); the other stream must stay silent.
expect() {
    local expected=$1 stream=$2 first=$3
    shift 3
    run env QT_QPA_PLATFORM=offscreen "$program" "$@"
    local said=$out silent=$err
    [ "$stream" = out ] || { said=$err silent=$out; }
    [ "$status" -eq "$expected" ] || fail "matrix $*: exit status $status, not $expected"
    [ "$(head -n 1 <<<"$said")" = "$first" ] || fail "matrix $*: said '$(head -n 1 <<<"$said")', not '$first'"
    [ -z "$silent" ] || fail "matrix $*: wrote to the other stream: $silent"
}

expect 0 out "Использование: matrix [-h | --help | -v | --version]" --help
expect 0 out "matrix $version" --version
expect 2 err "matrix: неизвестный параметр «--bogus»" --bogus
expect 2 err "matrix: параметру «-platform» нужно значение" -platform
expect 0 out "matrix $version" -name matrix -reverse --style=fusion --version
expect 2 err "matrix: лишний аргумент «matrix.txt»: программа не читает файлов и других аргументов не принимает" matrix.txt

# no_window WHAT LINE QT_LINE ASSIGNMENT...: started with no display variables but those assigned,
# and without XDG_RUNTIME_DIR too, as in a bare environment, where Wayland's client library says on
# its own that it cannot connect, the program ends with status 1 and writes nothing on standard
# output. On standard error its line begins with LINE; with an empty QT_LINE it is the only line,
# otherwise Qt's own lines follow it and one of them is QT_LINE.
no_window() {
    local what=$1 line=$2 qt_line=$3
    shift 3
    run env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR "$@" "$program"
    [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1"
    [ -z "$out" ] || fail "$what: wrote to standard output: $out"
    head -n 1 <<<"$err" | grep -q "^matrix: $line" || fail "$what: began '$(head -n 1 <<<"$err")', not '$line'"
    if [ -z "$qt_line" ]; then
        [ "$(wc -l <<<"$err")" -eq 1 ] || fail "$what: said more than its line: $err"
    else
        tail -n +2 <<<"$err" | grep -qF "$qt_line" || fail "$what: Qt's line '$qt_line' is not passed on: $err"
    fi
}
no_display="не удалось подключиться к дисплею, окно не может быть показано"
no_platform="не удалось запустить платформу Qt, окно не может быть показано; Qt сообщает:"

# No display: neither variable names one, on the platform Qt chooses by default and on X11 named.
for platform in "" xcb; do
    no_window "matrix without a display${platform:+ (QT_QPA_PLATFORM=$platform)}" \
        "$no_display (задайте DISPLAY или WAYLAND_DISPLAY)" "" ${platform:+QT_QPA_PLATFORM=$platform}
done
# A display named but not there is still the display's fault; a platform without its plugin, or
# with a plugin that does not load, is not.
no_window "matrix on a display that is not there" "$no_display (DISPLAY=:7731)" "" DISPLAY=:7731
no_window "matrix on a platform without its plugin" "$no_platform" \
    'qt.qpa.plugin: Could not find the Qt platform plugin "no-such-platform"' \
    DISPLAY=:7731 QT_QPA_PLATFORM=no-such-platform
stub=$(mktemp -d)
: | cc -shared -o "$stub/libQt6XcbQpa.so.6" -x c -
no_window "matrix with an X11 plugin that does not load" "$no_platform" \
    'Could not load the Qt platform plugin "xcb" in "" even though it was found.' \
    DISPLAY=:7731 LD_LIBRARY_PATH="$stub"
# A Wayland display named but not there: the display's fault where Qt has the Wayland plugin, the
# platform's where it has not. With the X11 plugin not loading as well, what Wayland's client library
# said itself follows Qt's lines.
if [ -e "$plugins/platforms/libqwayland-generic.so" ]; then
    no_window "matrix without a display (QT_QPA_PLATFORM=wayland)" \
        "$no_display (задайте DISPLAY или WAYLAND_DISPLAY)" "" QT_QPA_PLATFORM=wayland
    no_window "matrix on a Wayland display that is not there" \
        "$no_display (WAYLAND_DISPLAY=wayland-7731)" "" WAYLAND_DISPLAY=wayland-7731
    no_window "matrix on a Wayland display that is not there, its X11 plugin not loading" \
        "$no_platform" "XDG_RUNTIME_DIR is invalid or not set" WAYLAND_DISPLAY=wayland-7731 \
        DISPLAY=:7731 LD_LIBRARY_PATH="$stub"
else
    no_window "matrix in a Wayland session without Qt's Wayland plugin" "$no_platform" \
        'Could not find the Qt platform plugin "wayland"' WAYLAND_DISPLAY=wayland-7731
fi
rm -r "$stub"
[ "$failures" -eq 0 ] && echo "the command line and the start without a display answer as they should"
