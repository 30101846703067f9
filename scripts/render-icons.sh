#!/usr/bin/env bash
# Renders the program's icon (app/desktop/io.github.velmora.Matrix.svg) into the pictures the
# window is given (app/icons/), at the sizes X window managers are handed: a picture drawn once
# here costs the program no SVG rendering at start-up. Each PNG is also written out as its bare
# pixels (.rgba: rows of R, G, B, A bytes, not premultiplied), which the program builds in and
# takes as they stand: reading a PNG at start-up would load Qt's image reader, which looks through
# every image format plugin first. Run after changing the SVG; tests compare the pixels with the
# PNGs and the PNGs with the SVG.
#   scripts/render-icons.sh    (needs rsvg-convert: apt-get install librsvg2-bin, and Python 3)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
for size in 16 32 64; do
    picture=$root/app/icons/io.github.velmora.Matrix-$size
    rsvg-convert -w "$size" -h "$size" "$root/app/desktop/io.github.velmora.Matrix.svg" \
        -o "$picture.png"
    python3 - "$picture.png" "$picture.rgba" <<'PYTHON'
# The PNGs rsvg-convert writes: 8 bits a channel, RGBA, not interlaced.
import struct, sys, zlib

data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
position, compressed = 8, b""
while position < len(data):
    length, kind = struct.unpack(">I4s", data[position : position + 8])
    body = data[position + 8 : position + 8 + length]
    if kind == b"IHDR":
        width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        assert (depth, colour, interlace) == (8, 6, 0), "not 8-bit RGBA without interlacing"
    elif kind == b"IDAT":
        compressed += body
    position += 12 + length
raw = zlib.decompress(compressed)
stride = width * 4
pixels = bytearray()
above = bytes(stride)
for y in range(height):
    kind = raw[y * (stride + 1)]
    row = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
    for x in range(stride):
        left = row[x - 4] if x >= 4 else 0
        up = above[x]
        upper_left = above[x - 4] if x >= 4 else 0
        if kind == 1:
            row[x] = (row[x] + left) & 0xFF
        elif kind == 2:
            row[x] = (row[x] + up) & 0xFF
        elif kind == 3:
            row[x] = (row[x] + (left + up) // 2) & 0xFF
        elif kind == 4:
            estimate = left + up - upper_left
            nearest = min(
                (abs(estimate - left), left), (abs(estimate - up), up),
                (abs(estimate - upper_left), upper_left), key=lambda pair: pair[0])[1]
            row[x] = (row[x] + nearest) & 0xFF
    pixels += row
    above = row
open(sys.argv[2], "wb").write(pixels)
PYTHON
done
