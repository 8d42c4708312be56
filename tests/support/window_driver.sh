# shellcheck shell=bash
# Sourced by the scripts that drive the real window under Xvfb, as the first
# thing they do with their own arguments:
#   . window_driver.sh "$0" "$@"
# It re-runs the script inside an X server of its own, makes the scratch
# folder `work` (removed on exit, with the program if still running), and
# gives `fail`, then the steps to start the program, find its window, click
# its controls, and take the drawing area off the screen.
#
# QT_SCALE_FACTOR (a whole number) scales the window, and so every client
# coordinate and every area taken off the screen; ZIRKOTA_XVFB_SCREEN sets
# the X server's screen (default 1024x768x24); ZIRKOTA_WINDOW_MANAGER names a
# window manager to run on it (openbox), so that the window gets a frame and
# can be minimised as on a desktop.

# Tests run side by side, so the X server picks a free display itself
# (-displayfd: it takes the display's lock atomically, where two scripts
# probing for a free number could both pick the same one). -noreset: between
# two programs of a test, the last client leaving would otherwise reset the
# server, and a program connecting meanwhile is turned away.
if [[ -z "${ZIRKOTA_IN_XVFB:-}" ]]; then
    xvfb_folder=$(mktemp -d)
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${ZIRKOTA_XVFB_SCREEN:-1024x768x24}" \
        3>"$xvfb_folder/display" 2>"$xvfb_folder/log" &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$xvfb_folder"' EXIT
    for _ in $(seq 200); do [[ -s "$xvfb_folder/display" ]] && break; sleep 0.05; done
    if [[ ! -s "$xvfb_folder/display" ]]; then
        cat "$xvfb_folder/log" >&2
        echo "FAIL: the X server did not start" >&2
        exit 1
    fi
    status=0
    DISPLAY=":$(cat "$xvfb_folder/display")" ZIRKOTA_IN_XVFB=1 "$@" || status=$?
    exit "$status"
fi

readonly window_manager=${ZIRKOTA_WINDOW_MANAGER:-}
if [[ -n "$window_manager" ]]; then
    "$window_manager" >/dev/null 2>&1 &
    # Managing once it names itself on the root window.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
        { echo "FAIL: the window manager $window_manager did not start" >&2; exit 1; }
fi

readonly scale=${QT_SCALE_FACTOR:-1}
[[ "$scale" =~ ^[1-9]$ ]] || { echo "QT_SCALE_FACTOR must be a whole number here" >&2; exit 2; }

work=$(mktemp -d)
# Settings the program keeps (the last folder saved to) stay with this test.
export XDG_CONFIG_HOME="$work/config"
# The window's texts in English under any locale the tests run in: the
# window follows the locale's language, and LANGUAGE comes first where a
# locale is set (a test of the language sets its own).
export LANGUAGE=en
pid=""
cleanup() {
    if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The window's controls in client coordinates (their centres).
# shellcheck disable=SC2034  # used by the scripts that source this
readonly GO_X=756 GO_Y=396 STOP_X=756 STOP_Y=496 REFRESH_X=756 REFRESH_Y=544
# shellcheck disable=SC2034
readonly V_X=704 V_Y=74 W_X=816 W_Y=74 L1_X=700 L1_Y=263 L2_X=820 L2_Y=263
# The strip's two lines (form::kStatusStrip: at (8, 565), 857 wide, a line
# 18 high).
# shellcheck disable=SC2034
readonly STRIP_X=8 GO_LINE_Y=565 READOUTS_Y=583 LINE_WIDTH=857 LINE_HEIGHT=18

# True when a window titled TITLE (a pattern) is on the screen; sets shown to
# the first such window.
shown=""
window_shown() {
    shown=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [[ -n "$shown" ]]
}

# Starts PROGRAM [ARGS...] and waits for its window: sets pid, window, left
# and top (the client area's top-left corner on the screen), WIDTH and HEIGHT.
start_window() {
    "$@" &
    pid=$!
    eventually 10 window_shown '^ZIRKOTA$' || fail "no window titled ZIRKOTA appeared"
    window=$shown
    xdotool windowfocus --sync "$window" || true
    sleep 0.5
    # xwininfo gives the client area's corner on the screen also when a
    # window manager has framed the window (xdotool's geometry then is not).
    local info
    info=$(xwininfo -id "$window")
    left=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
    top=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
    # shellcheck disable=SC2034  # used by the scripts that source this
    WIDTH=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
    # shellcheck disable=SC2034
    HEIGHT=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
}

# Starts PROGRAM [ARGS...] at the fastest speed as start_window does, what
# it says on standard error going to $work/stderr.
start_fast_window() {
    printf '#!/bin/sh\nexec %q --speed 20 "$@" 2>>%q\n' "$1" "$work/stderr" >"$work/zirkota-fast"
    chmod +x "$work/zirkota-fast"
    start_window "$work/zirkota-fast" "${@:2}"
}

# The windows titled TITLE (any case, as xdotool matches) other than the
# main window.
shown_windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$window" || true; }
# The first window titled TITLE other than the main window, within five
# seconds, or nothing.
wait_window() {
    local found=""
    for _ in $(seq 50); do
        found=$(shown_windows "$1" | head -n 1)
        [[ -n "$found" ]] && break
        sleep 0.1
    done
    echo "$found"
}
# Waits until no window titled TITLE shows.
wait_gone() {
    for _ in $(seq 100); do
        [[ -z "$(shown_windows "$1")" ]] && return 0
        sleep 0.1
    done
    fail "the window \"$1\" stayed open"
}
# Waits until FILE exists and its size stays put.
wait_file() {
    local size=-1
    for _ in $(seq 150); do
        if [[ -f "$1" ]] && [[ "$(stat -c %s "$1")" == "$size" ]]; then return 0; fi
        [[ -f "$1" ]] && size=$(stat -c %s "$1")
        sleep 0.2
    done
    fail "$1 was not written"
}

# The clipboard's text (or, with -t TYPE, its content of that type).
# shellcheck disable=SC2120  # the scripts that source this pass -t TYPE
clipboard() { xclip -selection clipboard -o "$@"; }
# shellcheck disable=SC2119  # the text, without a type
clipboard_is() { [[ "$(clipboard 2>/dev/null)" == "$1" ]]; }

# Types TEXT into the entry at the client point (X, Y), replacing its text.
type_into() {
    click_at "$1" "$2"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$3"
}

# Sets line to the text of the strip's line at client row Y, copied by the
# line's menu (a right click, then C) and read from the clipboard; fails when
# no menu opened (a box open takes the clicks) or the line is empty. The
# clipboard is emptied first, so that an old text never reads as this line's.
line=""
clipboard_empty() { [[ -z "$(clipboard 2>/dev/null)" ]]; }
strip_menu_open() { (($(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l) > windows_before)); }
read_line() {
    xclip -selection clipboard -i /dev/null >/dev/null 2>&1
    eventually 5 clipboard_empty || fail "the clipboard could not be emptied"
    windows_before=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)
    xdotool mousemove --sync $((left + scale * (STRIP_X + 12))) $((top + scale * ($1 + LINE_HEIGHT / 2))) \
        click 3
    local opened=0
    eventually 2 strip_menu_open || opened=$?
    if ((opened == 0)); then
        xdotool key c
        eventually 2 clipboard_empty_not || true
    fi
    # Off the line again: a move with --sync to where the pointer already is
    # waits for a motion that never comes.
    xdotool mousemove --sync "$left" "$top"
    line=$(clipboard 2>/dev/null) || line=""
    ((opened == 0)) && [[ -n "$line" ]]
}
clipboard_empty_not() { ! clipboard_empty; }

