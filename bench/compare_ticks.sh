#!/bin/bash
# The tick's cost in two builds, measured in one run: the window's tick in
# the real window under Xvfb (zirkota_window_tick, the bare picture and every
# construction shown), the headless tick through run control with its
# allocations (zirkota_bench's Tick benchmarks) and the page's tick in
# WebAssembly under node (zirkota_frame_time.js), each taken from the two
# builds in turn, round after round, so that a change in the machine's load
# falls on both alike. Builds nothing: build both first, e.g. for a tree T
#   cmake -S T -B T/build-bench -DCMAKE_BUILD_TYPE=Release \
#       -DCMAKE_CXX_FLAGS_RELEASE="-O3 -DNDEBUG" -DZIRKOTA_BUILD_TESTS=OFF -DZIRKOTA_BUILD_BENCH=ON
#   cmake --build T/build-bench -j6 --target zirkota_bench zirkota_window_tick
#   cmake --build T/build/web -j6 --target zirkota_frame_time   (after scripts/web.sh)
#
# usage: bench/compare_ticks.sh BEFORE_BENCH AFTER_BENCH [BEFORE_WEB AFTER_WEB]
#   ROUNDS=3   rounds; each runs every measurement once in each build
# Prints the medians over the rounds, before, after and their ratio.
set -euo pipefail

if [[ $# -ne 2 && $# -ne 4 ]]; then
    echo "usage: $0 BEFORE_BENCH AFTER_BENCH [BEFORE_WEB AFTER_WEB]" >&2
    exit 2
fi
rounds=${ROUNDS:-3}
natives=("$1" "$2")
webs=("${3:-}" "${4:-}")
labels=(before after)
for k in 0 1; do
    for tool in zirkota_bench zirkota_window_tick; do
        [[ -x "${natives[k]}/bench/$tool" ]] || { echo "no ${natives[k]}/bench/$tool" >&2; exit 2; }
    done
    if [[ -n "${webs[k]}" && ! -f "${webs[k]}/bench/zirkota_frame_time.js" ]]; then
        echo "no ${webs[k]}/bench/zirkota_frame_time.js" >&2
        exit 2
    fi
done
work=$(mktemp -d)
xvfb=""
cleanup() {
    if [[ -n "$xvfb" ]]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# An X server for the window's tick, on a display of its own choosing.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
[[ -s "$work/display" ]] || { echo "the X server did not start" >&2; exit 1; }
DISPLAY=":$(cat "$work/display")"
export DISPLAY

for ((round = 1; round <= rounds; round++)); do
    echo "round $round of $rounds" >&2
    # Which build goes first turns with each round.
    for k in $((round % 2)) $((1 - round % 2)); do
        out="$work/${labels[k]}"
        mkdir -p "$out"
        # One whole run at the fastest speed, bare and with every construction.
        "${natives[k]}/bench/zirkota_window_tick" 20 1 2>/dev/null | sed 's/^/bare /' >>"$out/window"
        "${natives[k]}/bench/zirkota_window_tick" --show velocity,pole,curvature 20 1 2>/dev/null |
            sed 's/^/every /' >>"$out/window"
        "${natives[k]}/bench/zirkota_bench" --benchmark_filter='^Tick/' --benchmark_min_time=0.2 \
            --benchmark_format=json >"$out/headless-$round.json" 2>/dev/null
        if [[ -n "${webs[k]}" ]]; then
            node "${webs[k]}/bench/zirkota_frame_time.js" 10 >>"$out/node"
        fi
    done
done

/usr/bin/python3 - "$work" "$rounds" "$1" "$2" <<'PY'
import json
import os
import statistics
import sys

work, rounds, before_tree, after_tree = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]


def figures(label):
    rows = {}
    folder = os.path.join(work, label)
    with open(os.path.join(folder, "window")) as lines:
        for line in lines:
            kind, *fields = line.split()
            values = dict(field.split("=") for field in fields)
            for key in ("cpu_median_us", "wall_median_us"):
                rows.setdefault("window tick, %s, %s" % (kind, key[:-10]), []).append(float(values[key]))
    for k in range(1, rounds + 1):
        with open(os.path.join(folder, "headless-%d.json" % k)) as f:
            for b in json.load(f)["benchmarks"]:
                scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
                rows.setdefault("headless %s, cpu" % b["name"], []).append(b["cpu_time"] * scale)
                if "allocs" in b:
                    rows.setdefault("headless %s, allocations per tick" % b["name"], []).append(b["allocs"])
    node = os.path.join(folder, "node")
    if os.path.isfile(node):
        with open(node) as lines:
            for line in lines:
                name, median, _ = line.split()
                rows.setdefault("page tick (node), %s, median" % name, []).append(float(median))
    return {name: statistics.median(values) for name, values in rows.items()}


before, after = figures("before"), figures("after")
print("before: %s\nafter:  %s\nmedians of %d interleaved rounds; times in microseconds per tick"
      % (before_tree, after_tree, rounds))
print("%-58s %11s %11s %8s" % ("", "before", "after", "ratio"))
for name in before:
    old, new = before[name], after.get(name)
    if new is None:
        print("%-58s %11.3f %11s" % (name, old, "(none)"))
        continue
    ratio = "%8.3f" % (new / old) if old else ("%8s" % "=" if new == old else "%8s" % "new")
    print("%-58s %11.3f %11.3f %s" % (name, old, new, ratio))
for name in after:
    if name not in before:
        print("%-58s %11s %11.3f" % (name, "(none)", after[name]))
PY
