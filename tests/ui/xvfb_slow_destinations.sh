#!/bin/bash
# Saves into destinations that do not take the file at once, in the real
# window under X: a FIFO that no program reads yet. The window goes on while
# its picture waits for a reader, which then gets the PNG; a GIF cancelled
# while it waits writes nothing into the FIFO, even for a reader that comes
# later; closing the window ends the program at once, as SIGTERM does, with
# a write still waiting.
#
# usage: xvfb_slow_destinations.sh PATH/TO/zirkota PATH/TO/zirkota-render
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
mkfifo "$work/picture.png" "$work/run.gif" "$work/late.svg"

# Saves into the FIFO NAME with the dialog titled TITLE: being there, the
# FIFO is asked about as a file to replace, and Yes answers.
save_into_fifo() {
    type_name "$1" "$2"
    replace_asked() { (($(shown_windows "$1" | wc -l) == 2)); }
    eventually 5 replace_asked "$1" || fail "$1: replacing $2 was not asked"
    xdotool key alt+y
    wait_gone "$1"
}
# Reads the FIFO NAME into FILE in the background; sets reader.
start_reader() {
    timeout 60 cat "$1" >"$2" &
    reader=$!
}

start_fast_window "$program"

# Save picture into the FIFO: the dialog closes and the window goes on (GO
# starts a run on the screen) while the picture waits for a reader.
key_in_window ctrl+s
save_into_fifo 'Save picture' "$work/picture.png"
# A window whose events stand still shows one picture on and on; a running
# run shows one after another.
click_at "$GO_X" "$GO_Y"
screen_drawing_area "$work/first.png"
run_moves() {
    screen_drawing_area "$work/now.png"
    [[ "$(differing_pixels "$work/now.png" "$work/first.png")" != "0" ]]
}
eventually 5 run_moves || fail "the window stood still while its picture waited for a reader"
start_reader "$work/picture.png" "$work/got.png"
wait "$reader" || fail "the reader of the picture's FIFO did not end"
[[ "$(head -c 4 "$work/got.png" | tail -c 3)" == PNG ]] || fail "the FIFO's reader got no PNG"
echo "save picture into a FIFO: the window went on; the reader got the PNG"

# Save run as GIF into the FIFO: the box says once the GIF waits for a
# reader; Cancel ends it, and a reader that comes afterwards gets nothing.
open_menu shift+F10
xdotool key g
save_into_fifo 'Save run as GIF' "$work/run.gif"
# Three looks of five seconds each: the GIF's frames may take longer than one.
waiting=""
for _ in 1 2 3; do
    [[ -n "$waiting" ]] || waiting=$(wait_window 'Saving run as GIF: waiting for a reader')
done
[[ -n "$waiting" ]] || fail "the GIF's box did not say that it waits for a reader"
xdotool windowfocus --sync "$waiting" 2>/dev/null || true
xdotool key Escape
wait_gone 'Saving run as GIF: waiting for a reader'
start_reader "$work/run.gif" "$work/got.gif"

# Save a picture into another FIFO, then close the window while it waits:
# the program ends at once.
key_in_window ctrl+s
save_into_fifo 'Save picture' "$work/late.svg"
close_window "$window"
await_exit "$pid"
[[ -n "$exit_status" ]] || fail "closing the window waited for the FIFO's reader"
pid=""
[[ "$exit_status" == "0" ]] || fail "the program ended with exit code $exit_status"
# With the program gone, the GIF's FIFO has no writer left: its reader
# waits on in vain, and has got nothing.
kill -0 "$reader" 2>/dev/null || fail "the cancelled GIF's FIFO was opened for writing"
kill "$reader"
wait "$reader" 2>/dev/null || true
[[ ! -s "$work/got.gif" ]] || fail "the cancelled GIF was written into its FIFO"
echo "cancelled GIF: nothing written into the FIFO; closing did not wait for a reader"

# SIGTERM while a picture waits for its reader ends the program too.
start_window "$work/zirkota-fast"
key_in_window ctrl+s
save_into_fifo 'Save picture' "$work/late.svg"
kill -TERM "$pid"
await_exit "$pid"
[[ -n "$exit_status" ]] || fail "SIGTERM did not end the program while a write waited"
pid=""
echo "PASS: a FIFO with no reader never holds up the window, its closing or SIGTERM"
