#!/bin/bash
# Runs the benchmarks with repetitions and prints the medians and the ratios
# measured in the same run, each with its goal beside it.
#
# usage: bench/run_benchmarks.sh [BUILD_DIR]     (default: build-bench)
#   REPETITIONS=10   repetitions of every benchmark (interleaved at random)
#   MIN_TIME=0.2     seconds each repetition runs at least
#   SKIP_BUILD=1     use the benchmark binary as it is
# Python drawing comparisons run when Debian's python3 has cairo / matplotlib.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build-bench}
repetitions=${REPETITIONS:-10}
min_time=${MIN_TIME:-0.2}
python=/usr/bin/python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [[ -z "${SKIP_BUILD:-}" ]]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O3 -DNDEBUG" \
        -DZIRKOTA_BUILD_UI=OFF -DZIRKOTA_BUILD_TESTS=OFF -DZIRKOTA_BUILD_BENCH=ON >/dev/null
    cmake --build "$build" --target zirkota_bench -j2 >/dev/null
fi

"$build/bench/zirkota_bench" --benchmark_repetitions="$repetitions" \
    --benchmark_min_time="$min_time" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=json \
    --benchmark_out="$work/bench.json" --benchmark_out_format=json >/dev/null

: >"$work/python.jsonl"
if "$python" -c 'import cairo' 2>/dev/null; then
    "$python" "$here/pycairo_frame.py" >>"$work/python.jsonl"
else
    echo "(pycairo not installed: apt-get install python3-cairo)" >&2
fi
if "$python" -c 'import matplotlib' 2>/dev/null; then
    "$python" "$here/matplotlib_frame.py" >>"$work/python.jsonl"
else
    echo "(matplotlib not installed: apt-get install python3-matplotlib)" >&2
fi

"$python" - "$work/bench.json" "$work/python.jsonl" <<'PY'
import json
import sys

with open(sys.argv[1]) as f:
    data = json.load(f)
median, wall, allocs = {}, {}, {}
for b in data["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    name = b["run_name"]
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
    # Goals are judged on CPU time: the machine is shared, and wall time also
    # counts the moments another process held the core. Wall time is shown beside.
    median[name] = b["cpu_time"] * scale
    wall[name] = b["real_time"] * scale
    if "allocs" in b:
        allocs[name] = b["allocs"]
python = {}
with open(sys.argv[2]) as f:
    for line in f:
        entry = json.loads(line)
        python[entry["name"]] = entry["median_us"]

ctx = data["context"]
print(f"machine: {ctx.get('host_name', '?')}, {ctx['num_cpus']} CPUs at {ctx['mhz_per_cpu']} MHz, "
      f"load {', '.join(f'{x:.2f}' for x in ctx.get('load_avg', []))}; "
      f"medians of {data['benchmarks'][0].get('repetitions', '?')} repetitions, CPU time (wall time beside)")
print()

def us(x):
    if x < 1:
        return f"{x * 1000:7.1f} ns"
    return f"{x:7.2f} µs" if x < 1000 else f"{x / 1000:7.3f} ms"

print("Single operations")
for name in sorted(median):
    if name.startswith(("BM_Parse", "BM_Format", "ComputeGeometry", "EraseFrame", "PathTrace/default")):
        print(f"  {name:45s} {us(median[name])}   wall {us(wall[name])}")
print()

rows = []
failed = []
def goal(label, value, text, ok):
    rows.append((label, value, text, "met" if ok else "NOT MET"))
    if not ok:
        failed.append(label)

cached = median["EraseDraw/pixel/cached/default"]
plain = median["EraseDraw/pixel/plain/default"]
goal("erase+draw, default frame, pixel canvas", us(cached), "<= 50 µs", cached <= 50)
goal("  same / plain computation (same run)", f"{cached / plain:10.3f}",
     "<= 0.125 (1/8)", cached / plain <= 0.125)
for variant in ("pycairo", "pycairo-antialiased", "matplotlib"):
    if variant in python:
        ratio = python[variant] / cached
        ok = ratio >= 4 if variant == "pycairo" else True
        goal(f"  {variant} {us(python[variant]).strip()} / ours", f"{ratio:10.1f}x",
             ">= 4x" if variant == "pycairo" else "(comparison)", ok)
rec = median["EraseDraw/recording/cached/default"]
goal("erase+draw, default frame, recording canvas", us(rec), "(calls only)", True)
goal("  plain recording / cached recording", f"{median['EraseDraw/recording/plain/default'] / rec:10.1f}x",
     "(the trig saved)", True)
for speed, label in ((10, "default speed"), (20, "fastest speed")):
    tick = median[f"Tick/pixel/{speed}"]
    goal(f"whole tick through run control, {label}", us(tick),
         "<= 350 µs (+ repaint: measure_window.sh)", tick <= 350)
worst_alloc = max(allocs.values()) if allocs else float("nan")
goal("allocations per frame / per tick (worst)", f"{worst_alloc:10.3f}", "0", worst_alloc == 0)
print("Goals")
for label, value, text, verdict in rows:
    print(f"  {label:46s} {value.strip():>10s}   goal {text:40s} {verdict}")
print()

print("Kinematics, default entries, against the frame's drawing computed afresh (erase+draw, pixel)")
frame_time = median["EraseDraw/pixel/plain/default"]
for name, label in (("Kinematics/frame/default", "one frame, every quantity"),
                    ("Kinematics/path/default", "the whole path's facts"),
                    ("Kinematics/csv-run/default", "the CSV of a whole run (301 rows)")):
    print(f"  {label:36s} {us(median[name])}   {median[name] / frame_time:8.3f} frames")
print()

print("Cost of a frame against the entries (erase+draw, relative to the default entries)")
print(f"  {'entries':14s} {'pixel cached':>14s} {'ratio':>7s} {'recording cached':>17s} {'ratio':>7s} {'pixel plain':>14s}")
order = ["default", "external", "w7", "w1000", "w2147483647", "tiny", "huge", "negativeArm"]
found = [n.split("/")[-1] for n in median if n.startswith("EraseDraw/pixel/cached/")]
sets = [s for s in order if s in found] + sorted(set(found) - set(order))
for s in sets:
    pc = median[f"EraseDraw/pixel/cached/{s}"]
    rc = median[f"EraseDraw/recording/cached/{s}"]
    pp = median[f"EraseDraw/pixel/plain/{s}"]
    print(f"  {s:14s} {us(pc):>14s} {pc / cached:7.2f} {us(rc):>17s} {rc / rec:7.2f} {us(pp):>14s}")
pixel_worst = max(median[f"EraseDraw/pixel/cached/{s}"] for s in sets) / cached
rec_worst = max(median[f"EraseDraw/recording/cached/{s}"] for s in sets) / rec
print(f"  computation and canvas calls (recording canvas), worst over the entries / default: "
      f"{rec_worst:.2f} (goal: does not grow; {'met' if rec_worst <= 1.5 else 'NOT MET'})")
print(f"  pixels (pixel canvas), worst / default: {pixel_worst:.2f}: the ink of the picture; from w of")
print(f"  about 100 on every path segment is a chord across the disc, bounded by the picture's size")
print()
print("all goals met" if not failed else "goals not met: " + "; ".join(failed))
PY
