#!/bin/bash
# The picture menu of the real program in a real X server, used as a person
# would: opened with a right click, Shift+F10 and the menu key; the picture
# copied and read back from the clipboard; the picture, the path and the run
# saved through the file dialog and read back; the GIF's progress dialog
# cancelled; the construction figure saved at the frame on the screen; the
# facts box's text copied; a file that cannot be written; and the entries'
# own Ctrl+C. Every file must equal what zirkota-render writes
# for the same entries. The dialogs: the suffix follows the filter or names
# the format, a format the entry cannot write is refused, the proposed names
# carry the curve, and the last folder is kept from one start to the next.
#
# usage: xvfb_picture_menu.sh PATH/TO/zirkota PATH/TO/zirkota-render
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 ZIRKOTA ZIRKOTA_RENDER" >&2
    exit 2
fi
# shellcheck source=tests/support/window_driver.sh
. "$(dirname "$0")/../support/window_driver.sh" "$0" "$@"

program=$1
render=$2
entries=(--v 3 --w 1 --l1 80 --l2 20)

"$render" "${entries[@]}" --frame 300 --png "$work/rendered.png"
"$render" "${entries[@]}" --frame 300 --svg "$work/rendered.svg"
"$render" "${entries[@]}" --path-svg "$work/rendered-path.svg"
"$render" "${entries[@]}" --gif "$work/rendered.gif"
"$render" "${entries[@]}" --facts >"$work/rendered-facts.txt"
rendered_drawing_area "$work/rendered.png" "$work/expected.png"

# The window at the fastest speed, from the command line.
start_fast_window "$program"

# Answers the error box titled Zirkota with Return.
close_error_box() {
    local box
    box=$(wait_window 'Zirkota')
    [[ -n "$box" ]] || fail "no error box $1"
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
    wait_gone 'Zirkota'
}
leftovers() { find "$work" -name '*.tmp.*' | wc -l; }

# Before the first accepted GO the facts wait: the menu opens, its entry does nothing.
open_menu right-click
xdotool key f
sleep 0.5
[[ -z "$(shown_windows 'Curve facts')" ]] || fail "facts shown before any GO"
xdotool key Escape

# An entry keeps Ctrl+C: v's text goes to the clipboard.
click_at 704 74
xdotool key ctrl+a ctrl+c
eventually 5 clipboard_is 3 || fail "Ctrl+C in the v entry copied \"$(clipboard)\", not 3"

# GO, and the run's last frame on the screen.
click_at "$GO_X" "$GO_Y"
shown_differs() {
    screen_drawing_area "$work/shown.png"
    differing_pixels "$work/shown.png" "$work/expected.png"
}
await_still 45 shown_differs ||
    fail "the run's last frame is not on the screen ($difference pixels differ)"

# Copy picture, by mouse: the clipboard's image is the picture on the screen.
open_menu right-click
xdotool key c
clipboard_has_image() { clipboard -t TARGETS | grep -qx 'image/png'; }
eventually 5 clipboard_has_image || fail "no image on the clipboard"
clipboard -t image/png >"$work/clip.png"
[[ "$(identify -format '%wx%h' "$work/clip.png")" == "633x553" ]] || fail "the copied image is not 633 x 553"
[[ "$(differing_pixels "$work/clip.png" "$work/rendered.png")" == "0" ]] ||
    fail "the copied picture differs from the renderer's frame 300"
rendered_drawing_area "$work/clip.png" "$work/clip-inside.png"
[[ "$(differing_pixels "$work/clip-inside.png" "$work/shown.png")" == "0" ]] ||
    fail "the copied picture differs from the screen"
echo "copy picture: the clipboard holds the picture on the screen"

# Save picture, by Shift+F10: PNG under a name without a suffix, then SVG
# by the menu key, named so under the PNG filter.
mkdir "$work/saves"
open_menu shift+F10
xdotool key p
save_as 'Save picture' "$work/saves/picture"
wait_file "$work/saves/picture.png"
[[ "$(differing_pixels "$work/saves/picture.png" "$work/rendered.png")" == "0" ]] ||
    fail "the saved PNG differs from the renderer's frame 300"
open_menu Menu
xdotool key p
save_as 'Save picture' "$work/saves/picture.svg"
wait_file "$work/saves/picture.svg"
cmp -s "$work/saves/picture.svg" "$work/rendered.svg" ||
    fail "the saved SVG differs from the renderer's"
echo "save picture: PNG and SVG equal the renderer's frame 300"

