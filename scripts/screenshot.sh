#!/usr/bin/env bash
# Takes the README's screenshot: the window during a run with the entries it
# starts with, in a virtual X server, written to docs/screenshot.png.
#
# usage: scripts/screenshot.sh [PATH/TO/zirkota [OUTPUT [OPTION...]]]
#        (default build/release/zirkota, which scripts/start.sh builds, and
#        docs/screenshot.png; the options go to the program, e.g. --show
#        velocity,pole,curvature for docs/screenshot-constructions.png)
#        ZIRKOTA_SCREENSHOT_KEYS: keys pressed in the window before GO, in
#        xdotool's words, e.g. ctrl+alt+e for the explore strip
#        (docs/screenshot-explore.png)
# Needs xvfb, xauth, xdotool and imagemagick (see scripts/packages.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/release/zirkota}
output=${2:-docs/screenshot.png}
options=("${@:3}")
if [ ! -x "$program" ]; then
    echo "==> $program is missing: build it first (scripts/start.sh), or pass its path." >&2
    exit 1
fi
program=$(realpath "$program")

# Run again inside a fresh virtual X server of the screen size the window is
# laid out for.
if [ -z "${ZIRKOTA_SCREENSHOT_DISPLAY:-}" ]; then
    . scripts/packages.sh
    ensure_packages xvfb xauth xdotool imagemagick
    echo "==> Starting a virtual X server"
    exec xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96 -noreset" \
        env ZIRKOTA_SCREENSHOT_DISPLAY=1 "$0" "$program" "$output" "${options[@]}"
fi

pid=""
work=$(mktemp -d)
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

echo "==> Starting $program"
# A scratch settings folder: the user's remembered choices stay out of it.
XDG_CONFIG_HOME="$work/config" "$program" "${options[@]}" &
pid=$!

window=""
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^ZIRKOTA$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "==> No window titled ZIRKOTA appeared." >&2
    exit 1
fi
xdotool windowfocus --sync "$window" || true
sleep 0.5

# GO is the button at (696, 376), 121 x 41, in the window's client area;
# click its middle, then let the run draw for two seconds (about 17 frames at
# the middle speed).
for key in ${ZIRKOTA_SCREENSHOT_KEYS:-}; do
    echo "==> Pressing $key"
    xdotool key --window "$window" --clearmodifiers "$key"
done
# The window may have grown by what the keys showed.
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "==> Window $window at ($X, $Y), $WIDTH x $HEIGHT; pressing GO"
xdotool mousemove --sync $((X + 696 + 60)) $((Y + 376 + 20)) click 1
sleep 2

# The window alone, without the mouse pointer.
xdotool mousemove --sync 0 0
mkdir -p "$(dirname "$output")"
import -window "$window" "$work/shot.png"
convert "$work/shot.png" -strip "$output"
echo "==> Wrote $output ($(identify -format '%w x %h' "$output"))"
