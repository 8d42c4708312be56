#!/bin/bash
# The window at the fractional screen scales 125 %, 150 % and 175 %
# (QT_SCALE_FACTOR), on the real screen: after a run at the fastest speed the
# picture stands one screen pixel per pixel, centred in the enlarged drawing
# area, equal pixel for pixel to the renderer's last frame, so every
# one-pixel line is one screen pixel wide; the area around it is white. The
# speed track bar's 21 ticks are each one screen pixel wide and equally far
# apart, and the handle's point stands on its tick with its dark right edge
# whole at the right end. (At 200 % the picture is doubled pixel for pixel: xvfb_screen.sh.)
#
# usage: xvfb_scales.sh PATH/TO/zirkota PATH/TO/zirkota-render
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 ZIRKOTA ZIRKOTA_RENDER" >&2
    exit 2
fi
# shellcheck source=tests/support/window_driver.sh
. "$(dirname "$0")/../support/window_driver.sh" "$0" "$@"

program=$1
render=$2
"$render" --frame 300 --png "$work/rendered.png"

# Per scale: the drawing area's top-left corner in the client area (8 × the
# scale), and the picture's offset in the area: half of what the 633 × 553
# area gained, in screen pixels (rounded as the toolkit rounds sizes).
while read -r factor area_at offset_x offset_y; do
    printf '#!/bin/sh\nQT_SCALE_FACTOR=%s exec %q --speed 20 --go\n' "$factor" "$program" \
        >"$work/zirkota-scaled"
    chmod +x "$work/zirkota-scaled"
    start_window "$work/zirkota-scaled"
    x=$((left + area_at + offset_x))
    y=$((top + area_at + offset_y))
    picture_differs() {
        import -window root "$work/screen.png"
        convert "$work/screen.png" -crop "633x553+$x+$y" +repage "$work/picture.png"
        differing_pixels "$work/picture.png" "$work/rendered.png"
    }
    await_still 40 picture_differs ||
        fail "at $factor the picture on the screen differs from the renderer's in $difference pixels"
    # White between the bevel frame and the picture, on all four sides.
    for strip in "$((offset_x - 4))x553+$((x - offset_x + 2))+$y" \
                 "$((offset_x - 4))x553+$((x + 633 + 2))+$y" \
                 "633x$((offset_y - 4))+$x+$((y - offset_y + 2))" \
                 "633x$((offset_y - 4))+$x+$((y + 553 + 2))"; do
        colours=$(convert "$work/screen.png" -crop "$strip" +repage -unique-colors -format '%k' info:)
        [[ "$colours" == "1" ]] || fail "at $factor the area around the picture is not plain ($strip)"
    done
    # The track bar (client 696, 440, 121 x 25): the columns of its ticks in
    # the screen row just above its bottom edge.
    bar=$(awk -v s="$factor" -v l="$left" -v t="$top" 'BEGIN {
        printf "%dx1+%d+%d", int(121 * s + 0.5), l + 696 * s, t + 440 * s + int(25 * s + 0.5) - 2 }')
    mapfile -t ticks < <(convert "$work/screen.png" -crop "$bar" +repage -depth 8 txt:- |
        awk -F'[,:]' '/#000000/ { print $1 }')
    runs=$(printf '%s\n' "${ticks[@]}" | awk '
        NR == 1 || $1 != last + 1 { if (NR > 1) printf "%d %d\n", start, last - start + 1; start = $1 }
        { last = $1 }
        END { if (NR) printf "%d %d\n", start, last - start + 1 }')
    (($(wc -l <<<"$runs") == 21)) || fail "at $factor the track bar shows $(wc -l <<<"$runs") ticks, not 21"
    widths=$(awk '{ print $2 }' <<<"$runs" | sort -u)
    [[ "$widths" == "1" ]] || fail "at $factor the ticks are ${widths//$'\n'/ } screen pixels wide"
    gaps=$(awk 'NR > 1 { print $1 - previous } { previous = $1 }' <<<"$runs" | sort -u)
    (($(wc -l <<<"$gaps") == 1)) || fail "at $factor the ticks stand ${gaps//$'\n'/ } screen pixels apart"
    # The handle (at the last position: --speed 20) has its point on the last
    # tick: the tick's column is one of the columns of the handle's lowest row.
    last_tick=$(tail -n 1 <<<"$runs" | awk '{ print $1 }')
    bar_area=$(awk -v s="$factor" -v l="$left" -v t="$top" 'BEGIN {
        printf "%d %d %d %d", l + 696 * s, t + 440 * s, int(121 * s + 0.5), int(25 * s + 0.5) }')
    read -ra bar <<<"$bar_area"
    point=$(/usr/bin/python3 - "$work/screen.png" "${bar[@]}" <<'PY'
import sys
from PIL import Image
screen = Image.open(sys.argv[1]).convert("RGB")
x0, y0, width, height = map(int, sys.argv[2:])
pixel = lambda x, y: screen.getpixel((x0 + x, y0 + y))
face, black = (212, 208, 200), (0, 0, 0)
y = height - 2
ticks = [x for x in range(width) if pixel(x, y) == black]
while pixel(ticks[0], y - 1) == black:
    y -= 1
for row in range(y - 1, 0, -1):
    columns = [x for x in range(width) if pixel(x, row) != face]
    if columns:
        print(" ".join(map(str, columns)))
        break
# The handle's lower rows, below the groove: its right edge is the dark
# shadow, and the bar shows its face beyond it.
rows = range(row - 6, row + 1)
body = [x for x in range(width) if any(pixel(x, r) != face for r in rows)]
right = max(body)
if right >= width - 1 or not any(max(pixel(right, r)) < 100 for r in rows):
    print("clipped")
PY
)
    [[ "$point" != *clipped* ]] || fail "at $factor the handle at the right end has lost its dark right edge"
    [[ " $point " == *" $last_tick "* ]] ||
        fail "at $factor the handle's point (columns $point) is not on the last tick (column $last_tick)"
    echo "scale $factor: the picture one screen pixel per pixel, equal to the renderer's;" \
        "ticks one pixel wide, $gaps apart; the handle's point on its tick, its right edge whole"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
done <<'SCALES'
1.25 10 79 69
1.5 12 158 138
1.75 14 237 207
SCALES
echo "PASS: at 125, 150 and 175 % the picture and the track bar's ticks are crisp and even"
