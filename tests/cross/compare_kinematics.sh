#!/usr/bin/env bash
# Runs the native renderer and the cross-built one (under its emulator) with
# --kinematics-csv for every line of ENTRIES and fails on any difference in
# the table's bytes, the messages or the exit status.
#
#   compare_kinematics.sh ENTRIES NATIVE_RENDER CROSS_RENDER [EMULATOR...]
set -uo pipefail
entries="$1" native="$2" cross="$3"
shift 3
emulator=("$@")
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

compared=0 failed=0
while IFS= read -r args; do
    case "$args" in \#* | "") continue ;; esac
    read -ra words <<<"$args"
    "$native" "${words[@]}" --kinematics-csv "$scratch/native.csv" >"$scratch/native.out" 2>&1
    native_status=$?
    "${emulator[@]}" "$cross" "${words[@]}" --kinematics-csv "$scratch/cross.csv" \
        >"$scratch/cross.out" 2>&1
    cross_status=$?
    compared=$((compared + 1))
    different=0
    [ "$native_status" != "$cross_status" ] && different=1
    cmp -s "$scratch/native.out" "$scratch/cross.out" || different=1
    # A refused or failed run writes no table; then neither may.
    if [ -e "$scratch/native.csv" ] || [ -e "$scratch/cross.csv" ]; then
        cmp -s "$scratch/native.csv" "$scratch/cross.csv" 2>/dev/null || different=1
    fi
    if [ "$different" -ne 0 ]; then
        echo "DIFFERENT: --kinematics-csv $args (exit $native_status native, $cross_status cross)"
        diff "$scratch/native.csv" "$scratch/cross.csv" | head -5
        failed=$((failed + 1))
    fi
    rm -f "$scratch/native.csv" "$scratch/cross.csv"
done <"$entries"
echo "$compared tables compared, $failed differences"
[ "$compared" -gt 0 ] && [ "$failed" -eq 0 ]
