# shellcheck shell=bash
# Functions, sourced by the scripts that drive a program's windows on an X display with xdotool.
# A search can fail for a moment while the program is making or changing windows (an X BadWindow
# error for a window gone in the middle of the search), so each search is retried rather than
# taken as the answer.

# The id of the visible window whose name matches the pattern (an extended regular expression,
# anchored here) once it shows, within 60 seconds.
window_named() {
    local id
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && echo "$id" && return 0
        sleep 0.1
    done
    return 1
}

# Succeeds once no visible window's name matches the pattern, within 10 seconds.
gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# What there is to see where an awaited window never showed: whether the program PID still runs,
# the names of the windows that do show, and Wine's processes.
report_no_window() {
    if kill -0 "$1" 2>/dev/null; then
        echo "     the program still runs"
    else
        local status=0
        wait "$1" || status=$?
        echo "     the program ended with exit code $status"
    fi
    local id name named=0
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
        echo "     a window shows: «$name»"
        named=1
    done
    [ "$named" = 1 ] || echo "     no window with a name shows"
    # Wine's processes, each named by its Windows program: which of them, the program or Wine's
    # own start-up, is still at work.
    # shellcheck disable=SC2009 # pgrep gives neither their state nor their age
    ps -eo pid=,stat=,etime=,args= | grep -i '[.]exe' | sed 's/^/     /' || true
}
