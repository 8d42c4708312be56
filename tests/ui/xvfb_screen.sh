#!/bin/bash
# A scripted session in the real window, checking the screen (not the
# widget's own painting) after every step a person takes: the white picture
# at start, a stopped frame equal to one of the renderer's, REFRESH white at
# once, GO again from frame 0, the picture kept when covered and uncovered and
# when hidden and shown again (minimised and restored, under a window
# manager), frame 300 at the end of a run, and the sign
# and leading digits of negative ratios in their displays. With
# QT_SCALE_FACTOR=2 every check is made on the doubled window.
#
# usage: xvfb_screen.sh PATH/TO/zirkota PATH/TO/zirkota-render FAILURE_DIR
# A failed check leaves the screenshot, the expected picture and a difference
# image in FAILURE_DIR and names them.
set -euo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: $0 ZIRKOTA ZIRKOTA_RENDER FAILURE_DIR" >&2
    exit 2
fi
# shellcheck source=tests/support/window_driver.sh
. "$(dirname "$0")/../support/window_driver.sh" "$0" "$@"

program=$1
render=$2
failures=$3
step=""

# Keeps the evidence of a failed step, then fails: ACTUAL [EXPECTED].
fail_showing() {
    local message=$1 actual=$2 expected=${3:-}
    local name="scale${scale}-${step// /-}"
    mkdir -p "$failures"
    cp "$work/screen.png" "$failures/$name-screen.png" 2>/dev/null || true
    cp "$actual" "$failures/$name-actual.png"
    echo "screenshot: $failures/$name-screen.png, actual: $failures/$name-actual.png" >&2
    if [[ -n "$expected" ]]; then
        cp "$expected" "$failures/$name-expected.png"
        compare "$actual" "$expected" -compose src "$failures/$name-diff.png" 2>/dev/null || true
        echo "expected: $failures/$name-expected.png, difference: $failures/$name-diff.png" >&2
    fi
    fail "$step: $message"
}

# The pixels of an image as one hash, whatever its file's format.
signature() { convert "$1" -alpha off -depth 8 -format '%#' info:; }

# The renderer's frame K for the default entries, as the window shows it.
expected_frame() {
    local file="$work/expected-$1.png"
    if [[ ! -f "$file" ]]; then
        "$render" --frame "$1" --png "$work/rendered-$1.png"
        rendered_drawing_area "$work/rendered-$1.png" "$file"
    fi
    echo "$file"
}

# Sets frame_signature to the pixel hash of the renderer's frame K; each
# frame is rendered and hashed once.
declare -A frame_signatures
frame_signature=""
load_frame_signature() {
    [[ -n "${frame_signatures[$1]:-}" ]] || frame_signatures[$1]=$(signature "$(expected_frame "$1")")
    frame_signature=${frame_signatures[$1]}
}

# Sets matched to the K from FIRST to LAST whose frame equals the image
# ACTUAL, or to nothing. The latest frames come first: a run stopped just now
# is most likely to show one of them.
matched=""
match_frame() {
    local actual=$1 first=$2 last=$3 wanted k
    matched=""
    wanted=$(signature "$actual")
    for ((k = last > 300 ? 300 : last; k >= first; k--)); do
        load_frame_signature "$k"
        if [[ "$frame_signature" == "$wanted" ]]; then
            matched=$k
            return
        fi
    done
}

now_ms() { date +%s%3N; }

# The most frames a run at 120 ms a frame can have drawn since START_MS.
frames_since() { echo $((($(now_ms) - $1) / 120 + 1)); }

# Expects the picture white on screen. Given MILLISECONDS, looks again until
# they have passed, as a loaded test machine may take a moment to handle the
# click (a picture that is not cleared stays as it was, however long).
expect_white() {
    local seen deadline=$(($(now_ms) + ${1:-0}))
    while :; do
        screen_drawing_area "$work/area.png"
        seen=$(convert "$work/area.png" -format '%k %[hex:p{0,0}]' info:)
        [[ "$seen" != "1 FFFFFF" && $(now_ms) -lt $deadline ]] || break
    done
    [[ "$seen" == "1 FFFFFF" ]] ||
        fail_showing "the picture is not white on screen ($seen: colours, first pixel)" "$work/area.png"
}

expect_frame() {
    local k=$1
    load_frame_signature "$k"
    screen_drawing_area "$work/area.png"
    [[ "$(signature "$work/area.png")" == "$frame_signature" ]] ||
        fail_showing "the screen does not show frame $k" "$work/area.png" "$(expected_frame "$k")"
}

