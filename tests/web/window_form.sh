#!/usr/bin/env bash
# Writes the real window's client area (885 x 570) to a PNG, for the page's
# whole-form comparison:
#   window_form.sh ZIRKOTA OUT_PNG                        as it starts
#   window_form.sh ZIRKOTA OUT_PNG LAST_FRAME OPTION...   started with the
#     options (--speed 20 --go), once its picture is LAST_FRAME (a 633 x 553
#     PNG of the renderer) and stands still: the run has ended
set -euo pipefail

if [[ $# -ne 2 && $# -lt 4 ]]; then
    echo "usage: $0 ZIRKOTA OUT_PNG [LAST_FRAME OPTION...]" >&2
    exit 2
fi
# shellcheck source=tests/support/window_driver.sh
. "$(dirname "$0")/../support/window_driver.sh" "$0" "$@"
program=$1 out=$2
shift 2
last_frame=""
if [[ $# -gt 0 ]]; then
    last_frame=$1
    shift
fi
if [[ -z "$last_frame" ]]; then
    start_window "$program"
else
    # start_window with the options: the same steps, the program given them.
    wrapper="$work/zirkota-with-options"
    printf '#!/bin/sh\nexec %q' "$program" >"$wrapper"
    printf ' %q' "$@" >>"$wrapper"
    printf '\n' >>"$wrapper"
    chmod +x "$wrapper"
    start_window "$wrapper"
    rendered_drawing_area "$last_frame" "$work/expected.png"
    shown_differs() {
        screen_drawing_area "$work/shown.png"
        differing_pixels "$work/shown.png" "$work/expected.png"
    }
    await_still 60 shown_differs || fail "the window's run did not end on the last frame ($difference pixels differ)"
fi
# Painted once the form shows its many colours (fills, edges, text).
painted() {
    screenshot "$work/screen.png"
    client_area "$work/screen.png" 0 0 885 570 "$out"
    (($(convert "$out" -format %k info:) > 16))
}
eventually 10 painted || fail "the window's form was never painted"
