#!/usr/bin/env bash
# Redraws the program's icon and renders its PNG sizes from the SVG:
# packaging/icons/zirkota.svg and packaging/icons/<N>x<N>/zirkota.png.
# Needs python3 and rsvg-convert (Debian: librsvg2-bin); falls back to
# ImageMagick's convert when rsvg-convert is missing.
set -euo pipefail
cd "$(dirname "$0")"

python3 draw-icon.py zirkota.svg
for size in 16 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    out="${size}x${size}/zirkota.png"
    if command -v rsvg-convert >/dev/null; then
        rsvg-convert --width "$size" --height "$size" zirkota.svg --output "$out"
    else
        convert -background none -density 384 zirkota.svg -resize "${size}x${size}" "$out"
    fi
    echo "wrote packaging/icons/$out"
done
