#!/bin/bash
# The explore strip under the lines. After a run it is shown from its
# shortcut and the window grows by its height; a click on the l2 slider's
# groove and the Right key move l2, the ratio control steps v/w by the Right
# key, a drag with the real pointer and the wheel. After each change the
# screen shows the renderer's frame for the same entries, set as the strip
# set them, and the entries hold their texts. A window started with those
# entries (the strip remembered) shows the same strip and entries. Hidden
# again and undone a step per change, the window is the classic one pixel
# for pixel.
#
# usage: xvfb_explore_strip.sh PATH/TO/zirkota PATH/TO/zirkota-render FAILURE_DIR
# A failed check leaves the screen's and the expected pictures in FAILURE_DIR.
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

# The strip (form::kExploreStrip at client 8,609, 857 x 32) and its
# controls' centres; the window grows by 44 pixels while it is shown.
readonly STRIP_Y=609 STRIP_HEIGHT=32 GROWN=44
readonly L2_GROOVE_RIGHT_X=$((8 + 246 + 185)) SLIDER_Y=$((609 + 16))
readonly RATIO_X=$((8 + 498 + 125)) RATIO_Y=$((609 + 16))
readonly CLASSIC_HEIGHT=605

# The renderer's picture of the drawing area after ACTIONS, as the window
# shows it.
expected() {
    local file
    file="$work/expected-$(md5sum <<<"$1" | cut -c1-12).png"
    "$render" --actions "$1" --png "$work/rendered.png"
    rendered_drawing_area "$work/rendered.png" "$file"
    echo "$file"
}
difference_to() {
    screen_drawing_area "$work/area.png"
    differing_pixels "$work/area.png" "$1"
}
shows() { [[ "$(difference_to "$1")" == "0" ]]; }
expect_shows() {
    eventually 5 shows "$1" && return 0
    mkdir -p "$failures"
    local name="explore-${2// /-}"
    cp "$work/area.png" "$failures/$name-screen.png"
    cp "$1" "$failures/$name-expected.png"
    fail "$2: the screen does not show the renderer's picture ($(differing_pixels \
        "$work/area.png" "$1") pixels differ; see $failures/$name-*.png)"
}

# The text of the entry at client (X, Y), copied through the clipboard.
entry_text() {
    xdotool mousemove --sync $((left + scale * $1)) $((top + scale * $2)) click 1
    xdotool key ctrl+a ctrl+c
    # shellcheck disable=SC2317  # called through eventually
    copied() { [[ -n "$(clipboard 2>/dev/null)" ]]; }
    eventually 5 copied || fail "nothing copied from the entry at $1,$2"
    clipboard
}
expect_entries() {
    local v w l1 l2
    v=$(entry_text "$V_X" "$V_Y") w=$(entry_text "$W_X" "$W_Y")
    l1=$(entry_text "$L1_X" "$L1_Y") l2=$(entry_text "$L2_X" "$L2_Y")
    [[ "$v $w $l1 $l2" == "$1" ]] || fail "$2: the entries read $v $w $l1 $l2, not $1"
}

# The window's height on the screen, from the X server.
window_height() { xwininfo -id "$window" | awk '/^ *Height:/ { print $2 }'; }
height_is() { [[ "$(window_height)" == "$1" ]]; }
# The client rectangle (X, Y, WIDTH, HEIGHT) of the screen into FILE.
look_at() {
    screenshot "$work/screen.png"
    client_area "$work/screen.png" "$@"
}

echo "the strip shown after a run"
start_fast_window "$program"
click_at "$GO_X" "$GO_Y"
readonly run="go;tick 301"
await_still 30 difference_to "$(expected "$run")" || fail "the run did not end on frame 300"
look_at 0 0 873 "$CLASSIC_HEIGHT" "$work/classic.png"
key_in_window ctrl+alt+e
eventually 5 height_is $((HEIGHT + scale * GROWN)) || fail "the window did not grow by the strip"

echo "the l2 slider: a click on its groove, then Right"
click_at "$L2_GROOVE_RIGHT_X" "$SLIDER_Y"
expect_shows "$(expected "$run;set l2 30")" "l2 slider clicked"
xdotool key Right
expect_shows "$(expected "$run;set l2 31")" "l2 slider Right"
expect_entries "3 1 80 31" "the l2 slider"

