#!/bin/bash
# Measures a drag step in the real window, in an X server of its own (Xvfb):
# one pointer move over the grabbed tracer to the new picture sent to the
# screen (bench/window/WindowDrag.cpp), for w = 1, 7, 60 and 1000 (v = 3)
# and v/w = 1999/1000, with no construction and with every one, in the
# classic and the smooth picture (the smooth one also at twice the scale,
# QT_SCALE_FACTOR=2, where its pens are wider than a device pixel), on two
# cores (taskset -c 0,1). Each step
# is given as a share of one 60 Hz display frame (16.7 ms), and bursts of
# moves sent together tell whether moves faster than frames are coalesced
# (the last one drawn) rather than queued.
#
# usage: bench/measure_window_drag.sh [PATH/TO/zirkota_window_drag] [STEPS]
#   (default: build-bench-ui/bench/zirkota_window_drag, 200 steps a case;
#   RATIOS="3/1000 1999/1000" and PICTURES="smooth@2" pick cases: the smooth
#   picture at twice the scale takes seconds a step at w = 1000)
# Build it first, e.g.
#   cmake -S . -B build-bench-ui -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIRKOTA_BUILD_TESTS=OFF \
#       -DZIRKOTA_BUILD_BENCH=ON
#   cmake --build build-bench-ui --target zirkota_window_drag -j2
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
tool=${1:-$(dirname "$here")/build-bench-ui/bench/zirkota_window_drag}
steps=${2:-200}
[[ -x "$tool" ]] || { echo "no tool at $tool" >&2; exit 2; }
work=$(mktemp -d)
xvfb=""
cleanup() {
    if [[ -n "$xvfb" ]]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 2048x1600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
DISPLAY=":$(cat "$work/display")"
export DISPLAY

printf 'drag step in the window (Xvfb, taskset -c 0,1, %d steps a case): median, p90, median / 16.7 ms\n' "$steps"
printf '  %-9s %-13s %-8s %10s %10s %8s   %s\n' "v/w" "constructions" "picture" "median ms" "p90 ms" "/16.7" "moves in bursts: drawn"
for ratio in ${RATIOS:-3/1 3/7 3/60 3/1000 1999/1000}; do
    for shown in none all; do
        for picture in ${PICTURES:-classic smooth smooth@2}; do
            args=()
            scale=1
            [[ $picture == smooth* ]] && args+=(--smooth)
            [[ $picture == smooth@2 ]] && scale=2
            [[ $shown == all ]] && args+=(--show "trace,curvature,pole,velocity")
            line=$(QT_SCALE_FACTOR=$scale taskset -c 0,1 "$tool" "${args[@]}" "${ratio%/*}" "${ratio#*/}" "$steps" 2>/dev/null | tail -n 1)
            awk -v ratio="$ratio" -v shown="$shown" -v picture="$picture" '{
                for (k = 1; k <= NF; k++) { split($k, kv, "="); f[kv[1]] = kv[2] }
                printf "  %-9s %-13s %-8s %10.3f %10.3f %8.3f   %d: %d\n", ratio, shown, picture,
                    f["wall_median_us"] / 1000, f["wall_p90_us"] / 1000, f["wall_median_us"] / 16700,
                    f["moves"], f["drawn"]
            }' <<<"$line"
        done
    done
done
