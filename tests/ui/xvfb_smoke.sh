#!/bin/bash
# The real program in a real X server, used as a person would: set the speed
# to the fastest with the keyboard, press GO with the mouse, let the run end,
# then compare the drawing area on the screen pixel for pixel with the
# headless renderer's last frame for the same entries.
#
# usage: xvfb_smoke.sh PATH/TO/zirkota PATH/TO/zirkota-render
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 ZIRKOTA ZIRKOTA_RENDER" >&2
    exit 2
fi
# shellcheck source=tests/support/window_driver.sh
. "$(dirname "$0")/../support/window_driver.sh" "$0" "$@"
# shellcheck source=tests/support/await_exit.sh
. "$(dirname "$0")/../support/await_exit.sh"

program=$1
render=$2

# The reference: the last frame of a run with the default entries.
"$render" --v 3 --w 1 --l1 80 --l2 20 --frame 300 --png "$work/rendered.png"
rendered_drawing_area "$work/rendered.png" "$work/expected.png"

start_window "$program"
echo "window $window at ($left, $top), $WIDTH x $HEIGHT"
((WIDTH >= 873 && HEIGHT >= 561)) || fail "client area $WIDTH x $HEIGHT is smaller than 873 x 561"

# Speed 20: click into the track bar (client (696, 440), 121 x 25) at its
# thumb, then End moves the thumb to the right end.
xdotool mousemove --sync $((left + 756)) $((top + 450)) click 1
xdotool key End
sleep 0.2

# GO: client (696, 376), 121 x 41.
click_at "$GO_X" "$GO_Y"

# 301 frames at 30 ms take about 9 s; wait until the screen shows the last
# frame and it stays (the run has ended).
screen_differs() {
    screen_drawing_area "$work/actual.png"
    differing_pixels "$work/actual.png" "$work/expected.png"
}
await_still 60 screen_differs ||
    fail "the drawing area differs from the renderer in $difference pixels"

kill -0 "$pid" || fail "the program ended by itself"

# Close the window as a window manager's close button does (WM_DELETE_WINDOW):
# the program ends at once with exit code 0.
close_window "$window"
await_exit "$pid"
[[ -n "$exit_status" ]] || fail "the program did not end when its window was closed"
pid=""
[[ "$exit_status" == "0" ]] || fail "the program ended with exit code $exit_status"
echo "PASS: the drawing area equals frame 300 of the renderer; closing ended the program with 0"
