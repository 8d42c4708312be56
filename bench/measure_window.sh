#!/bin/bash
# Measures the real window in an X server of its own (Xvfb): the time from the
# start of the program to its shown window, the program's CPU over a whole run
# at the default speed and at the fastest speed (per frame and as a share of
# one core), and its peak resident memory. Driven like a person would, with
# the mouse and the keyboard (xdotool). Then the tick itself, timed inside the
# program's event loop (zirkota_window_tick), and what merely sending the same
# rectangles to the X server costs on this machine (zirkota_xput_floor), and
# the tick with every construction shown over the train against none.
#
# usage: bench/measure_window.sh [PATH/TO/zirkota]   (default: build-bench-ui/zirkota)
# The two timing tools are taken from bench/ beside the program. Build them first, e.g.
#   cmake -S . -B build-bench-ui -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIRKOTA_BUILD_TESTS=OFF \
#       -DZIRKOTA_BUILD_BENCH=ON
#   cmake --build build-bench-ui --target zirkota zirkota_window_tick zirkota_xput_floor -j2
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$(dirname "$here")/build-bench-ui/zirkota}
[[ -x "$program" ]] || { echo "no program at $program" >&2; exit 2; }
frames=301
work=$(mktemp -d)
xvfb=""
pid=""
cleanup() {
    if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null || true; fi
    if [[ -n "$xvfb" ]]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# An X server on a display number of its own choosing.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
DISPLAY=":$(cat "$work/display")"
export DISPLAY

now_ns() { date +%s%N; }
# CPU time of all the program's threads, in nanoseconds.
cpu_ns() {
    local total=0 run _
    for task in /proc/"$pid"/task/*/schedstat; do
        read -r run _ <"$task" || continue
        total=$((total + run))
    done
    echo "$total"
}

# Start-up: from the start of the process to a visible window titled ZIRKOTA.
start=$(now_ns)
"$program" &
pid=$!
window=""
while [[ -z "$window" ]]; do
    window=$(xdotool search --onlyvisible --name '^ZIRKOTA$' 2>/dev/null | head -n 1 || true)
    (($(now_ns) - start < 10000000000)) || { echo "no window titled ZIRKOTA" >&2; exit 1; }
done
shown=$(now_ns)
startup_ms=$(((shown - start) / 1000000))
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X
top=$Y
idle_start_cpu=$(cpu_ns)
sleep 2
idle_cpu=$(($(cpu_ns) - idle_start_cpu))

# Presses GO (client (696, 376), 121 x 41) and follows the run until the
# program's CPU time stops moving for a second: the last frame is drawn.
# Prints: wall ms of the run, CPU ns of the run.
run() {
    local cpu0 t0 last_cpu last_change cpu t
    cpu0=$(cpu_ns)
    t0=$(now_ns)
    xdotool mousemove --sync $((left + 756)) $((top + 396)) click 1
    last_cpu=$cpu0
    last_change=$t0
    while true; do
        sleep 0.1
        cpu=$(cpu_ns)
        t=$(now_ns)
        if ((cpu != last_cpu)); then
            last_cpu=$cpu
            last_change=$t
        elif ((t - last_change > 1000000000 && t - t0 > 2000000000)); then
            break
        fi
    done
    echo "$(((last_change - t0) / 1000000)) $((last_cpu - cpu0))"
}

read -r default_ms default_cpu < <(run)
# Fastest speed: click into the track bar (client (696, 440), 121 x 25), then End.
xdotool mousemove --sync $((left + 756)) $((top + 452)) click 1
xdotool key End
sleep 1
read -r fast_ms fast_cpu < <(run)
peak_kb=$(awk '/^VmHWM/ {print $2}' /proc/"$pid"/status)

awk -v startup="$startup_ms" -v dms="$default_ms" -v dcpu="$default_cpu" \
    -v fms="$fast_ms" -v fcpu="$fast_cpu" -v peak="$peak_kb" -v idle="$idle_cpu" \
    -v frames="$frames" 'BEGIN {
    printf "window measurements (Xvfb, %d frames per run)\n", frames
    ok = startup <= 250; printf "  %-44s %10d ms   goal <= 250 ms   %s\n", "start to shown window", startup, ok ? "met" : "NOT MET"
    printf "  %-44s %10.3f ms   (idle, 2 s)\n", "CPU while idle before GO", idle / 1e6
    printf "  %-44s %10.1f s    (expected about 36.1 s)\n", "default speed: run length", dms / 1000
    t = dcpu / frames / 1e6; ok = t <= 0.35
    printf "  %-44s %10.3f ms   goal <= 0.35 ms  %s\n", "default speed: program CPU per frame", t, ok ? "met" : "NOT MET"
    p = 100 * dcpu / (dms * 1e6); ok = p <= 1
    printf "  %-44s %10.2f %%    goal <= 1 %%      %s\n", "default speed: CPU share of one core", p, ok ? "met" : "NOT MET"
    printf "  %-44s %10.1f s    (expected about 9.1 s)\n", "fastest speed: run length", fms / 1000
    t = fcpu / frames / 1e6; ok = t <= 0.35
    printf "  %-44s %10.3f ms   goal <= 0.35 ms  %s\n", "fastest speed: program CPU per frame", t, ok ? "met" : "NOT MET"
    p = 100 * fcpu / (fms * 1e6); ok = p <= 2
    printf "  %-44s %10.2f %%    goal <= 2 %%      %s\n", "fastest speed: CPU share of one core", p, ok ? "met" : "NOT MET"
    ok = peak <= 60 * 1024
    printf "  %-44s %10.1f MB   goal <= 60 MB    %s\n", "peak resident memory (VmHWM)", peak / 1024, ok ? "met" : "NOT MET"
}'

# The tick timed from the inside: one whole run at the default speed and two
# at the fastest, in a fresh program each, on the same X server.
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=""
tools=$(dirname "$program")/bench
if [[ ! -x "$tools/zirkota_window_tick" ]]; then
    echo "(no $tools/zirkota_window_tick: build it to time the tick itself)"
    exit 0
fi
"$tools/zirkota_window_tick" 10 1 >"$work/ticks" 2>/dev/null
"$tools/zirkota_window_tick" 20 2 >>"$work/ticks" 2>/dev/null
floor=""
if [[ -x "$tools/zirkota_xput_floor" ]]; then
    # A tick at the default entries changes about 12 rectangles of 20 000
    # pixels in all (the canvas's changed area, counted once): 12 of 41 x 41.
    floor=$("$tools/zirkota_xput_floor" 12 41 41 2>/dev/null)
fi
awk -v floor="$floor" 'BEGIN { printf "the tick in the window, timed inside the program (erase, draw, repaint)\n" }
{
    for (k = 1; k <= NF; k++) { split($k, kv, "="); f[kv[1]] = kv[2] }
    speed = NR == 1 ? "default speed" : "fastest speed"
    ok = f["wall_median_us"] <= 350
    printf "  %-44s %10.3f ms   goal <= 0.35 ms  %s\n", speed ": tick, median wall time", f["wall_median_us"] / 1000, ok ? "met" : "NOT MET"
    printf "  %-44s %10s      (p10 %.3f ms, p90 %.3f ms; CPU of the main thread %.3f ms)\n", "", "", f["wall_p10_us"] / 1000, f["wall_p90_us"] / 1000, f["cpu_median_us"] / 1000
}
END {
    if (floor == "") exit
    n = split(floor, parts, " ")
    for (k = 1; k <= n; k++) { split(parts[k], kv, "="); g[kv[1]] = kv[2] }
    printf "  %-44s %10.3f ms   (%d PutImage requests of %dx%d, no Qt, no drawing; CPU %.3f ms)\n", "sending such a change to the X server alone", g["wall_median_us"] / 1000, g["requests"], g["width"], g["height"], g["cpu_median_us"] / 1000
}' "$work/ticks"

# The constructions over the train: the tick at the fastest speed with every
# one of them shown against none, two runs each, in fresh programs.
"$tools/zirkota_window_tick" 20 2 >"$work/ticks-off" 2>/dev/null
"$tools/zirkota_window_tick" --show velocity,pole,curvature 20 2 >"$work/ticks-on" 2>/dev/null
awk 'BEGIN { printf "the tick with every construction shown against none (fastest speed)\n" }
FNR == 1 { file++ }
{
    for (k = 1; k <= NF; k++) { split($k, kv, "="); f[kv[1]] = kv[2] }
    wall[file] += f["wall_median_us"]; cpu[file] += f["cpu_median_us"]; runs[file]++
}
END {
    off = wall[1] / runs[1]; on = wall[2] / runs[2]
    printf "  %-44s %10.3f ms   (CPU of the main thread %.3f ms)\n", "none shown: tick, median wall time", off / 1000, cpu[1] / runs[1] / 1000
    printf "  %-44s %10.3f ms   (CPU of the main thread %.3f ms)\n", "all shown: tick, median wall time", on / 1000, cpu[2] / runs[2] / 1000
    printf "  %-44s %10.2f      goal <= 1.25  %s\n", "all shown / none shown", on / off, on <= 1.25 * off ? "met" : "NOT MET"
}' "$work/ticks-off" "$work/ticks-on"
