#!/bin/bash
# The panels of the named curves. In "Curve family…" a click in the map
# sets v and w to the nearest fraction of the explore strip's denominators
# and l2 to l1/|λ| of the point clicked, l1 kept; a drag follows the pointer
# and undoes as one step; after each the entries hold those texts and the
# screen shows the renderer's frame for them. The pointer over a named
# point shows its picture beside the map. In "Design a curve…" a named
# curve or a shape is asked for, and the first proposal put in by Enter
# runs the renderer's first design for the same wish.
#
# usage: xvfb_curve_panels.sh PATH/TO/zirkota PATH/TO/zirkota-render FAILURE_DIR
set -euo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: $0 ZIRKOTA ZIRKOTA_RENDER FAILURE_DIR" >&2
    exit 2
fi
# shellcheck source=tests/support/window_driver.sh
. "$(dirname "$0")/../support/window_driver.sh" "$0" "$@"

program=$1
render=$2
failures=$3

# The screen holds the window and a panel beside or below it
# (ZIRKOTA_XVFB_SCREEN, set by the test's registration).
# The map's picture is drawn at three quarters of the renderer's pixels, 8
# pixels in from the panel's corner (FamilyMapPanel); its plot spans i from
# -6 to 6 across x 70..1070 and |λ|/(|λ| + 1) from 0 to 1 up y 570..50.
map_x() { awk -v i="$1" 'BEGIN { printf "%d", 8 + 0.75 * (70 + (i + 6) * 1000 / 12) + 0.5 }'; }
map_y() { awk -v l="$1" 'BEGIN { printf "%d", 8 + 0.75 * (570 - l / (l + 1) * 520) + 0.5 }'; }

# The renderer's picture of the drawing area after ACTIONS with ENTRIES
# (options before the actions).
expected() {
    local file
    file="$work/expected-$(md5sum <<<"$*" | cut -c1-12).png"
    "$render" "$@" --png "$work/rendered.png"
    rendered_drawing_area "$work/rendered.png" "$file"
    echo "$file"
}
difference_to() {
    screen_drawing_area "$work/area.png"
    differing_pixels "$work/area.png" "$1"
}
expect_still() {
    await_still 30 difference_to "$1" && return 0
    mkdir -p "$failures"
    cp "$work/area.png" "$failures/panels-${2// /-}-screen.png"
    cp "$work/screen.png" "$failures/panels-${2// /-}-whole.png"
    cp "$1" "$failures/panels-${2// /-}-expected.png"
    fail "$2: the screen does not show the renderer's frame ($difference pixels differ)"
}
shows() { [[ "$(difference_to "$1")" == "0" ]]; }
expect_shows() {
    eventually 5 shows "$1" && return 0
    mkdir -p "$failures"
    cp "$work/area.png" "$failures/panels-${2// /-}-screen.png"
    cp "$1" "$failures/panels-${2// /-}-expected.png"
    fail "$2: the screen does not show the renderer's frame for the entries"
}

# The entries' texts, copied through the clipboard, into v w l1 l2.
entry_text() {
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool mousemove --sync $((left + scale * $1)) $((top + scale * $2)) click 1
    printf '' | xclip -selection clipboard
    xdotool key ctrl+a ctrl+c
    eventually 5 clipboard_empty_not || fail "nothing copied from the entry at $1,$2"
    clipboard
}
read_entries() {
    v=$(entry_text "$V_X" "$V_Y") w=$(entry_text "$W_X" "$W_Y")
    l1=$(entry_text "$L1_X" "$L1_Y") l2=$(entry_text "$L2_X" "$L2_Y")
}

# Presses at the map point (I, LAMBDA) of the panel, or drags from it to a
# second point, and lets go.
panel_at() { xdotool mousemove --sync $((panel_left + scale * $(map_x "$1"))) \
    $((panel_top + scale * $(map_y "$2"))); }
