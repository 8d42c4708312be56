#!/bin/bash
# The window opened from the command line on a given curve, as a teacher's
# menu entry would: the entries' texts, the fastest speed and --go give the
# renderer's last frame for those entries on the screen, without a click; a
# refused entry with --go brings up GO's usual warning, and a session ending
# the program then closes the box with the window.
#
# usage: xvfb_command_line.sh PATH/TO/zirkota PATH/TO/zirkota-render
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

# Starts the program with ARGS through a wrapper, as start_window takes a path.
start_with() {
    printf '#!/bin/sh\nexec %q' "$program" >"$work/zirkota-args"
    printf ' %q' "$@" >>"$work/zirkota-args"
    printf '\n' >>"$work/zirkota-args"
    chmod +x "$work/zirkota-args"
    start_window "$work/zirkota-args"
}

"$render" --v -5 --w 2 --l1 30 --l2 40 --frame 300 --png "$work/rendered.png"
rendered_drawing_area "$work/rendered.png" "$work/expected.png"
start_with --v -5 --w 2 --l1=30 --l2 40 --speed 20 --go
# 301 frames at 30 ms: about nine seconds; at the middle speed it takes 36.
SECONDS=0
shown_differs() {
    screen_drawing_area "$work/shown.png"
    differing_pixels "$work/shown.png" "$work/expected.png"
}
await_still 25 shown_differs ||
    fail "the run of the command line's entries did not end within 25 s ($difference pixels differ)"
echo "--v -5 --w 2 --l1=30 --l2 40 --speed 20 --go: the run's last frame after $SECONDS s"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""

start_with --w 0 --go
eventually 5 window_shown '^Warning$' || fail "--w 0 --go brought up no warning box"
# The session ends the program while the box is open: box and window close.
kill -TERM "$pid"
await_exit "$pid"
[[ -n "$exit_status" ]] || fail "the program went on running when asked to end with its box open"
pid=""
[[ "$exit_status" == "0" ]] || fail "the program ended with exit code $exit_status"
echo "PASS: the command line's entries, speed and --go, GO's warning, and ending with it open"
