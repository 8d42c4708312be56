#!/usr/bin/env bash
# Runs the native renderer and the cross-built one (under its emulator) with
# --trace for every line of ENTRIES and fails on any difference in output or
# exit status; a named line is also compared with its golden trace.
#
#   compare_traces.sh ENTRIES GOLDEN_DIR NATIVE_RENDER CROSS_RENDER [EMULATOR...]
set -uo pipefail
entries="$1" golden="$2" native="$3" cross="$4"
shift 4
emulator=("$@")
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

compared=0 failed=0
while IFS='|' read -r name args; do
    name="$(echo "$name" | xargs)"
    case "$name" in \#*) continue ;; esac
    [ -z "$name$args" ] && continue
    read -ra words <<<"$args"
    "$native" "${words[@]}" --trace >"$scratch/native" 2>&1
    native_status=$?
    "${emulator[@]}" "$cross" "${words[@]}" --trace >"$scratch/cross" 2>&1
    cross_status=$?
    compared=$((compared + 1))
    if [ "$native_status" != "$cross_status" ] || ! cmp -s "$scratch/native" "$scratch/cross"; then
        echo "DIFFERENT: --trace$args (exit $native_status native, $cross_status cross)"
        diff "$scratch/native" "$scratch/cross" | head -5
        failed=$((failed + 1))
    fi
    if [ -n "$name" ] && ! cmp -s "$golden/$name.trace" "$scratch/cross"; then
        echo "DIFFERENT from the golden trace $name.trace"
        failed=$((failed + 1))
    fi
done <"$entries"
echo "$compared traces compared, $failed differences"
[ "$compared" -gt 0 ] && [ "$failed" -eq 0 ]
