#!/bin/bash
# Dragging the handles of the picture with the real pointer. After a run the
# tracer is dragged along its arm: halfway, the screen shows what the
# renderer's drag to that point shows; released, the frame of the entries
# the drag left, typed and GO'd, and l2 holds the renderer's text. Ctrl+Z,
# Ctrl+Shift+Z and Ctrl+Y bring back the picture, the entries and the
# displays exactly, the Alt+arrow nudges step the lengths and Alt+Page Up
# the ratio; a window started with the dragged entries shows the
# same entries and displays. Then the planet centre is dragged while a run
# goes on: the run goes on with the new l1 to its last frame.
#
# usage: xvfb_drag.sh PATH/TO/zirkota PATH/TO/zirkota-render FAILURE_DIR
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

# The renderer's picture of the drawing area after ACTIONS with ENTRIES
# (options), as the window shows it; named by what it shows.
expected() {
    local file
    file="$work/expected-$(md5sum <<<"$1 $2" | cut -c1-12).png"
    # shellcheck disable=SC2086  # the entries are options, split on purpose
    "$render" $1 --actions "$2" --png "$work/rendered.png"
    rendered_drawing_area "$work/rendered.png" "$file"
    echo "$file"
}

# How many pixels of the drawing area differ from the picture FILE.
difference_to() {
    screen_drawing_area "$work/area.png"
    differing_pixels "$work/area.png" "$1"
}
shows() { [[ "$(difference_to "$1")" == "0" ]]; }

# Expects the picture FILE on the screen within a few seconds, WHAT having
# brought it; keeps the evidence otherwise.
expect_shows() {
    eventually 5 shows "$1" && return 0
    mkdir -p "$failures"
    local name="drag-${2// /-}"
    cp "$work/area.png" "$failures/$name-screen.png"
    cp "$1" "$failures/$name-expected.png"
    fail "$2: the screen does not show the expected picture ($(differing_pixels "$work/area.png" \
        "$1") pixels differ; see $failures/$name-*.png)"
}

# The entries and the lambda display (GroupBox2, client 648,192 225x177).
entries_look() {
    screenshot "$work/screen.png"
    client_area "$work/screen.png" 648 192 225 177 "$1"
}
entries_match() {
    entries_look "$work/entries.png"
    [[ "$(differing_pixels "$work/entries.png" "$1")" == "0" ]]
}
expect_entries() {
    eventually 5 entries_match "$1" && return 0
    mkdir -p "$failures"
    cp "$work/entries.png" "$failures/drag-entries-${2// /-}-screen.png"
    cp "$1" "$failures/drag-entries-${2// /-}-expected.png"
    fail "$2: the entries do not show as expected"
}

# The text of the entry at client (X, Y), copied through the clipboard; Tab
# then takes the focus on, out of the entries.
entry_text() {
    click_at "$1" "$2"
    xdotool key ctrl+a ctrl+c
    eventually 5 clipboard_is_nonempty || fail "nothing copied from the entry at $1,$2"
    clipboard
    xdotool key Tab
}
clipboard_is_nonempty() { [[ -n "$(clipboard 2>/dev/null)" ]]; }

# The pointer to the picture's pixel (X, Y).
pointer_to() {
    xdotool mousemove --sync $((left + scale * (8 + $1))) $((top + scale * (8 + $2)))
}
# Drags with the left button from the first picture pixel "X,Y" through the
# others; the button stays down at the last.
press_and_move() {
    local point
    pointer_to "${1%,*}" "${1#*,}"
    xdotool mousedown 1
    shift
    for point in "$@"; do pointer_to "${point%,*}" "${point#*,}"; done
}


echo "the tracer, after a run"
start_fast_window "$program"
click_at "$GO_X" "$GO_Y"
last=$(expected "" "go;tick 301")
await_still 30 difference_to "$last" || fail "the run did not end on frame 300"
entries_look "$work/entries-before.png"
# At frame 300 of the classic entries the tracer is at 582,277, its arm along +x.
readonly run="go;tick 301"
press_and_move 582,277 590,279 596,276
expect_shows "$(expected "" "$run;drag 582,277 590,279 596,276")" "halfway through the drag"
pointer_to 609 277
xdotool mouseup 1
# 27 px more at 2.67 px a unit, in steps of 0.2: l2 = 30.2.
readonly text=30.2
expect_shows "$(expected "" "$run;drag 582,277 609,277")" "released, as the renderer drags"
dropped=$(expected "--l2 $text" "$run")
expect_shows "$dropped" "released, as typed and GO"
entries_look "$work/entries-dragged.png"
if [[ "$(differing_pixels "$work/entries-dragged.png" "$work/entries-before.png")" == "0" ]]; then
    fail "the entries and the lambda display did not follow the drag"
fi

xdotool key ctrl+z
expect_shows "$last" "ctrl+z"
expect_entries "$work/entries-before.png" "ctrl+z"
xdotool key ctrl+shift+z
expect_shows "$dropped" "ctrl+shift+z"
expect_entries "$work/entries-dragged.png" "ctrl+shift+z"
xdotool key ctrl+z ctrl+y
expect_shows "$dropped" "ctrl+z ctrl+y"
expect_entries "$work/entries-dragged.png" "ctrl+z ctrl+y"
# The keyboard's nudges, a step of 0.2 at this scale each, ten with Shift.
xdotool key alt+Up
expect_shows "$(expected "--l2 30.4" "$run")" "alt+Up"
xdotool key alt+shift+Right
expect_shows "$(expected "--l1 82 --l2 30.4" "$run")" "alt+shift+Right"
# The ratio's step above 3/1 among denominators up to 12; the frame keeps
# its number.
xdotool key alt+shift+Left alt+Prior
expect_shows "$(expected "--v 37 --w 12 --l1 80 --l2 30.4" "$run")" "alt+Page_Up"
xdotool key ctrl+z ctrl+z ctrl+z ctrl+z
expect_shows "$dropped" "the nudges undone"
[[ "$(entry_text "$L2_X" "$L2_Y")" == "$text" ]] || fail "l2 does not read $text"
kill "$pid"
wait "$pid" 2>/dev/null || true

echo "the same entries typed and GO"
start_window "$program" --speed 20 --l2 "$text" --go
expect_entries "$work/entries-dragged.png" "typed and GO"
kill "$pid"
wait "$pid" 2>/dev/null || true

echo "the planet centre, while a run goes on"
# With l1 = 1 the planet centre stays within a pixel of 317,277 for the
# whole run; dragged outwards along the crank it sets l1.
start_window "$program" --speed 20 --l1 1 --l2 100
click_at "$GO_X" "$GO_Y"
press_and_move 317,277 340,277 380,277
xdotool mouseup 1
l1=$(entry_text "$L1_X" "$L1_Y")
[[ "$l1" != "1" ]] || fail "l1 did not follow the drag"
await_still 30 difference_to "$(expected "--l1 $l1 --l2 100" "go;tick 301")" ||
    fail "the run did not go on to frame 300 with l1 = $l1"

echo "PASS: drags, undo and redo on the screen"
