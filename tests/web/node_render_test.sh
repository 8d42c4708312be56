#!/usr/bin/env bash
# The renderer built for node gives what the native one gives: the same
# --trace text and exit status for the golden traces and a table of entry
# sets, the same --facts and kinematics tables, the same GIFs, and PNG
# pictures with the same pixels.
# usage: node_render_test.sh NATIVE_RENDER NODE_RENDER_JS GOLDEN_DIR SCRATCH
set -uo pipefail
native=$1 node_js=$2 golden=$3 scratch=$4
if [[ ! -f "$node_js" ]]; then
    # Skipped, not failed: a plain native build has no page (the test command builds it).
    echo "SKIP: $node_js is missing: build it first with scripts/web.sh --build-only"
    exit 77
fi
mkdir -p "$scratch"
failures=0

node_render() { node "$node_js" "$@"; }

# name|arguments: the golden traces, then entry sets whose traces are compared
# with the native renderer's.
cases=(
    "defaults|"
    "defaults-quarter-turn|--frame 75"
    "external-pair|--v -3"
    "exact-half|--v -1"
    "negative-arm-half-turn|--l2 -20 --frame 150"
    "sun-idler-planet-two-turns|--v 1 --w 2 --l2 40 --frame 123"
    "construction-all-shown|--frame 100 --show velocity,pole,curvature"
    "|--l2 40 --frame 50 --show velocity,pole,curvature"
    "|--w 7 --frame 300"
    "|--v 5 --w 3 --l1 33.3 --l2 -7.25 --frame 211"
    "|--v -7 --w 2 --l1 1e-3 --l2 3e2 --frame 17"
    "|--v \$1F --w 0x3 --l1 8.5x --frame 299"
    "|--v 2147483647 --w 1 --frame 1"
    "|--v -1 --w 20001 --frame 9"
    "|--v a --w b"
    "|--v 3 --w -2x"
    "|--l1 1e400"
    "|--l2 1e-320"
    "|--l1 -20 --l2 20"
    "|--v 0"
)
for entry in "${cases[@]}"; do
    name=${entry%%|*}
    read -r -a args <<<"${entry#*|}"
    node_render "${args[@]}" --trace >"$scratch/node.trace" 2>"$scratch/node.err"
    node_status=$?
    "$native" "${args[@]}" --trace >"$scratch/native.trace" 2>/dev/null
    native_status=$?
    if [ "$node_status" != "$native_status" ] || ! cmp -s "$scratch/node.trace" "$scratch/native.trace"; then
        echo "FAIL: --trace ${args[*]}: node gives status $node_status and a different trace"
        diff "$scratch/native.trace" "$scratch/node.trace" | head -5
        failures=$((failures + 1))
    fi
    if [ -n "$name" ] && ! cmp -s "$scratch/node.trace" "$golden/$name.trace"; then
        echo "FAIL: --trace ${args[*]}: node's trace differs from the golden $name.trace"
        failures=$((failures + 1))
    fi
done

for args in "" "--v -3 --l1 50" "--v 1 --w 2 --l2 40" "--v 4 --l1 0.3 --l2 0.1" \
    "--v -2 --l1 80 --l2 26.6667"; do
    # shellcheck disable=SC2086
    if ! cmp -s <(node_render $args --facts) <("$native" $args --facts); then
        echo "FAIL: --facts $args differs"
        failures=$((failures + 1))
    fi
done

# The run as GIF: the same encoder in both builds, the same bytes; a refusal the same.
for args in "" "--v 3 --w 2 --l1 80 --l2 -20" "--v 0"; do
    rm -f "$scratch/node.gif" "$scratch/native.gif"
    # shellcheck disable=SC2086
    node_render $args --gif "$scratch/node.gif" 2>/dev/null
    node_status=$?
    # shellcheck disable=SC2086
    "$native" $args --gif "$scratch/native.gif" 2>/dev/null
    native_status=$?
    if [ -e "$scratch/node.gif" ] || [ -e "$scratch/native.gif" ]; then
        cmp -s "$scratch/node.gif" "$scratch/native.gif"
        same=$?
    else
        same=0  # neither wrote a file
    fi
    if [ "$node_status" != "$native_status" ] || [ "$same" != 0 ]; then
        echo "FAIL: --gif $args: node gives status $node_status and other bytes"
        failures=$((failures + 1))
    fi
done

# The designs and the map of the family.
for wish in "astroid" "lobes=5,looped" "lobes=4,curtate,inflections,radius=12.5"; do
    if ! cmp -s <(node_render --design "$wish") <("$native" --design "$wish"); then
        echo "FAIL: --design $wish differs"
        failures=$((failures + 1))
    fi
done
for map in map-svg map-pdf; do
    node_render --v -3 --w 4 --l1 10 --l2 7.5 "--$map" "$scratch/node.map" 2>/dev/null
    "$native" --v -3 --w 4 --l1 10 --l2 7.5 "--$map" "$scratch/native.map" 2>/dev/null
    if ! cmp -s "$scratch/node.map" "$scratch/native.map"; then
        echo "FAIL: --$map differs"
        failures=$((failures + 1))
    fi
done

for args in "" "--v 3 --l1 40 --samples 999" "--v -5 --w 9 --l1 3.14159 --l2 -2.71828" \
    "--v 2 --w 2" "--v 5 --w 7 --l1 1e300 --l2 1e-300" "--v -2147483647 --w 1 --l2 1e300"; do
    rm -f "$scratch/node.csv" "$scratch/native.csv"
    # shellcheck disable=SC2086
    node_render $args --kinematics-csv "$scratch/node.csv" 2>/dev/null
    node_status=$?
    # shellcheck disable=SC2086
    "$native" $args --kinematics-csv "$scratch/native.csv" 2>/dev/null
    native_status=$?
    different=0
    [ "$node_status" != "$native_status" ] && different=1
    if [ -e "$scratch/node.csv" ] || [ -e "$scratch/native.csv" ]; then
        cmp -s "$scratch/node.csv" "$scratch/native.csv" 2>/dev/null || different=1
    fi
    if [ "$different" -ne 0 ]; then
        echo "FAIL: --kinematics-csv $args: node gives status $node_status and a different table"
        failures=$((failures + 1))
    fi
done

for args in "--frame 0" "--l2 -20 --frame 150" "--v 3 --w 7 --frame 300"; do
    # shellcheck disable=SC2086
    node_render $args --png "$scratch/node.png" && "$native" $args --png "$scratch/native.png"
    differing=$(compare -metric AE "$scratch/node.png" "$scratch/native.png" null: 2>&1)
    if [ "$differing" != "0" ]; then
        echo "FAIL: --png $args: $differing pixels differ"
        failures=$((failures + 1))
    fi
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "node and native renderers agree"