# Checks on screen that the display at client (X, Y), 65 x 30, begins with a
# minus sign: the first mark inside its border is a short dash, not a digit.
expect_leading_minus() {
    local name=$1 x=$2 y=$3
    screenshot "$work/screen.png"
    client_area "$work/screen.png" "$x" "$y" 65 30 "$work/display.png"
    local verdict
    verdict=$(convert "$work/display.png" -alpha off -depth 8 ppm:- | /usr/bin/python3 -c '
import sys
data = sys.stdin.buffer.read()
parts = data.split(maxsplit=4)
width, height, pixels = int(parts[1]), int(parts[2]), parts[4]
scale = int(sys.argv[1])
rgb = [tuple(pixels[3 * i:3 * i + 3]) for i in range(width * height)]
background = max(set(rgb), key=rgb.count)
border = 3 * scale
def ink(x, y):
    return max(abs(a - b) for a, b in zip(rgb[y * width + x], background)) > 60
columns = [x for x in range(border, width - border)
           if any(ink(x, y) for y in range(border, height - border))]
if not columns:
    print("no text"); sys.exit()
first = [columns[0]]
while first[-1] + 1 in columns:
    first.append(first[-1] + 1)
def rows(cols):
    return [y for y in range(border, height - border) if any(ink(x, y) for x in cols)]
mark, text = rows(first), rows(columns)
mark_height, text_height = mark[-1] - mark[0] + 1, text[-1] - text[0] + 1
if mark_height * 3 <= text_height and len(first) >= 3 * scale:
    print("minus")
else:
    print(f"first mark {len(first)} x {mark_height} px, text {text_height} px high")
' "$scale")
    [[ "$verdict" == "minus" ]] ||
        fail_showing "$name does not begin with its minus sign on screen ($verdict)" "$work/display.png"
}

start_window "$program"
echo "window $window at ($left, $top), $WIDTH x $HEIGHT, scale $scale"

step="start"; echo "${SECONDS}s: $step"
expect_white

step="GO then STOP"; echo "${SECONDS}s: $step"
click_at "$GO_X" "$GO_Y"
started=$(now_ms)
sleep 2.5
click_at "$STOP_X" "$STOP_Y"
latest=$(frames_since "$started")
sleep 0.3
screen_drawing_area "$work/stopped.png"
match_frame "$work/stopped.png" 0 "$latest"
stopped_at=$matched
[[ -n "$stopped_at" ]] || fail_showing "the screen shows none of frames 0..$latest" "$work/stopped.png"
echo "stopped at frame $stopped_at"
step="stopped a second later"; echo "${SECONDS}s: $step"
sleep 1
expect_frame "$stopped_at"

step="REFRESH"; echo "${SECONDS}s: $step"
click_at "$REFRESH_X" "$REFRESH_Y"
expect_white 500

step="GO again"; echo "${SECONDS}s: $step"
click_at "$GO_X" "$GO_Y"
started=$(now_ms)
sleep 0.4
click_at "$STOP_X" "$STOP_Y"
latest=$(frames_since "$started")
sleep 0.3
screen_drawing_area "$work/restarted.png"
match_frame "$work/restarted.png" 0 "$latest"
restarted_at=$matched
[[ -n "$restarted_at" ]] ||
    fail_showing "after REFRESH the run did not start again from frame 0 (none of frames 0..$latest)" \
        "$work/restarted.png"
echo "the run started again from frame 0; stopped at frame $restarted_at"

step="covered and uncovered"; echo "${SECONDS}s: $step"
display -title cover -geometry "+$((left + 100 * scale))+$((top + 100 * scale))" \
    "$work/restarted.png" &
cover=$!
eventually 5 window_shown '^cover$' || true
sleep 0.3
kill "$cover"
wait "$cover" 2>/dev/null || true
sleep 0.5
expect_frame "$restarted_at"

if [[ -n "$window_manager" ]]; then
    step="minimised and restored"; echo "${SECONDS}s: $step"
    xdotool windowminimize --sync "$window"
    sleep 0.3
    ! window_shown '^ZIRKOTA$' ||
        fail "$step: the window is still on screen after minimising"
    xdotool windowactivate --sync "$window"
else
    step="hidden and shown"; echo "${SECONDS}s: $step"
    xdotool windowunmap --sync "$window"
    sleep 0.3
    xdotool windowmap --sync "$window"
fi
sleep 0.5
expect_frame "$restarted_at"

step="end of a run"; echo "${SECONDS}s: $step"
xdotool mousemove --sync $((left + scale * 756)) $((top + scale * 450)) click 1
xdotool key End
click_at "$GO_X" "$GO_Y"
load_frame_signature 300
for _ in $(seq 60); do
    sleep 1
    screen_drawing_area "$work/area.png"
    [[ "$(signature "$work/area.png")" == "$frame_signature" ]] && break
done
expect_frame 300

step="negative ratios"; echo "${SECONDS}s: $step"
# v in GroupBox1 at client (688, 59), l1 in GroupBox2 at client (680, 248).
for entry in "704 74 -12345" "700 263 -80"; do
    read -r x y text <<<"$entry"
    click_at "$x" "$y"
    xdotool key ctrl+a
    xdotool type -- "$text"
done
click_at "$GO_X" "$GO_Y"
sleep 0.3
click_at "$STOP_X" "$STOP_Y"
sleep 0.2
expect_leading_minus "the i display (-12345.0000)" 728 139
expect_leading_minus "the lambda display (-4.0000)" 728 328

echo "PASS: every screen check at scale $scale"
