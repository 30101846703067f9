#!/usr/bin/env bash
# Renders the program's icon (app/desktop/io.github.velmora.Matrix.svg) into the pictures the
# window is given (app/icons/), at the sizes X window managers are handed: a picture drawn once
# here costs the program no SVG rendering at start-up. Run after changing the SVG; a test
# compares the pictures with the SVG.
#   scripts/render-icons.sh    (needs rsvg-convert: apt-get install librsvg2-bin)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
for size in 16 32 64; do
    rsvg-convert -w "$size" -h "$size" "$root/app/desktop/io.github.velmora.Matrix.svg" \
        -o "$root/app/icons/io.github.velmora.Matrix-$size.png"
done
