#!/usr/bin/env bash
# Makes the README's picture of the window at start, docs/screenshot.png: the program on Qt's X11
# platform in a private Xvfb server (no window manager, so the window without a frame), taken with
# ImageMagick once two captures in a row agree, cut to the window and stripped of time stamps, so
# that an unchanged window gives the same file. Installs Xvfb and ImageMagick if they are missing.
#   scripts/screenshot.sh [PROGRAM [OUT.png]]    (build/bin/matrix, docs/screenshot.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/bin/matrix}
out=${2:-$root/docs/screenshot.png}
[ -x "$program" ] || { echo "no program at $program; build it first (./run.sh or scripts/build.sh build)"; exit 1; }
if [ "${3:-}" != --on-display ]; then
    "$root/scripts/install-deps.sh" xvfb imagemagick
    # A black root (-br), which the cut below takes away.
    exec "$root/scripts/on-own-display.sh" -screen 0 1024x768x24 -br -- "$0" "$program" "$out" --on-display
fi

work=$(mktemp -d)
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
previous=
for _ in $(seq 1 100); do
    sleep 0.2
    import -window root "$work/shot.png"
    current=$(convert "$work/shot.png" -trim -format '%@ %#' info:)
    # Painted: something on the black root, the same as the capture before.
    if [ "$current" = "$previous" ] && [[ $current != 0x0* ]]; then
        convert "$work/shot.png" -trim +repage -strip "$out"
        echo "$out: $(identify -format '%w x %h' "$out")"
        exit 0
    fi
    previous=$current
done
echo "the window did not settle within 20 seconds"
exit 1