# Runs COMMAND until it succeeds, for up to SECONDS: a loaded machine may
# take a while to show what an action brings. Fails as the last try did.
eventually() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Waits up to SECONDS until COMMAND prints 0 (no pixel of the picture differs
# from the one expected) twice, 1.2 s apart. A run's first frame looks like
# its last, but a running run never stands still that long. Sets difference
# to what the last look printed.
difference=""
await_still() {
    local deadline=$((SECONDS + $1))
    shift
    while ((SECONDS < deadline)); do
        difference=$("$@")
        if [[ "$difference" == "0" ]]; then
            sleep 1.2
            difference=$("$@")
            [[ "$difference" == "0" ]] && return 0
        fi
        sleep 0.5
    done
    return 1
}

# Clicks the client point (X, Y).
click_at() { xdotool mousemove --sync $((left + scale * $1)) $((top + scale * $2)) click 1; }

# The drawing area is the 633 x 553 rectangle at client (8, 8). Its outer two
# pixels carry the bevel frame wherever the picture is white, so comparisons
# take what lies inside them.
readonly INSIDE_FRAME="629x549"

# Writes the whole screen to FILE.
screenshot() { import -window root "$1"; }

# Writes the client rectangle (X, Y, WIDTH, HEIGHT) of the screenshot SCREEN
# to FILE.
client_area() {
    convert "$1" -crop "$((scale * $4))x$((scale * $5))+$((left + scale * $2))+$((top + scale * $3))" \
        +repage "$6"
}

# Writes the drawing area inside the frame, as the screen shows it, to FILE.
screen_drawing_area() {
    screenshot "$work/screen.png"
    client_area "$work/screen.png" 10 10 629 549 "$1"
}

# Writes the same part of a picture the renderer drew (a 633 x 553 PNG) to
# FILE, enlarged pixel for pixel as the scaled window shows it.
rendered_drawing_area() {
    convert "$1" -crop "$INSIDE_FRAME+2+2" +repage -sample "$((scale * 100))%" "$2"
}

# How many pixels of two images differ.
differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# The picture's menu, opened as HOW says: right-click, shift+F10 or Menu.
program_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
open_menu() {
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    local before
    before=$(program_windows)
    if [[ "$1" == "right-click" ]]; then
        xdotool mousemove --sync $((left + 300)) $((top + 280)) click 3
    else
        xdotool key "$1"
    fi
    # shellcheck disable=SC2317  # called through eventually
    menu_open() { (($(program_windows) > before)); }
    eventually 5 menu_open || fail "the menu did not open by $1"
}
# Types NAME (nothing: takes the name proposed) into the save dialog titled
# TITLE and accepts it; the dialog stays open when a box answers.
type_name() {
    local dialog
    dialog=$(wait_window "$1")
    [[ -n "$dialog" ]] || fail "no \"$1\" dialog"
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    # Pasted whole: typed key by key, the name's completion list may pop up
    # half-way and take the rest of the keys.
    if [[ -n "$2" ]]; then
        printf '%s' "$2" | xclip -selection clipboard
        eventually 5 clipboard_is "$2" || fail "could not put $2 on the clipboard"
        xdotool key ctrl+a ctrl+v
    fi
    xdotool key Return
}
save_as() {
    type_name "$1" "$2"
    wait_gone "$1"
}
# Presses KEYS in the main window.
key_in_window() {
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key "$@"
}
# Closes WINDOW as a window manager's close button does (WM_DELETE_WINDOW).
close_window() {
    python3 - "$1" <<'PY'
import ctypes, ctypes.util, sys

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
window = int(sys.argv[1])
event = ClientMessage(type=33, send_event=1, display=display, window=window,
                      message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", 0), format=32)
event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x11.XFlush(display)
x11.XCloseDisplay(display)
PY
}
