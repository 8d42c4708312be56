#!/bin/bash
# The warning and error boxes under Wayland, on weston's screen: each box
# stands inside the window, centred on it (its centre within two pixels of
# the window's), with its caption bar and its icon (yellow warning, red
# error), and the window's picture around it is as it is once the box has
# gone; clicks on the window meanwhile (GO, the drawing area's menu) neither
# close the box nor start anything, Tab leaves the focus on "OK", and Enter,
# Escape or Space on "OK" closes it; two warnings of one GO come one after
# the other; closing the window while a box is open ends the program.
#
# weston runs on its X11 backend inside Xvfb here: its headless backend has
# no seat, so nothing could click or type. The window and the box are found
# by their colours: the window is the white area around the lime labels, the
# box the button face under its dark blue caption bar.
#
# usage: wayland_boxes.sh PATH/TO/zirkota
set -euo pipefail
# shellcheck source=tests/support/weston_session.sh
. "$(dirname "$0")/../support/weston_session.sh"

program=$1
start_weston x11

readonly caption_blue='#0A246A'
readonly lime='#00FF00'
readonly face='#D4D0C8'

# Bounding box "W H X Y" of the pixels of COLOUR in IMAGE.
colour_box() {
    convert "$1" -alpha off -fill black +opaque "$2" -format '%@' info: | tr 'x+' '  '
}

# Bounding box "W H X Y" of the area of one colour that holds pixel X,Y of IMAGE.
area_box() {
    convert "$1" -alpha off -fill '#FF00FF' -draw "color $2,$3 floodfill" \
        -fill black +opaque '#FF00FF' -format '%@' info: | tr 'x+' '  '
}

# Starts the program with ARGS (GO pressed) and the pointer aside.
start_program() {
    QT_QPA_PLATFORM=wayland "$program" "$@" --go >"$runtime/out.txt" 2>"$runtime/err.txt" &
    pid=$!
    # shellcheck disable=SC2086  # aside is two words, x and y
    xdotool mousemove $aside
}

# Waits until the screen has come to rest (two screenshots a third of a
# second apart alike) with a caption bar on it (or, given "none", without
# one) and differs from SHOT_BEFORE if given; leaves it in FILE.
await_screen() {
    local file=$1 want=$2 before=${3:-}
    for _ in $(seq 40); do
        sleep 0.3
        kill -0 "$pid" 2>/dev/null || fail "the program ended by itself: $(cat "$runtime/err.txt")"
        screenshot "$runtime/a.png"
        sleep 0.3
        screenshot "$file"
        [[ "$(compare -metric AE "$runtime/a.png" "$file" null: 2>&1 || true)" == "0" ]] || continue
        [[ -z "$before" || "$(compare -metric AE "$before" "$file" null: 2>&1 || true)" != "0" ]] ||
            continue
        local blue
        blue=$(count_colour "$file" "$caption_blue")
        if [[ "$want" == none && "$blue" == 0 ]] || [[ "$want" == box && "$blue" != 0 ]]; then
            return
        fi
    done
    fail "the screen never showed $want ($file)"
}

# Finds the window on SCREEN: sets win_x, win_y (its top left on the screen,
# from the first lime label at 664, 27 of the window) and win_w, win_h (the
# white background there).
find_window() {
    local w h x y
    read -r w h x y <<<"$(colour_box "$1" "$lime")"
    win_x=$((x - 664))
    win_y=$((y - 27))
    read -r win_w win_h x y <<<"$(area_box "$1" "$win_x" "$win_y")"
    [[ "$x $y" == "$win_x $win_y" ]] || fail "no white window at $win_x,$win_y"
}

# Checks the box on SCREEN (a window found before) and its icon's COLOUR;
# sets box (its "W H X Y" on the screen, for masking).
check_box() {
    local shot=$1 icon=$2 w h x y fw fh fx fy
    read -r w h x y <<<"$(colour_box "$shot" "$caption_blue")"
    ((x > win_x && y > win_y && x + w < win_x + win_w && y + h < win_y + win_h)) ||
        fail "the caption bar $w x $h at $x,$y lies not inside the window"
    # The button face under the caption bar, up to the box's shadowed edge.
    read -r fw fh fx fy <<<"$(area_box "$shot" "$x" "$((y + h))")"
    [[ "$(convert "$shot" -format "%[hex:p{$x,$((y + h))}]" info:)" == "${face#\#}" ]] ||
        fail "no button face under the caption bar"
    local dx=$(((2 * fx + fw) - (2 * win_x + win_w))) dy=$(((2 * fy + fh) - (2 * win_y + win_h)))
    ((dx >= -4 && dx <= 4 && dy >= -4 && dy <= 4)) ||
        fail "the box ${fw}x${fh}+$fx+$fy is off the centre of the window ${win_w}x${win_h}+$win_x+$win_y by ($dx, $dy)/2 pixels"
    box="$((fw + 4)) $((fh + 4)) $((fx - 2)) $((fy - 2))"
    convert "$shot" -crop "${fw}x${fh}+$fx+$fy" +repage "$runtime/box.png"
    (($(count_colour "$runtime/box.png" "$icon") > 20)) || fail "no $icon icon in the box"
    echo "box ${fw}x${fh}+$fx+$fy centred on the window ${win_w}x${win_h}+$win_x+$win_y: ($dx, $dy)/2 pixels off"
}

