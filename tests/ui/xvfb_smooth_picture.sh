#!/bin/bash
# The smooth picture on the real screen at 150 % (QT_SCALE_FACTOR=1.5), after
# a whole run at the fastest speed: started with --picture smooth, the
# drawing area shows the frame antialiased (grey levels between the pen
# colours and white), the path's lines equally wide in every sampled row
# and running on without steps (drawn through the path's unrounded points),
# and the sun wheel where the renderer's classic frame has it, 1.5 times as
# far from the area's corner. Ctrl+Alt+S gives the renderer's classic pixels
# at once and again the smooth picture, painted whole as the ticks left it
# painted in parts; that choice comes back at the next start, with the
# constructions of --show drawn smoothly over the frame, and REFRESH clears
# it. --picture classic overrides it for one start.
#
# usage: xvfb_smooth_picture.sh PATH/TO/zirkota PATH/TO/zirkota-render FAILURE_DIR CONSTRUCTION_LIST
# A failed check leaves the screen's picture in FAILURE_DIR; CONSTRUCTION_LIST
# prints the constructions (tests/support/ConstructionList.cpp).
set -euo pipefail

if [[ $# -ne 4 ]]; then
    echo "usage: $0 ZIRKOTA ZIRKOTA_RENDER FAILURE_DIR CONSTRUCTION_LIST" >&2
    exit 2
fi
# shellcheck source=tests/support/window_driver.sh
. "$(dirname "$0")/../support/window_driver.sh" "$0" "$@"

program=$1
render=$2
failures=$3
readonly factor=1.5
# Every construction's key, and the first of its colours, which it draws with;
# but the growing trace, which at the run's end lies over the whole blue path
# that tells the finished run here.
keys=() first_colours=()
while read -r key _ _ colour _; do
    [[ "$key" == trace ]] && continue
    keys+=("$key")
    first_colours+=("$colour")
done < <("$4")
all=$(IFS=,; echo "${keys[*]}")
readonly all
"$render" --frame 300 --png "$work/rendered.png"
"$render" --frame 300 --show "$all" --png "$work/rendered-shown.png"

# The drawing area (client 8, 8, 633 x 553) in screen pixels, and the
# classic picture centred in it (as xvfb_scales.sh has it).
area_geometry() { echo "950x830+$((left + 12))+$((top + 12))"; }
classic_geometry() { echo "633x553+$((left + 12 + 158))+$((top + 12 + 138))"; }
# Writes the part GEOMETRY of the screen to FILE.
grab() {
    screenshot "$work/screen.png"
    convert "$work/screen.png" -crop "$1" +repage "$2"
}

# Starts the window at 150 % with ARGS, GO pressed at once at the fastest speed.
start_scaled() {
    printf '#!/bin/sh\nQT_SCALE_FACTOR=%s exec %q --speed 20 --go "$@"\n' "$factor" "$program" \
        >"$work/zirkota-scaled"
    chmod +x "$work/zirkota-scaled"
    start_window "$work/zirkota-scaled" "$@"
}
stop_window() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
}

# Prints how many pixels of the classic picture on the screen differ from
# the renderer's frame 300 (with the constructions: shown).
classic_differs() {
    grab "$(classic_geometry)" "$work/classic.png"
    differing_pixels "$work/classic.png" "$work/rendered${1:+-$1}.png"
}

# Prints how many pixels of the drawing area changed since the last look,
# and a word where the area shows no path yet: a finished run stands still,
# a running one never does.
touch "$work/last.png"
area_changes() {
    grab "$(area_geometry)" "$work/area.png"
    if ! convert "$work/area.png" -fill black +opaque '#0000FF' -format '%[fx:mean>0]' info: |
        grep -q 1; then
        echo "no path"
    else
        differing_pixels "$work/area.png" "$work/last.png"
    fi
    cp "$work/area.png" "$work/last.png"
}

# Checks the still smooth area against the classic frame; with a list of
# colours, that each of them shows too. Prints what it measured.
check_smooth() {
    /usr/bin/python3 - "$work/area.png" "$work/rendered.png" "$factor" "$@" <<'PY' ||
import sys
from PIL import Image
area = Image.open(sys.argv[1]).convert("RGB")
classic = Image.open(sys.argv[2]).convert("RGB")
scale = float(sys.argv[3])
wanted = [tuple(bytes.fromhex(c)) for c in sys.argv[4:]]
# Inside the bevel frame's two screen pixels.
W, H = area.size
px = area.load()
inner = [(x, y) for y in range(3, H - 3) for x in range(3, W - 3)]
faults = []
pens = {(255, 255, 255), (0, 0, 0), (255, 0, 0), (0, 0, 255)} | set(wanted)
colours = {}
for x, y in inner:
    colours[px[x, y]] = colours.get(px[x, y], 0) + 1
between = sum(n for c, n in colours.items() if c not in pens)
if between < 2000:
    faults.append(f"only {between} pixels between the pen colours and white: not antialiased")
for c in [(0, 0, 0), (255, 0, 0), (0, 0, 255)] + wanted:
    if colours.get(c, 0) < 20:
        faults.append("the colour %02X%02X%02X shows in %d pixels" % (c + (colours.get(c, 0),)))
# The path's left side runs down the area's middle rows nearly upright:
# the ink of its first blue run in each sampled row.
inks = []
for y in range(int(0.35 * H), int(0.65 * H), 7):
    run = []
    for x in range(3, W // 2):
        r, g, b = px[x, y]
        if r == g < 250 and b == 255:  # blue over white, nothing else
            run.append(1 - r / 255)
        elif run:
            break
    inks.append(sum(run))
if not inks or min(inks) < 1.6 or max(inks) > 2.6 or max(inks) - min(inks) > 0.5:
    faults.append("the path's ink per row runs from %.2f to %.2f screen pixels"
                  % (min(inks, default=0), max(inks, default=0)))
# Without constructions over it, the path's left side runs on without steps
# from row to row as the curve through its unrounded points does: the middle
# of its ink moves evenly, not in jumps of whole picture pixels.
if not wanted:
    middles = []
    for y in range(int(0.15 * H), int(0.85 * H)):
        row = [px[x, y] for x in range(3, W // 2)]
        start = next((x for x, (r, g, b) in enumerate(row) if b - r > 8), None)
        if start is None:
            continue
        end = start
        while end < len(row) and row[end][2] - row[end][0] > 8:
            end += 1
        inked = [(row[x][2] - row[x][0]) / 255 for x in range(start, end)]
        middles.append(sum((x + 0.5) * i for x, i in zip(range(start, end), inked)) / sum(inked))
    bends = [abs(a - 2 * b + c) for a, b, c in zip(middles, middles[1:], middles[2:])]
    if len(middles) < 0.6 * H or middles[0] - min(middles) < 4 or max(bends) > 0.15:
        faults.append("the path's left side steps: its middle bends by up to %.2f screen pixels"
                      " between rows (%d rows, moving %.1f)"
                      % (max(bends, default=0), len(middles), middles[0] - min(middles, default=0)))
    else:
        print(f"the path's left side bends by at most {max(bends):.2f} screen pixels a row")
# The sun wheel: the box of the classic frame's black pixels, and of the
# screen's dark grey ones (black over white, at least half the pixel).
def box(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)
cpx = classic.load()
L, T, R, B = box([(x, y) for y in range(classic.height) for x in range(classic.width)
                  if cpx[x, y] == (0, 0, 0)])
l, t, r, b = box([p for p in inner if px[p][0] == px[p][1] == px[p][2] < 128])
for name, was, now in (("centre x", (L + R + 1) / 2, (l + r + 1) / 2),
                       ("centre y", (T + B + 1) / 2, (t + b + 1) / 2),
                       ("width", R - L, r - l - 1), ("height", B - T, b - t - 1)):
    if abs(was * scale - now) > 2:
        faults.append(f"the sun wheel's {name} is {now} screen pixels, not {was} x {scale}")
print(f"ink per row {min(inks):.2f}..{max(inks):.2f} screen pixels over {len(inks)} rows;"
      f" sun wheel {r - l + 1} x {b - t + 1} screen pixels, classic {R - L + 1} x {B - T + 1};"
      f" {between} antialiased pixels")
if faults:
    print("\n".join(faults), file=sys.stderr)
    sys.exit(1)
PY
        {
            mkdir -p "$failures"
            cp "$work/area.png" "$failures/smooth-picture-screen.png"
            fail "the smooth picture is not as drawn (see $failures/smooth-picture-screen.png)"
        }
}

# --picture smooth for this start.
start_scaled --picture smooth
await_still 90 area_changes || fail "the smooth run did not come to its end: $difference"
check_smooth
# The classic pixels at once; with the smooth picture back, painted whole,
# the same pixels as the run's ticks left, painted where their calls changed.
xdotool key ctrl+alt+s
await_still 10 classic_differs ||
    fail "after Ctrl+Alt+S the picture differs from the renderer's in $difference pixels"
cp "$work/area.png" "$work/smooth.png"
smooth_again() {
    grab "$(area_geometry)" "$work/area.png"
    differing_pixels "$work/area.png" "$work/smooth.png"
}
xdotool key ctrl+alt+s
await_still 10 smooth_again ||
    fail "Ctrl+Alt+S again: $difference pixels differ from the smooth picture before"
stop_window

# The choice comes back, with the constructions over the frame.
start_scaled --show "$all"
await_still 90 area_changes || fail "the remembered smooth run did not end: $difference"
check_smooth "${first_colours[@]}"
cp "$work/area.png" "$work/smooth.png"
xdotool key ctrl+alt+s
await_still 10 classic_differs shown ||
    fail "Ctrl+Alt+S: the picture differs from the renderer's with --show in $difference pixels"
xdotool key ctrl+alt+s
await_still 10 smooth_again || {
    mkdir -p "$failures"
    cp "$work/area.png" "$failures/smooth-whole.png"
    cp "$work/smooth.png" "$failures/smooth-ticks.png"
    fail "painted whole, $difference pixels differ from the constructions the ticks left" \
        "(see $failures/smooth-whole.png and smooth-ticks.png)"
}
xdotool mousemove --sync $((left + 756 * 3 / 2)) $((top + 544 * 3 / 2)) click 1
white() {
    grab "$(area_geometry)" "$work/area.png"
    [[ "$(convert "$work/area.png" -shave 3x3 -format '%k %[hex:p{0,0}]' info:)" == "1 FFFFFF" ]]
}
eventually 10 white || fail "REFRESH left the smooth picture on the screen"
stop_window

start_scaled --picture classic
await_still 90 classic_differs ||
    fail "with --picture classic the picture differs from the renderer's in $difference pixels"
stop_window
echo "PASS: the smooth picture at 150 %, antialiased and even; classic at once; remembered"
