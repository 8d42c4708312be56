#!/bin/bash
# A lesson on the real screen: opened by the command line and by the picture
# menu, Page Down and Page Up step through its curves, and each curve's run
# ends on the screen exactly as the renderer draws that curve's frame 300.
# "Copy command line" gives the line that opens the window on the curve,
# "Copy link to this curve" the page's address of it. "Save lesson" writes
# the curves shown, in order and each once, and that file dropped on the
# window (a real drag through the X server, from drop_source) opens them
# again.
#
# usage: xvfb_lesson.sh PATH/TO/zirkota PATH/TO/zirkota-render PATH/TO/drop_source
set -euo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: $0 ZIRKOTA ZIRKOTA_RENDER DROP_SOURCE" >&2
    exit 2
fi
# shellcheck source=tests/support/window_driver.sh
. "$(dirname "$0")/../support/window_driver.sh" "$0" "$@"

program=$1
render=$2
drop_source=$3

cat >"$work/first.lesson" <<'LESSON'
# Rolling inside and outside
3 1 80 40     # three cusps: a deltoid's cousin
-5 2 60 30    # outside, two turns
not a curve   # left out, told on standard error
2 1 50 50     # a straight line
LESSON
printf '%s\n' '1 3 70 20 # one third' >"$work/second.lesson"

# The renderer's frame 300 of entries V W L1 L2, as the window shows it.
expected_end() {
    local name="$work/expected-$1_$2_$3_$4.png"
    "$render" --v "$1" --w "$2" --l1 "$3" --l2 "$4" --frame 300 --png "$work/rendered.png"
    rendered_drawing_area "$work/rendered.png" "$name"
    echo "$name"
}
differing_from() {
    screen_drawing_area "$work/now.png"
    differing_pixels "$work/now.png" "$1"
}
# Waits for the run of V W L1 L2 to end on the renderer's last frame.
ends_on() {
    local expected
    expected=$(expected_end "$@")
    local start=$SECONDS
    await_still 60 differing_from "$expected" ||
        fail "the screen is not the renderer's frame 300 of $* ($difference pixels differ)"
    echo "curve $* ends as the renderer draws it after $((SECONDS - start)) s"
}

start_fast_window "$program" --lesson "$work/first.lesson"
ends_on 3 1 80 40
grep -q 'first.lesson:4: expected 4 fields' "$work/stderr" ||
    fail "the line that is no curve was not told: $(cat "$work/stderr")"

xdotool key --clearmodifiers Next
ends_on -5 2 60 30
xdotool key --clearmodifiers Next
ends_on 2 1 50 50
xdotool key --clearmodifiers Prior
ends_on -5 2 60 30

# The command line of the accepted curve.
xdotool key --clearmodifiers ctrl+shift+l
eventually 5 clipboard_is "zirkota --v -5 --w 2 --l1 60 --l2 30 --go" ||
    fail "Copy command line gave \"$(clipboard 2>/dev/null || true)\""

# Another lesson, by the picture menu's Open lesson (Ctrl+O).
xdotool key --clearmodifiers ctrl+o
dialog=$(wait_window 'Open lesson')
[[ -n "$dialog" ]] || fail "Ctrl+O opened no dialog"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool type --delay 20 "$work/second.lesson"
xdotool key --clearmodifiers Return
wait_gone 'Open lesson'
ends_on 1 3 70 20

# The page's address of the curve, as the page's own link writes it.
key_in_window ctrl+alt+l
eventually 5 clipboard_is "index.html?v=1&w=3&l1=70&l2=20&speed=20&show=none&go" ||
    fail "Copy link to this curve gave \"$(clipboard 2>/dev/null || true)\""

# The curves shown, in the order first shown, the one shown twice once.
key_in_window ctrl+shift+o
save_as 'Save lesson' "$work/shown.lesson"
wait_file "$work/shown.lesson"
cat >"$work/expected.lesson" <<'LESSON'
# ZIRKOTA lesson: the curves shown, in the order shown
3 1 80 40  # three cusps: a deltoid's cousin
-5 2 60 30  # outside, two turns
2 1 50 50  # a straight line
1 3 70 20  # one third
LESSON
cmp "$work/shown.lesson" "$work/expected.lesson" ||
    fail "Save lesson wrote: $(cat "$work/shown.lesson")"

# That file dragged from another program and dropped on the picture.
"$drop_source" "$work/shown.lesson" >"$work/drop.log" 2>&1 &
source_pid=$!
source_window=$(wait_window 'Drop source')
[[ -n "$source_window" ]] || fail "the drop source showed no window"
xdotool mousemove --sync 60 60 mousedown 1
for step in $(seq 1 10); do
    xdotool mousemove --sync $((60 + step * (left + 300 - 60) / 10)) $((60 + step * (top + 280 - 60) / 10))
done
xdotool mouseup 1
eventually 10 grep -q dropped "$work/drop.log" ||
    fail "the window did not take the dropped lesson: $(cat "$work/drop.log")"
# The drop source's window lies over the picture until it is gone.
kill "$source_pid" 2>/dev/null || true
wait "$source_pid" 2>/dev/null || true
no_drop_source() { [[ -z "$(shown_windows 'Drop source')" ]]; }
eventually 10 no_drop_source || fail "the drop source's window stayed"
ends_on 3 1 80 40
xdotool key --clearmodifiers Next
ends_on -5 2 60 30
echo "PASS: a lesson opens by command line, menu and drop, Page Down/Up step it, each curve as rendered; saved, it opens the same curves"
