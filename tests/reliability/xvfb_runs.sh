#!/bin/bash
# Ten complete runs of the real program under Xvfb, driven as a person would:
# the speed bar moved, STOP, GO and REFRESH pressed at random moments, and a
# warning box brought up by a bad w and dismissed in between. Every run must
# end Finished with its last frame on the screen: the drawing area equal, pixel
# for pixel, to the headless renderer's frame 300 and unchanged a second later.
#
# usage: xvfb_runs.sh PATH/TO/zirkota PATH/TO/zirkota-render [SEED]
set -euo pipefail

if [[ $# -lt 2 ]]; then
    echo "usage: $0 ZIRKOTA ZIRKOTA_RENDER [SEED]" >&2
    exit 2
fi
# shellcheck source=tests/support/window_driver.sh
. "$(dirname "$0")/../support/window_driver.sh" "$0" "$@"

program=$1
render=$2
RANDOM=${3:-7}

"$render" --v 3 --w 1 --l1 80 --l2 20 --frame 300 --png "$work/rendered.png"
rendered_drawing_area "$work/rendered.png" "$work/expected.png"

start_window "$program"

# Client coordinates of the controls' centres.
click() { click_at "$1" "$2"; }
go() { click "$GO_X" "$GO_Y"; }
stop() { click "$STOP_X" "$STOP_Y"; }
refresh() { click "$REFRESH_X" "$REFRESH_Y"; }
# The speed bar to a position (0..20): focus it, Home, then Right steps.
speed() {
    click 700 452
    xdotool key Home
    for _ in $(seq "$1"); do xdotool key Right; done
}
# The text of Edit2 (w).
set_w() {
    click 816 74
    xdotool key ctrl+a
    xdotool type "$1"
}
no_warning() { ! window_shown '^Warning$'; }
pause() { sleep "$(printf '0.%03d' $((RANDOM % 1000)))"; }

crop() { screen_drawing_area "$work/$1"; }
differing() { differing_pixels "$work/$1" "$work/expected.png"; }

# Waits until the last frame is on the screen and stays there.
screen_differs() {
    crop actual.png
    differing actual.png
}
wait_finished() {
    await_still 90 screen_differs ||
        fail "run $1: the last frame is not on the screen ($difference pixels differ)"
}

for run in $(seq 10); do
    if ((run % 3 == 0)); then
        # A bad w: GO brings up the warning box, Enter closes it, nothing starts.
        set_w 0
        go
        eventually 5 window_shown '^Warning$' || fail "run $run: no warning box for w = 0"
        xdotool windowfocus --sync "$shown" || true
        xdotool key Return
        eventually 5 no_warning || fail "run $run: the warning box stayed open"
        set_w 1
    fi
    speed $((18 + RANDOM % 3))
    go
    # Up to three interruptions: STOP, then GO to resume or REFRESH and GO to start afresh.
    for _ in $(seq $((RANDOM % 4))); do
        pause
        stop
        pause
        if ((RANDOM % 2)); then refresh; fi
        if ((RANDOM % 2)); then speed $((18 + RANDOM % 3)); fi
        go
    done
    wait_finished "$run"
    echo "run $run: finished with the last frame on the screen"
done

kill -0 "$pid" || fail "the program ended by itself"
echo "PASS: ten runs, each finished with frame 300 on the screen"
