#!/bin/bash
# The window on a screen smaller than the classic form at its scale (150 %
# on 1280 x 1024, 200 % on 1920 x 1080): its frame lies on the screen, and
# every control of the form is in view, found on the screen by its colours
# and answering a click where it shows: STOP and GO change face when
# clicked, the lesson bar's Next moves to the next curve. The plots window
# opens clear of GO and STOP. Geometry comes from the X server (xwininfo)
# and the screen's pixels.
#
# usage: xvfb_fit_screen.sh PATH/TO/zirkota FACTOR
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 ZIRKOTA FACTOR" >&2
    exit 2
fi
# shellcheck source=tests/support/window_driver.sh
. "$(dirname "$0")/../support/window_driver.sh" "$0" "$@"

program=$1
factor=$2
printf '%s\n' '3 1 80 40 # first' '-5 2 60 30 # second' >"$work/two.lesson"
printf '#!/bin/sh\nQT_SCALE_FACTOR=%s exec %q --speed 1 --lesson %q\n' \
    "$factor" "$program" "$work/two.lesson" >"$work/zirkota-scaled"
chmod +x "$work/zirkota-scaled"
start_window "$work/zirkota-scaled"

read -r screen_width screen_height < <(xwininfo -root | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }')
frame=$(xwininfo -frame -id "$window")
read -r frame_left frame_top < <(awk '
    /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    END { print x, y }' <<<"$frame")
# xwininfo -frame gives the frame's corner and the client's size; the
# frame's own size is the client's plus its edges.
edges=$((left - frame_left))
((frame_left >= 0 && frame_top >= 0 && left + WIDTH + edges <= screen_width &&
    top + HEIGHT + edges <= screen_height)) ||
    fail "at $factor the window ($frame_left,$frame_top, client ${WIDTH}x$HEIGHT at $left,$top) is off the ${screen_width}x$screen_height screen"

# The coloured parts of the form, each a rectangle "colour x y width height"
# on the screen: the six lime captions, the yellow speed caption and the two
# cream groups.
parts() {
    import -window root "$work/screen.png"
    /usr/bin/python3 - "$work/screen.png" "$left" "$top" "$WIDTH" "$HEIGHT" "$factor" <<'PY'
import sys
from PIL import Image
screen = Image.open(sys.argv[1]).convert("RGB")
x0, y0, width, height = map(int, sys.argv[2:6])
scale = float(sys.argv[6])
client = screen.crop((x0, y0, x0 + width, y0 + height))
colours = {(0, 255, 0): "lime", (255, 255, 0): "yellow", (255, 251, 240): "cream"}
# The least width of each part: smaller pieces of a colour are the insides
# of letters and the gaps between a group's entries.
widest = {"lime": 60, "yellow": 90, "cream": 200}
pixels = client.load()
seen = set()
for y in range(0, height, 2):
    for x in range(0, width, 2):
        name = colours.get(pixels[x, y])
        if name is None or (x, y) in seen:
            continue
        # The part is the pixels of its colour joined to this one.
        todo, box = [(x, y)], [x, y, x, y]
        seen.add((x, y))
        while todo:
            px, py = todo.pop()
            box = [min(box[0], px), min(box[1], py), max(box[2], px), max(box[3], py)]
            for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                if 0 <= nx < width and 0 <= ny < height and (nx, ny) not in seen \
                        and pixels[nx, ny] == pixels[px, py]:
                    seen.add((nx, ny))
                    todo.append((nx, ny))
        w, h = box[2] - box[0] + 1, box[3] - box[1] + 1
        if w >= widest[name] * scale and h >= 12 * scale:
            print(name, box[0], box[1], w, h)
PY
}
mapfile -t found < <(parts)
count() { printf '%s\n' "${found[@]}" | grep -c "^$1 " || true; }
(($(count lime) == 6 && $(count yellow) == 1 && $(count cream) == 2)) ||
    fail "at $factor the screen shows $(count lime) lime captions, $(count yellow) yellow and $(count cream) cream groups, not 6, 1 and 2"
for part in "${found[@]}"; do
    read -r _ x y w h <<<"$part"
    ((x > 0 && y > 0 && x + w < WIDTH && y + h < HEIGHT)) ||
        fail "at $factor the part \"$part\" touches the window's edge: cut"
done

# GO, STOP and REFRESH stand where the classic form has them from the speed
# caption: 8 left of it, and 48 above, 56 and 104 below its top.
read -r _ speed_x speed_y _ <<<"$(printf '%s\n' "${found[@]}" | grep '^yellow ')"
button() {
    awk -v s="$factor" -v x="$speed_x" -v y="$speed_y" -v dy="$1" -v h="$2" 'BEGIN {
        printf "%d %d %d %d\n", x - 8 * s, y + dy * s, 121 * s, h * s }'
}
read -r go_x go_y go_w go_h <<<"$(button -48 41)"
read -r stop_x stop_y stop_w stop_h <<<"$(button 56 33)"
read -r refresh_x refresh_y refresh_w refresh_h <<<"$(button 104 33)"
((go_x > 0 && go_y > 0 && refresh_x + refresh_w < WIDTH && refresh_y + refresh_h < HEIGHT)) ||
    fail "at $factor GO to REFRESH ($go_x,$go_y to $((refresh_x + refresh_w)),$((refresh_y + refresh_h))) leave the ${WIDTH}x$HEIGHT client area"
