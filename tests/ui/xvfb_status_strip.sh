#!/bin/bash
# The strip of lines under the picture on the real screen: white at start,
# GO's line drawn after a GO that does nothing without a box (v is 0), the
# readouts moving during a run and standing still once STOP is pressed. The
# lines' texts themselves are read back by StatusStripTest.
#
# usage: xvfb_status_strip.sh PATH/TO/zirkota PATH/TO/zirkota-render
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 ZIRKOTA ZIRKOTA_RENDER" >&2
    exit 2
fi
# shellcheck source=tests/support/window_driver.sh
. "$(dirname "$0")/../support/window_driver.sh" "$0" "$@"

program=$1

convert -size "$((scale * LINE_WIDTH))x$((scale * LINE_HEIGHT))" xc:white "$work/white.png"

# How many pixels of the line at client row Y are not white.
inked_pixels() {
    screenshot "$work/screen.png"
    client_area "$work/screen.png" "$STRIP_X" "$1" "$LINE_WIDTH" "$LINE_HEIGHT" "$work/line.png"
    differing_pixels "$work/line.png" "$work/white.png"
}
inked() { [[ "$(inked_pixels "$1")" != "0" ]]; }

start_window "$program"
echo "window $window at ($left, $top), $WIDTH x $HEIGHT, scale $scale"
((HEIGHT >= 561 + 44)) || fail "the window is $HEIGHT high: no room for the strip below 561"

[[ "$(inked_pixels "$GO_LINE_Y")" == "0" && "$(inked_pixels "$READOUTS_Y")" == "0" ]] ||
    fail "the strip is not white at start"

# GO with v 0 does nothing and shows no box; the line says why.
type_into "$V_X" "$V_Y" 0
click_at "$GO_X" "$GO_Y"
eventually 10 inked "$GO_LINE_Y" || fail "GO's line did not show on the screen"
[[ "$(inked_pixels "$READOUTS_Y")" == "0" ]] || fail "readouts shown with no frame on the screen"
echo "GO's line shows: $(inked_pixels "$GO_LINE_Y") pixels"

# A run: the readouts follow the ticks.
type_into "$V_X" "$V_Y" 3
type_into "$W_X" "$W_Y" 1
type_into "$L1_X" "$L1_Y" 80
type_into "$L2_X" "$L2_Y" 32
click_at "$GO_X" "$GO_Y"
eventually 10 inked "$READOUTS_Y" || fail "the readouts did not show during the run"
# An accepted GO with exact displays and no named curve has nothing to say:
# its line is white again (l2 40 would name the deltoid).
[[ "$(inked_pixels "$GO_LINE_Y")" == "0" ]] || fail "GO's line kept the refused GO's text"
readouts_look() {
    screenshot "$work/screen.png"
    client_area "$work/screen.png" "$STRIP_X" "$READOUTS_Y" "$LINE_WIDTH" "$LINE_HEIGHT" "$1"
}
readouts_look "$work/first.png"
moved() {
    readouts_look "$work/now.png"
    [[ "$(differing_pixels "$work/now.png" "$work/first.png")" != "0" ]]
}
eventually 10 moved || fail "the readouts stood still during the run"

# STOP: the readouts stand still.
click_at "$STOP_X" "$STOP_Y"
readouts_look "$work/stopped.png"
readouts_still() {
    readouts_look "$work/now.png"
    differing_pixels "$work/now.png" "$work/stopped.png"
}
await_still 10 readouts_still || {
    readouts_look "$work/stopped.png"
    await_still 10 readouts_still || fail "the readouts still change after STOP ($difference pixels)"
}
echo "PASS: the strip is white at start, shows GO's line and readouts that stop with STOP"
