#!/bin/bash
# The window's side of the cross-front-end table, on the real screen under
# Xvfb: for each case of CASES it starts the program on the case's entries,
# speed and constructions, presses GO and STOP, steps with Right to the
# case's frame, then does the case's actions as a person does (types into
# the entries, clicks GO and answers each box with OK, presses Left and
# Right). What the window then shows goes to RESULTS/NAME/: picture.png (the
# drawing area inside its frame), lines.txt (the two lines under the picture,
# selected with the mouse and read from the X selection) and boxes.txt (the
# kind of each box that opened, in order).
#
# usage: window_cases.sh ZIRKOTA CASES RESULTS
set -euo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: $0 ZIRKOTA CASES RESULTS" >&2
    exit 2
fi
# shellcheck source=tests/support/window_driver.sh
. "$(dirname "$0")/../support/window_driver.sh" "$0" "$@"

program=$1
cases=$2
results=$3

# The readouts' frame number, once the readouts can be read.
shown_frame=""
read_frame() {
    read_line "$READOUTS_Y" && [[ "$line" =~ ^frame\ ([0-9]+) ]] && shown_frame=${BASH_REMATCH[1]}
}
frame_is() { read_frame && [[ "$shown_frame" == "$1" ]]; }

white() {
    screen_drawing_area "$work/area.png"
    [[ "$(convert "$work/area.png" -format '%k' info:)" == "1" ]]
}
not_white() { ! white; }

# Answers every box that the last click opened with OK, writing its kind to
# BOXES, until the window takes clicks again: a box open is modal, so the
# readouts can be selected only once none is.
box_or_readouts() {
    box=$(shown_windows '(Warning|Zirkota)' | head -n 1)
    [[ -n "$box" ]] || read_frame
}
answer_boxes() {
    local name
    while true; do
        eventually 10 box_or_readouts || fail "neither a box nor the readouts after $2"
        [[ -n "$box" ]] || return 0
        name=$(xdotool getwindowname "$box")
        if [[ "$name" == "Warning" ]]; then echo warning >>"$1"; else echo error >>"$1"; fi
        xdotool windowfocus --sync "$box" 2>/dev/null || true
        xdotool key Return
        wait_gone "$name"
        xdotool windowfocus --sync "$window" 2>/dev/null || true
    done
}

# Presses KEY (Right, Left) in the main window and answers what it brings.
press_step() {
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key "$1"
    answer_boxes "$2" "$1"
}

run_case() {
    local name=$1 v=$2 w=$3 l1=$4 l2=$5 show=$6 speed=$7 frame=$8 actions=$9
    local out="$results/$name" action word text k
    mkdir -p "$out"
    : >"$out/boxes.txt"
    start_window "$program" --v "$v" --w "$w" --l1 "$l1" --l2 "$l2" --speed "$speed" --show "$show"

    # A loaded machine may let the run pass the frame before STOP lands:
    # REFRESH rewinds it for another try.
    local try
    for try in 1 2 3; do
        click_at "$GO_X" "$GO_Y"
        eventually 10 not_white || fail "$name: GO drew nothing"
        click_at "$STOP_X" "$STOP_Y"
        eventually 10 read_frame || fail "$name: no readouts after STOP"
        ((shown_frame > frame)) || break
        ((try < 3)) || fail "$name: STOP came at frame $shown_frame, after frame $frame, three times"
        click_at "$REFRESH_X" "$REFRESH_Y"
        eventually 10 white || fail "$name: REFRESH left the picture"
    done
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    for ((k = shown_frame; k < frame; k++)); do xdotool key Right; done
    eventually 10 frame_is "$frame" || fail "$name: the readouts show frame $shown_frame, not $frame"

    IFS=';' read -r -a steps <<<"$actions"
    for action in "${steps[@]}"; do
        read -r word text <<<"$action"
        case "$word" in
            "") ;;
            v) type_into "$V_X" "$V_Y" "$text" ;;
            w) type_into "$W_X" "$W_Y" "$text" ;;
            l1) type_into "$L1_X" "$L1_Y" "$text" ;;
            l2) type_into "$L2_X" "$L2_Y" "$text" ;;
            go)
                click_at "$GO_X" "$GO_Y"
                answer_boxes "$out/boxes.txt" "$name: GO"
                ;;
            stop) click_at "$STOP_X" "$STOP_Y" ;;
            refresh) click_at "$REFRESH_X" "$REFRESH_Y" ;;
            step)
                if [[ "$text" == "1" ]]; then press_step Right "$out/boxes.txt"; else press_step Left "$out/boxes.txt"; fi
                ;;
            *) fail "$name: no such action: $action" ;;
        esac
    done

    # The lines as a person copies them; an empty line selects nothing.
    read_line "$GO_LINE_Y" || line=""
    printf '%s\n' "$line" >"$out/lines.txt"
    read_line "$READOUTS_Y" || line=""
    printf '%s\n' "$line" >>"$out/lines.txt"
    screen_drawing_area "$out/picture.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
    echo "window: $name done"
}

while read -r -u 3 name v w l1 l2 show speed frame actions; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    run_case "$name" "$v" "$w" "$l1" "$l2" "$show" "$speed" "$frame" "${actions:-}"
done 3<"$cases"
