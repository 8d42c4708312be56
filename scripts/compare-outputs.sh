#!/bin/bash
# Runs every command line of scripts/compare-outputs.txt with two sets of
# the programs (zirkota and zirkota-render in OLD and in NEW) and lists what
# differs: the exit status, standard output, standard error, and every file
# the command wrote, byte for byte. Each command runs in a folder of its own
# (the same name for both), so that the names in messages are the same.
#
# usage: scripts/compare-outputs.sh OLD NEW [COMMANDS]
#   e.g. scripts/compare-outputs.sh ../old/build build/dev
#   DETAILS=1   also shows how the streams that differ differ (diff -u, cut)
# Exits 0 when everything is the same, 1 when something differs.
set -euo pipefail

if [[ $# -lt 2 || $# -gt 3 ]]; then
    echo "usage: $0 OLD_FOLDER NEW_FOLDER [COMMANDS]" >&2
    exit 2
fi
old=$(cd "$1" && pwd)
new=$(cd "$2" && pwd)
commands=${3:-$(dirname "$0")/compare-outputs.txt}
for folder in "$old" "$new"; do
    for program in zirkota zirkota-render; do
        [[ -x "$folder/$program" ]] || { echo "no $program in $folder" >&2; exit 2; }
    done
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs COMMAND... with the programs of FOLDER in the empty folder PLACE,
# keeping its exit status, standard output and error beside what it wrote.
run_in() {
    local folder=$1 place=$2 program=$3
    shift 3
    mkdir -p "$place/files" "$place/run"
    printf '3 1 80 20\n5 3 60 40\n-5 2 30 40\n' >"$place/files/list.txt"
    local status=0
    # No display: the window's program only reads its command line here.
    (cd "$place/files" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 120 "$folder/$program" "$@" \
        >"$place/run/stdout" 2>"$place/run/stderr" </dev/null) || status=$?
    echo "$status" >"$place/run/status"
}

count=0
differ=0
while IFS= read -r -u 3 row; do
    [[ "$row" =~ ^[[:space:]]*(#|$) ]] && continue
    mapfile -d '' words < <(xargs printf '%s\0' <<<"$row")
    count=$((count + 1))
    run_in "$old" "$work/old/$count" "${words[@]}"
    run_in "$new" "$work/new/$count" "${words[@]}"
    found=()
    for what in status stdout stderr; do
        cmp -s "$work/old/$count/run/$what" "$work/new/$count/run/$what" || found+=("$what")
    done
    [[ " ${found[*]} " != *" status "* ]] ||
        found=("status $(cat "$work/old/$count/run/status") -> $(cat "$work/new/$count/run/status")" "${found[@]:1}")
    files=$(cd "$work/old/$count/files" && find . -type f | sort)
    if [[ "$files" != "$(cd "$work/new/$count/files" && find . -type f | sort)" ]]; then
        found+=("the files written")
    else
        while IFS= read -r file; do
            cmp -s "$work/old/$count/files/$file" "$work/new/$count/files/$file" || found+=("${file#./}")
        done <<<"$files"
    fi
    shown=$(printf '%q ' "${words[@]}")
    if ((${#found[@]} > 0)); then
        differ=$((differ + 1))
        listed=$(printf '%s, ' "${found[@]}")
        printf 'DIFFERS  %s: %s\n' "${shown% }" "${listed%, }"
        if [[ -n "${DETAILS:-}" ]]; then
            for what in stdout stderr; do
                diff -u --label "old $what" --label "new $what" "$work/old/$count/run/$what" \
                    "$work/new/$count/run/$what" | head -n 12 | sed 's/^/    /' || true
            done
        fi
    else
        printf 'same     %s\n' "${shown% }"
    fi
done 3<"$commands"
echo "$differ of $count command lines differ between $old and $new"
((differ == 0))