echo "the ratio control: Right, a drag and the wheel"
click_at "$RATIO_X" "$RATIO_Y"
xdotool key Right
ratio="$run;set l2 31;set v 37;set w 12"
expect_shows "$(expected "$ratio")" "ratio Right"
# Two steps of 12 pixels to the right, one gesture: 37/12, 34/11, 31/10.
xdotool mousemove --sync $((left + scale * RATIO_X)) $((top + scale * RATIO_Y)) mousedown 1
xdotool mousemove --sync $((left + scale * (RATIO_X + 13))) $((top + scale * RATIO_Y))
xdotool mousemove --sync $((left + scale * (RATIO_X + 25))) $((top + scale * RATIO_Y)) mouseup 1
ratio="$run;set l2 31;set v 31;set w 10"
expect_shows "$(expected "$ratio")" "ratio dragged"
# A notch up steps above: 28/9.
xdotool click 4
ratio="$run;set l2 31;set v 28;set w 9"
expect_shows "$(expected "$ratio")" "ratio wheel"
expect_entries "28 9 80 31" "the ratio control"
click_at "$RATIO_X" "$RATIO_Y"  # the focus back on the control for the look below
look_at 8 "$STRIP_Y" 857 "$STRIP_HEIGHT" "$work/strip-explored.png"
look_at 648 3 225 366 "$work/groups-explored.png"
kill "$pid"
wait "$pid" 2>/dev/null || true

echo "the same entries typed and GO, the strip remembered"
start_window "$program" --speed 20 --v 28 --w 9 --l2 31 --go
look_at 648 3 225 366 "$work/groups-typed.png"
click_at "$RATIO_X" "$RATIO_Y"
look_at 8 "$STRIP_Y" 857 "$STRIP_HEIGHT" "$work/strip-typed.png"
for part in strip groups; do
    if [[ "$(differing_pixels "$work/$part-explored.png" "$work/$part-typed.png")" != "0" ]]; then
        mkdir -p "$failures"
        cp "$work/$part-explored.png" "$work/$part-typed.png" "$failures/"
        fail "the $part of the explored and the typed entries differ (see $failures)"
    fi
done

echo "hidden, and the five changes undone"
key_in_window ctrl+alt+e
eventually 5 height_is $((HEIGHT - scale * GROWN)) || fail "the window did not shrink back"
kill "$pid"
wait "$pid" 2>/dev/null || true
start_fast_window "$program"
[[ "$HEIGHT" == "$(($(window_height)))" ]] || fail "the hidden strip is remembered wrongly"
click_at "$GO_X" "$GO_Y"
await_still 30 difference_to "$(expected "$run")" || fail "the second run did not end"
key_in_window ctrl+alt+e
eventually 5 height_is $((HEIGHT + scale * GROWN)) || fail "the strip did not show again"
click_at "$L2_GROOVE_RIGHT_X" "$SLIDER_Y"
xdotool key Right
click_at "$RATIO_X" "$RATIO_Y"
xdotool key Right
xdotool click 4
expect_shows "$(expected "$run;set l2 31;set v 34;set w 11")" "the changes again"
key_in_window ctrl+alt+e
eventually 5 height_is "$HEIGHT" || fail "the window did not shrink back"
key_in_window ctrl+z ctrl+z ctrl+z ctrl+z
expect_shows "$(expected "$run")" "undone"
classic_again() {
    look_at 0 0 873 "$CLASSIC_HEIGHT" "$work/hidden.png"
    [[ "$(differing_pixels "$work/hidden.png" "$work/classic.png")" == "0" ]]
}
if ! eventually 5 classic_again; then
    mkdir -p "$failures"
    cp "$work/hidden.png" "$failures/explore-hidden-screen.png"
    cp "$work/classic.png" "$failures/explore-hidden-expected.png"
    fail "hidden, the window is not the classic one (see $failures/explore-hidden-*.png)"
fi

echo "PASS: the explore strip's sliders and ratio control on the screen"
