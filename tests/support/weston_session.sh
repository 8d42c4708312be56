# shellcheck shell=bash
# Sourced by the tests that run the program as a native Wayland client under
# weston. It makes weston's runtime folder `runtime` (removed on exit, with
# weston and the program `pid` if still running) and gives `fail`,
# `start_weston`, `screenshot`, `count_colour` and `end_program`.
# shellcheck source=tests/support/await_exit.sh
. "$(dirname "${BASH_SOURCE[0]}")/await_exit.sh"

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=""
xvfb_pid=""
pid=""
cleanup() {
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
    [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [[ -f "$runtime/weston.log" ]] && tail -n 20 "$runtime/weston.log" >&2
    # The screenshots outlive the runtime folder, to see what went wrong.
    local kept
    kept=$(mktemp -d "${TMPDIR:-/tmp}/zirkota-weston-failure.XXXXXX")
    cp "$runtime"/*.png "$kept"/ 2>/dev/null && echo "screenshots kept in $kept" >&2
    exit 1
}

# weston's desktop as the tests want it: no panel (its launcher opens a
# terminal where a click meets it while the shell starts), no lock, no
# animations, and one plain background colour, so that anything the shell
# or another client draws shows as pixels off that colour.
readonly weston_background='#204A87'
write_weston_config() {
    cat >"$runtime/weston.ini" <<EOF
[core]
idle-time=0

[shell]
panel-position=none
locking=false
background-color=0xff${weston_background#\#}
startup-animation=none
animation=none
close-animation=none
focus-animation=none
EOF
}

# start_weston [headless|x11] starts weston on a 1024 x 768 screen, waits
# until its desktop shows, and points the Wayland clients started later at
# it. The headless backend has no seat: its clients get no clicks or keys.
# The x11 backend shows weston's screen in an X server of its own (Xvfb) at
# its top left, and what xdotool clicks and types there reaches weston's
# clients as a seat's pointer and keyboard; the pointer then stands at
# `aside`, the screen's bottom right corner, where it covers nothing.
readonly aside="1000 740"
start_weston() {
    local backend=${1:-headless}
    export XDG_RUNTIME_DIR=$runtime
    unset DISPLAY
    if [[ "$backend" == x11 ]]; then
        # The X server picks a free display itself, as tests run side by side.
        Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$runtime/display" \
            2>"$runtime/xvfb.log" &
        xvfb_pid=$!
        wait_for 10 test -s "$runtime/display" || fail "the X server did not start within 10 s"
        DISPLAY=":$(cat "$runtime/display")"
        export DISPLAY
    fi
    write_weston_config
    # The screenshooter needs pixels (pixman) and weston's debug protocols.
    weston --config="$runtime/weston.ini" --backend="$backend-backend.so" --use-pixman --debug \
        --width=1024 --height=768 --socket=zirkota-test >"$runtime/weston.log" 2>&1 &
    weston_pid=$!
    wait_for 30 test -S "$runtime/zirkota-test" || fail "weston's socket did not appear within 30 s"
    export WAYLAND_DISPLAY=zirkota-test
    if [[ "$backend" == x11 ]]; then
        # Clicks go to X's screen: weston's output must cover it from its corner.
        xwininfo -root -tree | grep -q ' 1024x768+0+0 ' ||
            fail "weston's window does not cover the X screen from 0,0"
        # shellcheck disable=SC2086  # aside is two words, x and y
        xdotool mousemove $aside
    fi
    wait_for 30 desktop_shown ||
        fail "weston's desktop did not show its plain background within 30 s ($runtime/desktop.png)"
}

# Succeeds once weston's screen is its background all over (but for the
# pointer's corner): the desktop shell is up and nothing else is shown.
desktop_shown() {
    # weston learns where X's pointer is only from a motion over its window;
    # a move made before its window took input leaves its pointer at 0,0.
    # shellcheck disable=SC2086  # aside is two words, x and y
    [[ -z "${DISPLAY:-}" ]] || xdotool mousemove 0 0 mousemove $aside
    take_screenshot "$runtime/desktop.png" && [[ "$(off_background "$runtime/desktop.png")" == 0 ]]
}

# Pixels of IMAGE (weston's whole screen) off the background colour, leaving
# out the pointer's corner and the rectangles given as "X1,Y1 X2,Y2".
off_background() {
    local image=$1 rectangle masks=(-draw "rectangle 990,730 1023,767")
    shift
    for rectangle in "$@"; do masks+=(-draw "rectangle $rectangle"); done
    convert "$image" -alpha off -fill "$weston_background" "${masks[@]}" \
        -fill black -opaque "$weston_background" -fill white +opaque black \
        -format '%[fx:round(mean*w*h)]' info:
}

# Runs COMMAND until it succeeds, for up to SECONDS (a slow machine may take
# a while); fails as the last try did.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Takes weston's screen to FILE; take_screenshot says whether it could,
# screenshot fails the test if not.
take_screenshot() {
    rm -f "$runtime"/wayland-screenshot*.png
    (cd "$runtime" && timeout 10 weston-screenshooter >/dev/null 2>&1) || return 1
    mv "$runtime"/wayland-screenshot*.png "$1"
}
screenshot() {
    take_screenshot "$1" || fail "weston-screenshooter could not take weston's screen"
}

# Pixels of exactly COLOUR in IMAGE.
count_colour() {
    convert "$1" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" \
        -format '%[fx:round(mean*w*h)]' info:
}

# Asks the program `pid`, started with its standard error in
# $runtime/err.txt, to end as a session does (SIGTERM): it must close its
# window and exit with 0, silently.
end_program() {
    kill -TERM "$pid"
    await_exit "$pid"
    [[ -n "$exit_status" ]] || fail "the program did not end when asked to"
    pid=""
    [[ "$exit_status" == "0" ]] || fail "the program ended with exit code $exit_status"
    [[ ! -s "$runtime/err.txt" ]] || fail "standard error: $(cat "$runtime/err.txt")"
}