# Pixels of the window that differ between two screenshots (weston's clock
# goes on outside it), leaving out the rectangles given as "X1,Y1 X2,Y2" in
# the window.
window_differences() {
    local first=$1 second=$2 shot rectangle part=0 masks=()
    shift 2
    for rectangle in "$@"; do masks+=(-draw "rectangle $rectangle"); done
    for shot in "$first" "$second"; do
        part=$((part + 1))
        convert "$shot" -crop "${win_w}x${win_h}+$win_x+$win_y" +repage -fill black \
            "${masks[@]}" "$runtime/window$part.png"
    done
    compare -metric AE "$runtime/window1.png" "$runtime/window2.png" null: 2>&1 || true
}

# The same around the box, and GO (whose focus frame goes to "OK" while a
# box is open).
differences_around_box() {
    local w h x y
    read -r w h x y <<<"$box"
    x=$((x - win_x))
    y=$((y - win_y))
    window_differences "$1" "$2" "$x,$y $((x + w - 1)),$((y + h - 1))" "696,376 816,416"
}

# Clicks BUTTON at X,Y of the window, then puts the pointer aside again. The
# click must meet the window: the point lies inside it and the pointer
# stands there before the button goes down.
click_window() {
    local button=$1 x=$((win_x + $2)) y=$((win_y + $3)) at
    ((x > win_x && y > win_y && x < win_x + win_w - 1 && y < win_y + win_h - 1)) ||
        fail "a click at $2,$3 of the window would land outside ZIRKOTA's window ${win_w}x${win_h}+$win_x+$win_y"
    xdotool mousemove "$x" "$y"
    at=$(xdotool getmouselocation --shell | awk -F= '/^[XY]=/ { printf "%s ", $2 }')
    [[ "$at" == "$x $y " ]] ||
        fail "the pointer stands at ${at% } instead of $x $y in ZIRKOTA's window: a click would go elsewhere"
    # shellcheck disable=SC2086  # aside is two words, x and y
    xdotool click "$button" mousemove $aside
}

# Pixels of weston's screen outside the window that differ between two
# screenshots.
outside_differences() {
    local shot part=0 rectangle="$win_x,$win_y $((win_x + win_w - 1)),$((win_y + win_h - 1))"
    for shot in "$1" "$2"; do
        part=$((part + 1))
        convert "$shot" -fill black -draw "rectangle $rectangle" "$runtime/outside$part.png"
    done
    compare -metric AE "$runtime/outside1.png" "$runtime/outside2.png" null: 2>&1 || true
}

# Clicks BUTTON at X,Y of the window and presses KEYS: the screen must stay
# as on SHOT, outside the window (or the click reached something else) and
# inside it (or the program let the click through the box).
box_stays() {
    local shot=$1 button=$2 x=$3 y=$4 outside
    shift 4
    click_window "$button" "$x" "$y"
    [[ $# == 0 ]] || xdotool key "$@"
    sleep 0.5
    screenshot "$runtime/still.png"
    outside=$(outside_differences "$shot" "$runtime/still.png")
    [[ "$outside" == "0" ]] ||
        fail "the click with button $button at $x,$y or the keys '$*' reached something other than ZIRKOTA's window: $outside pixels of weston's screen around the window changed"
    [[ "$(window_differences "$shot" "$runtime/still.png")" == "0" ]] ||
        fail "a click with button $button at $x,$y of the window or the keys '$*' changed the screen while the box was open"
}

# Closes the box on SHOT with KEY: the window around it must stay as it was.
close_box() {
    xdotool key "$2"
    await_screen "$runtime/closed.png" none
    local differences
    differences=$(differences_around_box "$1" "$runtime/closed.png")
    [[ "$differences" == "0" ]] ||
        fail "$differences pixels of the window around the box differ once it has gone"
}

# The error box.
start_program --l1 -20 --l2 20
await_screen "$runtime/error.png" box
find_window "$runtime/error.png"
check_box "$runtime/error.png" '#FF0000'
box_stays "$runtime/error.png" 1 756 396 Tab  # GO
close_box "$runtime/error.png" Return
end_program

# Two warnings of one GO: Escape closes the first, Space on "OK" the second.
start_program --v a --w 0
await_screen "$runtime/first.png" box
find_window "$runtime/first.png"
check_box "$runtime/first.png" '#FFFF00'
box_stays "$runtime/first.png" 3 300 200  # the drawing area's menu
xdotool key Escape
await_screen "$runtime/second.png" box "$runtime/first.png"
check_box "$runtime/second.png" '#FFFF00'
close_box "$runtime/second.png" space
end_program

# Closing the window with the first of two warnings open ends the program.
start_program --v a --w 0
await_screen "$runtime/first.png" box
end_program
echo "PASS: under Wayland the boxes stood centred in the window, took its clicks and closed with their keys"