# With a construction shown the SVG holds its shapes over the frame's, as
# the renderer's picture with --show does; then the choice is taken back.
"$render" "${entries[@]}" --frame 300 --show velocity --svg "$work/rendered-shown.svg"
"$render" "${entries[@]}" --frame 300 --show velocity --png "$work/rendered-shown.png"
rendered_drawing_area "$work/rendered-shown.png" "$work/expected-shown.png"
toggle_velocity() {
    open_menu shift+F10
    local before
    before=$(program_windows)
    xdotool key h
    # shellcheck disable=SC2317  # called through eventually
    submenu_open() { (($(program_windows) > before)); }
    eventually 5 submenu_open || fail "no Show submenu"
    xdotool key v
}
toggle_velocity
shown_with_velocity() {
    screen_drawing_area "$work/shown.png"
    differing_pixels "$work/shown.png" "$work/expected-shown.png"
}
await_still 10 shown_with_velocity || fail "the velocity is not shown ($difference pixels differ)"
open_menu Menu
xdotool key p
save_as 'Save picture' "$work/saves/picture-shown.svg"
wait_file "$work/saves/picture-shown.svg"
cmp -s "$work/saves/picture-shown.svg" "$work/rendered-shown.svg" ||
    fail "the saved SVG with the velocity shown differs from the renderer's:" \
        "$(diff "$work/saves/picture-shown.svg" "$work/rendered-shown.svg" | head -8)"
grep -q 'stroke="#00767d"' "$work/saves/picture-shown.svg" ||
    fail "the saved SVG has no velocity arrow"
toggle_velocity
await_still 10 shown_differs || fail "the velocity stays on the screen ($difference pixels differ)"
echo "save picture: the SVG keeps the constructions shown"

# Save construction figure: the renderer's figure at the frame on the
# screen (the run's last, a whole turn), byte for byte.
key_in_window ctrl+shift+f
save_as 'Save construction figure' "$work/saves/figure.svg"
wait_file "$work/saves/figure.svg"
angle=$(grep -o 'crank angle [-0-9.]*' "$work/saves/figure.svg" | head -1 | cut -d' ' -f3)
[[ "$angle" == 360 ]] || fail "the construction figure is at crank angle \"$angle\", not 360"
"$render" "${entries[@]}" --kinematics-svg "$work/rendered-figure.svg" --angle "$angle"
cmp -s "$work/saves/figure.svg" "$work/rendered-figure.svg" ||
    fail "the construction figure differs from the renderer's:" \
        "$(diff "$work/saves/figure.svg" "$work/rendered-figure.svg" | head -8)"
echo "save construction figure: equals zirkota-render --kinematics-svg at the frame's angle"

# A format the entry cannot write: an error box, the dialog stays, nothing
# is written.
key_in_window ctrl+s
type_name 'Save picture' "$work/saves/x.jpg"
close_error_box "for a JPG picture"
grep -q 'x.jpg would be a JPG file.*writes PNG or SVG files' "$work/stderr" ||
    fail "the refusal of x.jpg says: $(cat "$work/stderr")"
xdotool key Escape
wait_gone 'Save picture'
# The proposed name, in the folder of the last save: the curve and the frame,
# those GO accepted last, even after a GO that refuses w = 0.
click_at 816 74
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 0
click_at "$GO_X" "$GO_Y"
box=$(wait_window 'Warning')
[[ -n "$box" ]] || fail "GO with w 0 brought up no warning box"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
wait_gone 'Warning'
# The picture takes the focus back from the entry and the button.
click_at 300 280
key_in_window ctrl+s
type_name 'Save picture' ""
wait_gone 'Save picture'
wait_file "$work/saves/zirkota-v3-w1-l80-l20-frame300.png"
[[ "$(differing_pixels "$work/saves/zirkota-v3-w1-l80-l20-frame300.png" "$work/rendered.png")" == "0" ]] ||
    fail "the picture saved under the proposed name differs from the renderer's frame 300"
[[ ! -e "$work/saves/x.jpg" ]] || fail "x.jpg was written"
# Once more: replacing it is asked, and No keeps the dialog open.
key_in_window ctrl+s
type_name 'Save picture' ""
two_dialogs() { (($(shown_windows 'Save picture' | wc -l) == 2)); }
eventually 5 two_dialogs || fail "replacing an existing file was not asked"
xdotool key Return
one_dialog() { (($(shown_windows 'Save picture' | wc -l) == 1)); }
eventually 5 one_dialog || fail "the question did not close with No"
xdotool key Escape
wait_gone 'Save picture'
echo "save picture: refuses x.jpg, proposes the accepted curve's name in the last folder" \
    "after a refused GO, asks before replacing"

