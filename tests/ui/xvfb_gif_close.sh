#!/bin/bash
# Closing the window while it saves the run as GIF, on the real screen: the
# window asks whether to stop the save and quit. No keeps both going, and
# the GIF is then written whole, as zirkota-render --gif writes it; Yes ends
# the program and leaves nothing behind, no file and no temporary file. The
# GIF goes into a FIFO that nothing reads yet, so that the save is still
# under way, however fast the machine, when the window is closed.
#
# usage: xvfb_gif_close.sh PATH/TO/zirkota PATH/TO/zirkota-render
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 ZIRKOTA ZIRKOTA_RENDER" >&2
    exit 2
fi
# shellcheck source=tests/support/window_driver.sh
. "$(dirname "$0")/../support/window_driver.sh" "$0" "$@"
# shellcheck source=tests/support/await_exit.sh
. "$(dirname "$0")/../support/await_exit.sh"

program=$1
render=$2
mkdir "$work/saves"
mkfifo "$work/saves/kept.gif" "$work/saves/stopped.gif"
"$render" --gif "$work/rendered.gif"

# Saves the run as GIF into the FIFO NAME and waits until it waits there.
save_gif_into() {
    open_menu shift+F10
    xdotool key g
    type_name 'Save run as GIF' "$1"
    replace_asked() { (($(shown_windows 'Save run as GIF' | wc -l) == 2)); }
    eventually 5 replace_asked || fail "replacing $1 was not asked"
    xdotool key alt+y
    wait_gone 'Save run as GIF'
    local waiting=""
    for _ in 1 2 3; do
        [[ -n "$waiting" ]] || waiting=$(wait_window 'Saving run as GIF: waiting for a reader')
    done
    [[ -n "$waiting" ]] || fail "the GIF's box did not say that it waits for a reader"
}
# Closes the window and waits for its question; sets question.
close_and_ask() {
    close_window "$window"
    question=$(wait_window 'Close ZIRKOTA')
    [[ -n "$question" ]] || fail "closing during the GIF's save asked nothing"
    xdotool windowfocus --sync "$question" 2>/dev/null || true
}

start_fast_window "$program"
click_at "$GO_X" "$GO_Y"

# No: the window and the save go on; a reader then gets the whole GIF.
save_gif_into "$work/saves/kept.gif"
close_and_ask
xdotool key alt+n
wait_gone 'Close ZIRKOTA'
kill -0 "$pid" 2>/dev/null || fail "No ended the program"
[[ -n "$(wait_window 'Saving run as GIF: waiting for a reader')" ]] || fail "No stopped the save"
timeout 60 cat "$work/saves/kept.gif" >"$work/got.gif"
cmp -s "$work/got.gif" "$work/rendered.gif" || fail "the GIF kept going differs from zirkota-render --gif"
wait_gone 'Saving run as GIF.*'
echo "No: the window stayed, the GIF was written whole"

# Yes: the program ends, the save stopped; nothing is written, nothing left.
save_gif_into "$work/saves/stopped.gif"
close_and_ask
xdotool key alt+y
await_exit "$pid"
[[ -n "$exit_status" ]] || fail "Yes did not end the program"
pid=""
[[ "$exit_status" == "0" ]] || fail "the program ended with exit code $exit_status"
timeout 60 cat "$work/saves/stopped.gif" >"$work/got-stopped.gif" &
reader=$!
sleep 0.5  # a writer would be there at once: the program is gone
kill -0 "$reader" 2>/dev/null || fail "the stopped GIF's FIFO was opened for writing"
kill "$reader"
wait "$reader" 2>/dev/null || true
[[ ! -s "$work/got-stopped.gif" ]] || fail "the stopped GIF was written"
left=$(find "$work/saves" -mindepth 1 -not -name kept.gif -not -name stopped.gif)
[[ -z "$left" ]] || fail "the stopped save left $left behind"
echo "PASS: closing during a GIF's save asks; No keeps both going, Yes leaves nothing behind"