focus_panel() { xdotool windowfocus --sync "$panel" 2>/dev/null || true; }
# The panel has the keyboard (a window just mapped may not take it yet).
panel_focused() {
    focus_panel
    [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$panel" ]]
}

echo "a run, then the family map"
start_fast_window "$program"
click_at "$GO_X" "$GO_Y"
readonly run="go;tick 301"
expect_still "$(expected --actions "$run")" "the run"
key_in_window ctrl+alt+f
panel=$(wait_window "Curve family")
[[ -n "$panel" ]] || fail "Curve family… opened no panel"
# Below the window, so that the drawing area stays in sight.
xdotool windowmove --sync "$panel" 0 $((HEIGHT + 120))
info=$(xwininfo -id "$panel")
panel_left=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
panel_top=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")

# i, |λ| clicked; v and w expected (twelfths at most, the strip's default).
clicks=(
    "4 3 4 1"
    "-2.4 2 -12 5"
    "0.52 0.5 1 2"
    "1.46 1 16 11"
)
for row in "${clicks[@]}"; do
    read -r i lambda want_v want_w <<<"$row"
    echo "a click at i = $i, |λ| = $lambda"
    focus_panel
    panel_at "$i" "$lambda"
    xdotool click 1
    # shellcheck disable=SC2317  # called through eventually
    ratio_is() { [[ "$(entry_text "$V_X" "$V_Y") $(entry_text "$W_X" "$W_Y")" == "$1" ]]; }
    eventually 5 ratio_is "$want_v $want_w" || true
    read_entries
    [[ "$v $w $l1" == "$want_v $want_w 80" ]] ||
        fail "click at $i, $lambda: the entries read $v $w $l1 $l2, not $want_v $want_w 80 L2"
    # |l1/l2| lies within a pixel row of the map's |λ| there (2 % here).
    awk -v l1="$l1" -v l2="$l2" -v want="$lambda" \
        'BEGIN { r = l1 / (l2 < 0 ? -l2 : l2); exit !(r > want * 0.98 && r < want * 1.02) }' ||
        fail "click at $i, $lambda: l2 is $l2, |l1/l2| not $lambda"
    expect_shows "$(expected --actions "$run;set v $v;set w $w;set l2 $l2")" "click $i $lambda"
done
before="$v $w $l1 $l2"

echo "a drag, undone as one step"
focus_panel
panel_at -1 1
xdotool mousedown 1
panel_at 0.3 0.25
panel_at 2.5 4
xdotool mouseup 1
read_entries
[[ "$v $w $l1" == "5 2 80" ]] || fail "the drag ended on $v $w $l1 $l2, not 5 2 80 L2"
expect_shows "$(expected --actions "$run;set v 5;set w 2;set l2 $l2")" "drag"
key_in_window ctrl+z
read_entries
[[ "$v $w $l1 $l2" == "$before" ]] || fail "undo after the drag gave $v $w $l1 $l2, not $before"

echo "a named point under the pointer shows its picture"
side() {
    screenshot "$work/screen.png"
    convert "$work/screen.png" -crop "$((scale * 160))x$((scale * 400))+$((panel_left + scale * 840))+$panel_top" \
        +repage "$1"
}
focus_panel
xdotool mousemove --sync "$panel_left" "$panel_top"
side "$work/none.png"
previous="$work/none.png"
for point in "4 3" "-1 2"; do
    read -r i lambda <<<"$point"
    panel_at "$i" "$lambda"
    # What shows beside the map differs from what showed before, and has
    # stopped changing (a look in the middle of its painting is no picture).
    # shellcheck disable=SC2317  # called through eventually
    changed() {
        side "$work/point.png"
        [[ "$(differing_pixels "$previous" "$work/point.png")" != "0" ]]
    }
    # shellcheck disable=SC2317
    settled() {
        cp "$work/point.png" "$work/before.png"
        side "$work/point.png"
        [[ "$(differing_pixels "$work/before.png" "$work/point.png")" == "0" ]]
    }
    eventually 5 changed || fail "the named point at $i, $lambda showed nothing new beside the map"
    eventually 5 settled || fail "the picture beside the map did not settle for $i, $lambda"
    cp "$work/point.png" "$work/point-$i.png"
    previous="$work/point-$i.png"
done
close_window "$panel"
wait_gone "Curve family"

# The wish's keys in the panel, and its words for the renderer.
designs=(
    "astroid|astroid radius=100"
    "alt+s alt+l ctrl+a 5 alt+k l o o p e d|lobes=5 looped radius=100"
)
for row in "${designs[@]}"; do
    keys=${row%%|*} words=${row#*|}
    echo "a design: $words"
    key_in_window ctrl+alt+d
    panel=$(wait_window "Design a curve")
    [[ -n "$panel" ]] || fail "Design a curve… opened no panel"
    xdotool windowmove --sync "$panel" $((left + WIDTH + 40)) 0
    eventually 5 panel_focused || fail "the design panel did not take the keyboard"
    if [[ "$keys" == "astroid" ]]; then xdotool type --delay 20 astroid; else
        # shellcheck disable=SC2086  # the keys one by one
        xdotool key --delay 60 $keys
    fi
    xdotool key alt+p
    # The list shows a proposal once a path's blue is in the panel.
    # shellcheck disable=SC2317  # called through eventually
    proposed() {
        import -window "$panel" "$work/proposed.png"
        [[ "$(convert "$work/proposed.png" -fx "b > 0.7 && r < 0.6 && g < 0.6 && b - r > 0.3" \
            -format "%[fx:maxima.r]" info:)" == "1" ]]
    }
    eventually 5 proposed || fail "design $words: Propose listed nothing"
    xdotool key Return
    read -r dv dw dl1 dl2 < <("$render" --design "$words")
    expect_still "$(expected --v "$dv" --w "$dw" --l1 "$dl1" --l2 "$dl2" --actions "$run")" "design $words"
    read_entries
    [[ "$v $w $l1 $l2" == "$dv $dw $dl1 $dl2" ]] ||
        fail "design $words: the entries read $v $w $l1 $l2, not $dv $dw $dl1 $dl2"
    close_window "$panel"
    wait_gone "Design a curve"
done
echo "PASS"
