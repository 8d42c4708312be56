#!/bin/bash
# The program as a native Wayland client under weston's headless backend:
# started with the fastest speed and --go, it runs to the end of the run and
# shows the renderer's last frame (the same count of red and of blue pixels
# on weston's screen as in the renderer's picture); asked to end (SIGTERM, as
# a session does) it closes its window and exits with 0, and nothing reaches
# standard error.
#
# usage: wayland_smoke.sh PATH/TO/zirkota PATH/TO/zirkota-render
set -euo pipefail
# shellcheck source=tests/support/weston_session.sh
. "$(dirname "$0")/../support/weston_session.sh"

program=$1
render=$2

"$render" --v 3 --w 1 --l1 80 --l2 20 --frame 300 --png "$runtime/rendered.png"

start_weston headless

QT_QPA_PLATFORM=wayland "$program" --speed 20 --go >"$runtime/out.txt" 2>"$runtime/err.txt" &
pid=$!

# 301 frames at 30 ms take about nine seconds. The last frame is on the
# screen when its colours are counted as in the renderer's picture and the
# screen stays still for a second and a half, which a running run never does.
matched=""
for _ in $(seq 40); do
    sleep 1
    kill -0 "$pid" 2>/dev/null || fail "the program ended by itself: $(cat "$runtime/err.txt")"
    screenshot "$runtime/shot.png"
    if [[ "$(count_colour "$runtime/shot.png" '#FF0000')" == "$(count_colour "$runtime/rendered.png" '#FF0000')" &&
          "$(count_colour "$runtime/shot.png" '#0000FF')" == "$(count_colour "$runtime/rendered.png" '#0000FF')" ]]; then
        sleep 1.5
        screenshot "$runtime/later.png"
        if [[ "$(compare -metric AE "$runtime/shot.png" "$runtime/later.png" null: 2>&1 || true)" == "0" ]]; then
            matched=yes
            break
        fi
    fi
done
[[ -n "$matched" ]] || fail "weston's screen never showed the run's last frame"

end_program
echo "PASS: under Wayland the run ended on the renderer's last frame; the program closed with 0, silently"
