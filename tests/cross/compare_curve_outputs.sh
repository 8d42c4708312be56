#!/usr/bin/env bash
# Runs the native renderer and the cross-built one (under its emulator) with
# each line of ARGUMENTS, "@FILE@" standing for a file each writes, and fails
# on any difference in what they print, the file's bytes or the exit status.
#
#   compare_curve_outputs.sh ARGUMENTS NATIVE_RENDER CROSS_RENDER [EMULATOR...]
set -uo pipefail
arguments="$1" native="$2" cross="$3"
shift 3
emulator=("$@")
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# One run: its arguments with @FILE@ replaced, what it prints and its status.
run() {
    local name="$1" line="$2"
    shift 2
    local words
    read -ra words <<<"${line//@FILE@/$scratch/$name.file}"
    "$@" "${words[@]}" >"$scratch/$name.out" 2>&1
    echo "$?" >>"$scratch/$name.out"
}

compared=0 failed=0
while IFS= read -r line; do
    case "$line" in \#* | "") continue ;; esac
    run native "$line" "$native"
    run cross "$line" "${emulator[@]}" "$cross"
    compared=$((compared + 1))
    different=0
    cmp -s "$scratch/native.out" "$scratch/cross.out" || different=1
    if [ -e "$scratch/native.file" ] || [ -e "$scratch/cross.file" ]; then
        cmp -s "$scratch/native.file" "$scratch/cross.file" 2>/dev/null || different=1
    fi
    if [ "$different" -ne 0 ]; then
        echo "DIFFERENT: $line"
        diff "$scratch/native.out" "$scratch/cross.out" | head -5
        failed=$((failed + 1))
    fi
    rm -f "$scratch/native.file" "$scratch/cross.file"
done <"$arguments"
echo "$compared outputs compared, $failed differences"
[ "$compared" -gt 0 ] && [ "$failed" -eq 0 ]
