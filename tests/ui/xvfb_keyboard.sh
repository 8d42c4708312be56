#!/bin/bash
# The keyboard on the real screen: Enter in an entry presses GO, and the
# focus then lies on STOP, so that Enter pauses the run; after STOP it lies
# on GO, so that Enter goes on. A refused GO from an entry shows its line
# beside the classic box. F1 opens the help window.
#
# usage: xvfb_keyboard.sh PATH/TO/zirkota
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 ZIRKOTA" >&2
    exit 2
fi
# shellcheck source=tests/support/window_driver.sh
. "$(dirname "$0")/../support/window_driver.sh" "$0" "$@"

start_fast_window "$1"
screen_drawing_area "$work/white.png"

# Pixels of the drawing area that differ from the picture in FILE.
changed_from() {
    screen_drawing_area "$work/now.png"
    differing_pixels "$work/now.png" "$1"
}
moving() {
    screen_drawing_area "$work/before.png"
    eventually 5 changed_since_before
}
changed_since_before() { [[ "$(changed_from "$work/before.png")" != "0" ]]; }
still() {
    screen_drawing_area "$work/held.png"
    changed_from "$work/held.png"
}

# Enter in the v entry presses GO.
click_at "$V_X" "$V_Y"
xdotool key --clearmodifiers Return
changed_since_white() { [[ "$(changed_from "$work/white.png")" != "0" ]]; }
eventually 10 changed_since_white || fail "Enter in an entry did not press GO"
moving || fail "the run does not go on after Enter"

# The focus is on STOP: Enter pauses the run.
xdotool key --clearmodifiers Return
await_still 10 still || fail "Enter after GO did not press STOP ($difference pixels moved)"

# The focus is on GO: Enter goes on.
xdotool key --clearmodifiers Return
moving || fail "Enter after STOP did not press GO"

# A whole number beyond the range, entered with Enter: the classic box, and
# the line beside it.
xdotool key --clearmodifiers Return
await_still 10 still || fail "Enter did not press STOP again"
click_at "$V_X" "$V_Y"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 99999999999
xdotool key --clearmodifiers Return
box=$(wait_window Warning)
[[ -n "$box" ]] || fail "no box for a v beyond the range"
line_inked() {
    screenshot "$work/screen.png"
    client_area "$work/screen.png" "$STRIP_X" "$GO_LINE_Y" "$LINE_WIDTH" "$LINE_HEIGHT" "$work/line.png"
    convert -size "$((scale * LINE_WIDTH))x$((scale * LINE_HEIGHT))" xc:white "$work/blank.png"
    [[ "$(differing_pixels "$work/line.png" "$work/blank.png")" != "0" ]]
}
eventually 10 line_inked || fail "the refusal's line does not show beside the box"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key --clearmodifiers Return
wait_gone Warning

# F1 opens the help window, Esc closes it; F1 again opens it again.
xdotool windowfocus --sync "$window" 2>/dev/null || true
for _ in 1 2; do
    xdotool key --clearmodifiers F1
    help=$(wait_window 'ZIRKOTA help')
    [[ -n "$help" ]] || fail "F1 opened no help window"
    xdotool windowfocus --sync "$help" 2>/dev/null || true
    xdotool key --clearmodifiers Escape
    wait_gone 'ZIRKOTA help'
    xdotool windowfocus --sync "$window" 2>/dev/null || true
done
echo "PASS: Enter presses GO from an entry, then STOP, then GO; a refusal shows its line; F1 helps"
