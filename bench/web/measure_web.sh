#!/usr/bin/env bash
# The page's figures: a tick in WebAssembly under node against the same tick
# native (interleaved runs of the same program), the bytes the page loads
# (gzip -9, as a server would send them compressed), and the page in
# Chromium (bench/web/measure_page.py).
#
# usage: bench/web/measure_web.sh NATIVE_BUILD WEB_BUILD [ROUNDS]
#   NATIVE_BUILD: a native build with -DZIRKOTA_BUILD_BENCH=ON and the target
#   zirkota_frame_time built; WEB_BUILD: scripts/web.sh's folder (build/web)
#   with the target zirkota_frame_time built too.
set -euo pipefail
native=$1/bench/zirkota_frame_time
node_js=$2/bench/zirkota_frame_time.js
site=$2/site
rounds=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "==> A tick, native and WebAssembly (node), $rounds interleaved rounds of 10 runs each"
for ((k = 0; k < rounds; ++k)); do
    "$native" 10 >>"$work/native"
    node "$node_js" 10 >>"$work/node"
done
/usr/bin/python3 - "$work/native" "$work/node" <<'PY'
import statistics, sys
# Per entry set: the median of the runs' medians, and the fastest run, which
# a loaded machine disturbs least.
def figures(path):
    rows = {}
    for line in open(path):
        name, median, fastest = line.split()
        rows.setdefault(name, []).append((float(median), float(fastest)))
    return {name: (statistics.median(m for m, _ in values), min(f for _, f in values))
            for name, values in rows.items()}
native, node = figures(sys.argv[1]), figures(sys.argv[2])
print("%-9s %12s %12s %7s   %12s %12s %7s" % ("entries", "native us", "node us", "ratio",
                                              "fastest nat", "fastest node", "ratio"))
for name in native:
    (nm, nf), (wm, wf) = native[name], node[name]
    print("%-9s %12.1f %12.1f %7.2f   %12.1f %12.1f %7.2f" % (name, nm, wm, wm / nm, nf, wf, wf / nf))
PY

echo "==> What the page loads, compressed with gzip -9"
total=0
while IFS= read -r file; do
    size=$(gzip -9 -c "$file" | wc -c)
    printf '%8d  %s\n' "$size" "${file#"$site"/}"
    total=$((total + size))
done < <(find "$site" -type f | sort)
echo "   total: $total bytes ($((total / 1024)) KB)"

echo "==> The page in Chromium"
/usr/bin/python3 "$here/measure_page.py" "$site" "$rounds"
