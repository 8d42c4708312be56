#!/bin/bash
# The kinematics of the accepted curve from the picture menu of the real
# program in a real X server: the two entries wait for GO; the plots window
# shows the plots as the window's painter draws them in one go, with the
# cursor at the frame on the screen, moving with the run; its SVG equals
# zirkota-render --plots-svg at that angle, its PDF is one page, its Copy
# is what the screen shows; the CSV equals zirkota-render --kinematics-csv.
#
# usage: xvfb_plots_window.sh PATH/TO/zirkota PATH/TO/zirkota-render PATH/TO/PlotsImage
set -euo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: $0 ZIRKOTA ZIRKOTA_RENDER PLOTS_IMAGE" >&2
    exit 2
fi
# shellcheck source=tests/support/window_driver.sh
. "$(dirname "$0")/../support/window_driver.sh" "$0" "$@"

program=$1
render=$2
plots_image=$3
entries=(--v 3 --w 1 --l1 80 --l2 20)
"$render" "${entries[@]}" --kinematics-csv "$work/rendered.csv"

start_fast_window "$program"

# Types the file name NAME into the save dialog titled TITLE and accepts it.
save_as() {
    local dialog
    dialog=$(wait_window "$1")
    [[ -n "$dialog" ]] || fail "no \"$1\" dialog"
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    printf '%s' "$2" | xclip -selection clipboard
    eventually 5 clipboard_is "$2" || fail "could not put $2 on the clipboard"
    xdotool key ctrl+a ctrl+v Return
    wait_gone "$1"
    wait_file "$2"
}
key_in() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    shift
    xdotool key "$@"
}

# Before the first accepted GO both entries wait: their keys open nothing
# (Ctrl+S after them opens its dialog once they have been handled).
key_in "$window" ctrl+l ctrl+shift+k ctrl+s
[[ -n "$(wait_window 'Save picture')" ]] || fail "Ctrl+S opened no dialog"
[[ -z "$(shown_windows 'Kinematics plots')$(shown_windows 'Save kinematics as CSV')" ]] ||
    fail "the kinematics were offered before any GO"
xdotool key Escape
wait_gone 'Save picture'

click_at "$GO_X" "$GO_Y"
# Typed in an entry (v), whose own keys on X11 include Ctrl+K.
click_at 704 74
key_in "$window" End ctrl+l
plots=$(wait_window 'Kinematics plots')
[[ -n "$plots" ]] || fail "Ctrl+L in an entry opened no plots window"
info=$(xwininfo -id "$plots")
plots_left=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
plots_top=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
# The plots lie at (8, 8) in the window, 480 x 679.
shown_plots() {
    screenshot "$work/screen.png"
    convert "$work/screen.png" -crop "480x679+$((plots_left + 8))+$((plots_top + 8))" +repage "$1"
}
# The leftmost column of the cursor's dark red in a band across the speed
# panel (taller than a dash and its gap); nothing without a cursor.
cursor_column() {
    shown_plots "$work/band-source.png"
    convert "$work/band-source.png" -crop 480x16+0+150 +repage -depth 8 txt:- |
        awk -F'[,:() ]+' 'NR > 1 && $3 > $4 + 60 && $4 - $5 < 20 && $5 - $4 < 20 { print $1 }' |
        sort -n | head -n 1
}
# The cursor moves with the run.
first=""
cursor_seen() { first=$(cursor_column); [[ -n "$first" ]]; }
eventually 10 cursor_seen || fail "no cursor on the plots while the run goes on"
cursor_moved() { local now; now=$(cursor_column); [[ -n "$now" && "$now" != "$first" ]]; }
eventually 10 cursor_moved || fail "the cursor stayed at column $first while the run went on"
echo "plots window: the cursor moves with the run (from column $first)"

# Stopped mid-run: the plots show the cursor at the frame's angle, as the
# painter draws them in one go, and the SVG is the renderer's at that angle.
click_at "$STOP_X" "$STOP_Y"
key_in "$plots" alt+s
save_as 'Save plots as SVG' "$work/plots.svg"
degrees=$(grep -o 'crank angle [-0-9.]*' "$work/plots.svg" | head -n 1 | cut -d' ' -f3)
[[ -n "$degrees" ]] || fail "the saved plots have no cursor"
"$render" "${entries[@]}" --plots-svg "$work/rendered.svg" --angle "$degrees"
cmp -s "$work/plots.svg" "$work/rendered.svg" ||
    fail "the saved SVG differs from zirkota-render --plots-svg --angle $degrees"
# That angle is a frame's of the run, to the hundredth of a degree.
awk -F, -v d="$degrees" 'NR > 1 { x = $2 * 45 / atan2(1, 1) - d; if (x < 0) x = -x;
    if (x <= 0.0051) found = 1 } END { exit !found }' "$work/rendered.csv" ||
    fail "the cursor's $degrees degrees are no frame's angle"
"$plots_image" 3 1 80 20 "$degrees" "$work/expected.png"
shown_differs() {
    shown_plots "$work/shown.png"
    differing_pixels "$work/shown.png" "$work/expected.png"
}
await_still 10 shown_differs ||
    fail "the plots on the screen differ from their drawing at $degrees degrees ($difference pixels)"
echo "plots window: the screen and the SVG show the plots at the stopped frame's $degrees degrees"

key_in "$plots" alt+c
clipboard_has_image() { clipboard -t TARGETS | grep -qx 'image/png'; }
eventually 5 clipboard_has_image || fail "no image on the clipboard"
clipboard -t image/png >"$work/clip.png"
[[ "$(differing_pixels "$work/clip.png" "$work/expected.png")" == "0" ]] ||
    fail "the copied plots differ from the screen"

key_in "$plots" alt+p
save_as 'Save plots as PDF' "$work/plots.pdf"
[[ "$(head -c 5 "$work/plots.pdf")" == "%PDF-" ]] || fail "the saved PDF is no PDF"
[[ "$(pdfinfo "$work/plots.pdf" | awk '/^Pages:/ { print $2 }')" == "1" ]] ||
    fail "the saved PDF is not one page"
echo "plots window: Copy gives the screen's plots, the PDF is one page"

key_in "$window" ctrl+shift+k
save_as 'Save kinematics as CSV' "$work/kinematics.csv"
cmp -s "$work/kinematics.csv" "$work/rendered.csv" ||
    fail "the saved CSV differs from zirkota-render --kinematics-csv"
echo "save kinematics as CSV: equals zirkota-render --kinematics-csv"

key_in "$plots" Escape
wait_gone 'Kinematics plots'
kill -0 "$pid" || fail "the program ended"
echo "PASS: the kinematics plots follow the run, and every file equals the renderer's"
