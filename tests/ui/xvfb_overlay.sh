#!/bin/bash
# The constructions over the moving train on the real screen, against the
# renderer's pixels: started with --show, GO and STOP leave frame K with all
# of them; covered and uncovered it stays; switched off by their shortcuts
# while paused, the classic frame K at once; one switched on again from the
# keyboard through the picture menu's Show; the arrow keys step to frames K+1
# and K-1 with it; REFRESH clears it with the picture. The menu's choice is
# there at the next start, and --show none overrides it for one start.
#
# usage: xvfb_overlay.sh PATH/TO/zirkota PATH/TO/zirkota-render FAILURE_DIR CONSTRUCTION_LIST
# A failed check leaves the screen's and the renderer's pictures in FAILURE_DIR;
# CONSTRUCTION_LIST prints the constructions (tests/support/ConstructionList.cpp).
set -euo pipefail

if [[ $# -ne 4 ]]; then
    echo "usage: $0 ZIRKOTA ZIRKOTA_RENDER FAILURE_DIR CONSTRUCTION_LIST" >&2
    exit 2
fi
# shellcheck source=tests/support/window_driver.sh
. "$(dirname "$0")/../support/window_driver.sh" "$0" "$@"

program=$1
render=$2
failures=$3
# Every construction's key and shortcut (as xdotool names it), in the menu's
# order; the first one's key and access key.
keys=() shortcuts=()
while read -r key shortcut access _; do
    keys+=("$key")
    shortcuts+=("${shortcut,,}")
    [[ -n "${first:-}" ]] || { first=$key first_access=$access; }
done < <("$4")
((${#keys[@]} > 0)) || fail "$4 lists no construction"
all=$(IFS=,; echo "${keys[*]}")
readonly all first first_access

# The renderer's frame K with the constructions of LIST (none: the classic
# frame), as the window shows it; each rendered once.
expected() {
    local file="$work/expected-$1-${2//,/-}.png"
    if [[ ! -f "$file" ]]; then
        "$render" --frame "$1" --show "$2" --png "$work/rendered.png"
        rendered_drawing_area "$work/rendered.png" "$file"
    fi
    echo "$file"
}

# Whether the screen shows frame K with LIST.
shows() {
    screen_drawing_area "$work/area.png"
    [[ "$(differing_pixels "$work/area.png" "$(expected "$1" "$2")")" == "0" ]]
}

# Expects frame K with LIST on the screen within a few seconds, WHAT having
# brought it; keeps the evidence otherwise.
expect_shows() {
    eventually 5 shows "$1" "$2" && return 0
    mkdir -p "$failures"
    local name="overlay-${3// /-}"
    cp "$work/area.png" "$failures/$name-screen.png"
    cp "$(expected "$1" "$2")" "$failures/$name-expected.png"
    fail "$3: the screen does not show frame $1 with $2 ($(differing_pixels "$work/area.png" \
        "$(expected "$1" "$2")") pixels differ; see $failures/$name-*.png)"
}

# Sets stopped_at to the frame on the screen with LIST, among the first
# LATEST frames (the latest first); fails when it is none of them.
stopped_at=""
find_frame() {
    local k
    screen_drawing_area "$work/stopped.png"
    for ((k = $2; k >= 0; k--)); do
        if [[ "$(differing_pixels "$work/stopped.png" "$(expected "$k" "$1")")" == "0" ]]; then
            stopped_at=$k
            return
        fi
    done
    mkdir -p "$failures"
    cp "$work/stopped.png" "$failures/overlay-stopped-screen.png"
    fail "the screen shows none of frames 0..$2 with $1 (see $failures/overlay-stopped-screen.png)"
}

# GO, a moment's run, STOP: sets stopped_at to the frame left with LIST.
run_and_stop() {
    click_at "$GO_X" "$GO_Y"
    local started
    started=$(date +%s%3N)
    sleep 2
    click_at "$STOP_X" "$STOP_Y"
    # At most one frame each 120 ms since GO.
    find_frame "$1" $((($(date +%s%3N) - started) / 120 + 1))
}

# The picture menu's windows and its submenu's, counted.
program_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
# Presses KEY and waits until the program shows more windows than before.
key_opening() {
    local before
    before=$(program_windows)
    xdotool key "$1"
    more_windows() { (($(program_windows) > before)); }
    eventually 5 more_windows || fail "$1 opened no menu"
}

start_window "$program" --show "$all"
run_and_stop "$all"
k=$stopped_at
echo "stopped at frame $k with $all"
((k >= 1 && k < 300)) || fail "stopped at frame $k, where no step back and forward can be made"

display -title cover -geometry "+$((left + 100 * scale))+$((top + 100 * scale))" "$work/stopped.png" &
cover=$!
eventually 5 window_shown '^cover$' || true
kill "$cover"
wait "$cover" 2>/dev/null || true
expect_shows "$k" "$all" "covered and uncovered"

xdotool key "${shortcuts[@]}"
expect_shows "$k" none "every option switched off by its shortcut"

key_opening shift+F10
key_opening h
xdotool key "$first_access"
expect_shows "$k" "$first" "$first switched on through the menu"

# The line of readouts under the picture, in client coordinates
# (form::kStatusStrip), as the screen shows it now.
readouts_look() {
    screenshot "$work/screen.png"
    client_area "$work/screen.png" 8 583 857 18 "$1"
}
for step in "Right $((k + 1))" "Left $k" "Left $((k - 1))"; do
    read -r key frame <<<"$step"
    xdotool key "$key"
    expect_shows "$frame" "$first" "the $key arrow key"
    [[ "$frame" == "$k" ]] && readouts_look "$work/readouts-$k.png"
done

# GO refuses v "abc" after storing l1 = 40, as the classic form does; the
# frame stepped to afterwards, its constructions and its readouts are still
# those of the accepted curve, l1 = 80 with its wheels.
type_into() {
    click_at "$1" "$2"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$3"
}
type_into 704 74 abc
type_into 700 263 40
click_at "$GO_X" "$GO_Y"
box=$(wait_window 'Warning')
[[ -n "$box" ]] || fail "GO with v abc brought up no warning box"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
wait_gone 'Warning'
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key Right
expect_shows "$k" "$first" "Right after a refused GO"
readouts_look "$work/readouts-now.png"
[[ "$(differing_pixels "$work/readouts-now.png" "$work/readouts-$k.png")" == "0" ]] ||
    fail "after a refused GO the readouts of frame $k are not those of the accepted curve"

click_at "$REFRESH_X" "$REFRESH_Y"
white() {
    screen_drawing_area "$work/area.png"
    [[ "$(convert "$work/area.png" -format '%k %[hex:p{0,0}]' info:)" == "1 FFFFFF" ]]
}
eventually 5 white || fail "REFRESH left the picture or the construction on the screen"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""

# The menu's last choice comes back; --show overrides it for one start.
for start in "$first" "none --show none"; do
    read -r list args <<<"$start"
    # shellcheck disable=SC2086  # the words of the start's options
    start_window "$program" $args
    run_and_stop "$list"
    echo "started with '${args}': frame $stopped_at with $list"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
done
# Constructions whose values overflow are left out: no box, the frame as
# the renderer draws it (which leaves them out too), and the readout line
# saying why.
readonly huge=(--v -1 --w 1 --l1 1e308 --l2 1e308)
start_window "$program" "${huge[@]}" --show velocity
convert -size "$((scale * 857))x$((scale * 18))" xc:white "$work/white-line.png"
readouts_shown() {
    readouts_look "$work/readouts-now.png"
    [[ "$(differing_pixels "$work/readouts-now.png" "$work/white-line.png")" != "0" ]]
}
click_at "$GO_X" "$GO_Y"
# STOP once the first frame's line is under the picture.
eventually 60 readouts_shown || fail "no frame of the run with constructions that overflow"
click_at "$STOP_X" "$STOP_Y"
(($(program_windows) == 1)) || fail "a box opened over constructions that overflow"
screen_drawing_area "$work/area.png"
bare_frame() {
    "$render" "${huge[@]}" --frame "$1" --png "$work/bare.png"
    rendered_drawing_area "$work/bare.png" "$work/bare-area.png"
    [[ "$(differing_pixels "$work/area.png" "$work/bare-area.png")" == "0" ]]
}
for ((f = 0; f <= 20; f++)); do bare_frame "$f" && break; done
((f <= 20)) || fail "the frame with constructions that overflow is not a frame alone"
readouts_shown || fail "no line under the picture tells why the constructions are left out"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
echo "PASS: the constructions on the screen, switched, stepped, cleared and remembered," \
    "shown for the accepted curve after a refused GO, left out where they overflow"