# Save path as SVG: a PNG name is refused; the proposed name is taken.
open_menu Menu
xdotool key s
type_name 'Save path as SVG' "$work/saves/pathx.png"
close_error_box "for a path as PNG"
xdotool key Escape
wait_gone 'Save path as SVG'
key_in_window ctrl+shift+s
type_name 'Save path as SVG' ""
wait_gone 'Save path as SVG'
wait_file "$work/saves/zirkota-v3-w1-l80-l20-path.svg"
cmp -s "$work/saves/zirkota-v3-w1-l80-l20-path.svg" "$work/rendered-path.svg" ||
    fail "the path SVG differs from the renderer's"
[[ ! -e "$work/saves/pathx.png" ]] || fail "pathx.png was written"
echo "save path as SVG: equals zirkota-render --path-svg"

# The entry w as GO accepted it last, for the run started below.
click_at 816 74
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 1

# Save run as GIF: complete, then cancelled as soon as its progress shows.
open_menu shift+F10
xdotool key g
save_as 'Save run as GIF' ""
# The window goes on meanwhile: GO starts a new run on the screen.
[[ -n "$(wait_window 'Saving run as GIF')" ]] || fail "no progress dialog"
click_at "$GO_X" "$GO_Y"
run_shown() {
    screen_drawing_area "$work/meanwhile.png"
    [[ "$(differing_pixels "$work/meanwhile.png" "$work/expected.png")" != "0" ]]
}
eventually 5 run_shown || fail "GO did not start a run while the GIF was being written"
wait_gone 'Saving run as GIF'
wait_file "$work/saves/zirkota-v3-w1-l80-l20.gif"
cmp -s "$work/saves/zirkota-v3-w1-l80-l20.gif" "$work/rendered.gif" ||
    fail "the GIF differs from zirkota-render --gif"
echo "save run as GIF: a run went on in the window meanwhile"
open_menu shift+F10
xdotool key g
save_as 'Save run as GIF' "$work/cancelled.gif"
progress=$(wait_window 'Saving run as GIF')
[[ -n "$progress" ]] || fail "no progress dialog"
xdotool windowfocus --sync "$progress" 2>/dev/null || true
xdotool key Escape
wait_gone 'Saving run as GIF'
[[ ! -e "$work/cancelled.gif" ]] || fail "a cancelled GIF was written"
[[ "$(leftovers)" == "0" ]] || fail "a temporary file was left behind"
kill -0 "$pid" || fail "the program ended"
echo "save run as GIF: equals zirkota-render --gif; cancelled, nothing written"

# Curve facts: selectable text, the curve first, then as zirkota-render
# --facts prints it, every value in full (r2 13.333333333333334). An entry
# changed since GO does not change them.
click_at 704 74
xdotool key ctrl+a
xdotool type 7
open_menu right-click
xdotool key f
facts=$(wait_window 'Curve facts')
[[ -n "$facts" ]] || fail "no facts box"
xdotool windowfocus --sync "$facts" 2>/dev/null || true
xdotool key ctrl+a ctrl+c
expected_facts="v 3, w 1, l1 80, l2 20: i 3, lambda 4
$(cat "$work/rendered-facts.txt")"
eventually 5 clipboard_is "$expected_facts" ||
    fail "the facts box's text differs from the curve and zirkota-render --facts: $(clipboard)"
# The r2 line alone, shown as 13.3333, copies in full.
xdotool key ctrl+Home Down Down Down Down shift+End ctrl+c
eventually 5 clipboard_is "r2 13.333333333333334" ||
    fail "the r2 line copies as \"$(clipboard)\""
xdotool key Escape
wait_gone 'Curve facts'
echo "curve facts: the box's text is the curve's and equals zirkota-render --facts"

# A file that cannot be written: the error box names the folder that
# refuses it with the system's reason, and nothing is left.
while read -r target reason; do
    key_in_window ctrl+s
    save_as 'Save picture' "$target"
    close_error_box "for $target"
    said=$(grep -F "cannot write $target" "$work/stderr" | tail -n 1)
    [[ "$said" =~ $reason ]] || fail "saving $target says \"$said\", not /$reason/"
done <<CASES
$work/missing/picture.png the folder $work/missing: No such file or directory\.$
/proc/picture.png the folder /proc(: Permission denied| takes no new files)\.$
CASES
[[ ! -e "$work/missing" && "$(leftovers)" == "0" ]] || fail "something was left of the failed save"
echo "cannot write: error box with the refusing folder's reason, nothing left"

# The next start opens the dialog in the folder of the last save; without an
# accepted GO the name has no curve.
kill "$pid"
wait "$pid" 2>/dev/null || true
start_window "$work/zirkota-fast"
key_in_window ctrl+s
save_as 'Save picture' ""
wait_file "$work/saves/zirkota.png"
echo "save picture: the next start opens the folder of the last save"

kill -0 "$pid" || fail "the program ended by itself"
echo "PASS: the picture menu by mouse, Shift+F10 and the menu key; every file equals the renderer's"
