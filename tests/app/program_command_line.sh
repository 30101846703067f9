#!/usr/bin/env bash
# The built program as a user starts it from a shell: --help and --version answer on standard
# output with exit status 0; an unknown option and an argument are refused on standard error with
# status 2, and no window opens (the offscreen platform would keep one up until the timeout);
# without a display it says so in one line and ends with status 1, not Qt's abort.
#   program_command_line.sh PROGRAM VERSION
set -uo pipefail
program=$1 version=$2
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
expect 2 err "matrix: лишний аргумент «matrix.txt»: программа не читает файлов и других аргументов не принимает" matrix.txt

# no_window WHAT LINE ASSIGNMENT...: started with no display variables but those assigned, the
# program ends with status 1 and one line on standard error that begins with LINE.
no_window() {
    local what=$1 line=$2
    shift 2
    # Without XDG_RUNTIME_DIR too, as in a bare environment, where Wayland's client library
    # says on its own that it cannot connect.
    run env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR "$@" "$program"
    [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1"
    [ "$(wc -l <<<"$err")" -eq 1 ] && grep -q "^matrix: $line" <<<"$err" ||
        fail "$what: said '$err', not one line beginning '$line'"
    [ -z "$out" ] || fail "$what: wrote to standard output: $out"
}

# No display: neither variable names one, on the platform Qt chooses by default and on either
# display platform named.
for platform in "" xcb wayland; do
    no_window "matrix without a display${platform:+ (QT_QPA_PLATFORM=$platform)}" \
        "не удалось подключиться к дисплею" ${platform:+QT_QPA_PLATFORM=$platform}
done
# A display named but not there is still the display's fault; a platform without its plugin is not.
no_window "matrix on a display that is not there" "не удалось подключиться к дисплею" DISPLAY=:7731
no_window "matrix on a platform without its plugin" "не удалось запустить платформу Qt" \
    DISPLAY=:7731 QT_QPA_PLATFORM=no-such-platform
[ "$failures" -eq 0 ] && echo "the command line and the start without a display answer as they should"
