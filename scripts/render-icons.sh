#!/usr/bin/env bash
# Renders the program's icon (app/desktop/io.github.velmora.Matrix.svg) into the pictures the
# window is given (app/icons/), at the sizes X window managers are handed: a picture drawn once
# here costs the program no SVG rendering at start-up. Each PNG is also written out as its bare
# pixels (.rgba: rows of R, G, B, A bytes, not premultiplied), which the program builds in and
# takes as they stand: reading a PNG at start-up would load Qt's image reader, which looks through
# every image format plugin first. Run after changing the SVG; tests compare the pixels with the
# PNGs and the PNGs with the SVG.
#   scripts/render-icons.sh    (needs apt-get install librsvg2-bin python3-pil)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
for size in 16 32 64; do
    picture=$root/app/icons/io.github.velmora.Matrix-$size
    rsvg-convert -w "$size" -h "$size" "$root/app/desktop/io.github.velmora.Matrix.svg" \
        -o "$picture.png"
    # Debian's own interpreter, which has python3-pil.
    /usr/bin/python3 -c 'import sys; from PIL import Image
open(sys.argv[2], "wb").write(Image.open(sys.argv[1]).convert("RGBA").tobytes())' \
        "$picture.png" "$picture.rgba"
done
