# Sourced by the tests that run the program as a native Wayland client under
# weston. It makes weston's runtime folder `runtime` (removed on exit, with
# weston and the program `pid` if still running) and gives `fail`,
# `start_weston`, `screenshot`, `count_colour` and `end_program`.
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
    exit 1
}

# start_weston [headless|x11] starts weston on a 1024 x 768 screen and points
# the Wayland clients started later at it. The headless backend has no seat:
# its clients get no clicks or keys. The x11 backend shows weston's screen in
# an X server of its own (Xvfb) at its top left, and what xdotool clicks and
# types there reaches weston's clients as a seat's pointer and keyboard.
start_weston() {
    local backend=${1:-headless}
    export XDG_RUNTIME_DIR=$runtime
    unset DISPLAY
    if [[ "$backend" == x11 ]]; then
        # The X server picks a free display itself, as tests run side by side.
        Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$runtime/display" \
            2>"$runtime/xvfb.log" &
        xvfb_pid=$!
        for _ in $(seq 200); do [[ -s "$runtime/display" ]] && break; sleep 0.05; done
        [[ -s "$runtime/display" ]] || fail "the X server did not start"
        export DISPLAY=":$(cat "$runtime/display")"
    fi
    # The screenshooter needs pixels (pixman) and weston's debug protocols.
    weston --backend="$backend-backend.so" --use-pixman --debug --width=1024 --height=768 \
        --idle-time=0 --socket=zirkota-test >"$runtime/weston.log" 2>&1 &
    weston_pid=$!
    for _ in $(seq 100); do
        [[ -S "$runtime/zirkota-test" ]] && break
        sleep 0.1
    done
    [[ -S "$runtime/zirkota-test" ]] || fail "weston did not start"
    export WAYLAND_DISPLAY=zirkota-test
}

# Takes weston's screen to FILE.
screenshot() {
    rm -f "$runtime"/wayland-screenshot*.png
    (cd "$runtime" && timeout 10 weston-screenshooter) || fail "no screenshot"
    mv "$runtime"/wayland-screenshot*.png "$1"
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