face() {
    import -window root "$work/face.png"
    convert "$work/face.png" -crop "$3x$4+$((left + $1))+$((top + $2))" +repage "$5"
}
click() { xdotool mousemove --sync $((left + $1 + $3 / 2)) $((top + $2 + $4 / 2)) click 1; }
changed() {
    face "$@" "$work/after.png"
    [[ "$(differing_pixels "$work/after.png" "$5")" != "0" ]]
}
# The lesson's first curve runs (GO pressed, STOP on): STOP stops it.
face "$stop_x" "$stop_y" "$stop_w" "$stop_h" "$work/stop-on.png"
click "$stop_x" "$stop_y" "$stop_w" "$stop_h"
eventually 5 changed "$stop_x" "$stop_y" "$stop_w" "$stop_h" "$work/stop-on.png" ||
    fail "at $factor STOP did not answer a click where it shows"
face "$go_x" "$go_y" "$go_w" "$go_h" "$work/go-on.png"
click "$go_x" "$go_y" "$go_w" "$go_h"
eventually 5 changed "$go_x" "$go_y" "$go_w" "$go_h" "$work/go-on.png" ||
    fail "at $factor GO did not answer a click where it shows"

# The lesson bar is the lowest row: its Next button at the right end of the
# buttons' face there; a click on it shows the second curve's position.
bar=$(/usr/bin/python3 - "$work/face.png" "$left" "$top" "$WIDTH" "$HEIGHT" <<'PY'
import sys
from PIL import Image
screen = Image.open(sys.argv[1]).convert("RGB")
x0, y0, width, height = map(int, sys.argv[2:])
pixels = screen.load()
face = (212, 208, 200)
rows = [y for y in range(height) if any(pixels[x0 + x, y0 + y] == face for x in range(width // 2, width))]
bottom = max(rows)
top = bottom
while top - 1 in rows:
    top -= 1
right = max(x for x in range(width) if pixels[x0 + x, y0 + bottom - 1] == face)
print(right, (top + bottom) // 2, bottom)
PY
)
read -r next_right next_y bar_bottom <<<"$bar"
((bar_bottom < HEIGHT - 1)) || fail "at $factor the lesson bar is cut at the window's bottom"
band_y=$((next_y - 10)) band_h=20
face 0 "$band_y" "$WIDTH" "$band_h" "$work/bar-first.png"
xdotool mousemove --sync $((left + next_right - 10)) $((top + next_y)) click 1
eventually 5 changed 0 "$band_y" "$WIDTH" "$band_h" "$work/bar-first.png" ||
    fail "at $factor the lesson bar's Next did not answer a click where it shows"

# The plots window, clear of GO and STOP.
xdotool key --clearmodifiers ctrl+l
plots=$(wait_window 'Kinematics plots')
[[ -n "$plots" ]] || fail "Ctrl+L opened no plots window"
read -r plots_x plots_y plots_w plots_h < <(xwininfo -frame -id "$plots" | awk '
    /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }')
covers() {
    local x=$((left + $1)) y=$((top + $2))
    ((plots_x < x + $3 && x < plots_x + plots_w + 2 * edges && plots_y < y + $4 && y < plots_y + plots_h + 2 * edges))
}
if covers "$go_x" "$go_y" "$go_w" "$go_h" || covers "$stop_x" "$stop_y" "$stop_w" "$stop_h"; then
    fail "at $factor the plots window ($plots_x,$plots_y ${plots_w}x$plots_h) lies over GO or STOP"
fi
echo "PASS: at $factor on ${screen_width}x$screen_height the window (${WIDTH}x$HEIGHT) and every control are in view, the plots clear of GO and STOP"
