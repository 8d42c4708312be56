#!/bin/bash
# The grammar table through both programs as a user runs them, without a
# display: the window's `zirkota --KEY TEXT --help` prints its usage when it
# takes the text and ends with 64 and "zirkota: --KEY WORDS" when not; the
# renderer's run with the text writes the same bytes as with the value it
# stands for, or ends with 64 and "zirkota-render: --KEY WORDS".
#
# usage: grammar_table.sh PATH/TO/zirkota PATH/TO/zirkota-render grammar_table.txt
set -euo pipefail

window=$(readlink -f "$1")
render=$(readlink -f "$2")
table=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The output each renderer option goes with, writing into $work/NAME.
render_output() {
    case $1 in
        samples) echo "--kinematics-csv $work/$2.csv" ;;
        size | stroke) echo "--path-svg $work/$2.svg" ;;
        angle) echo "--mechanism-svg $work/$2.svg" ;;
        *) echo "--trace" ;;
    esac
}
# Runs the renderer with --KEY TEXT; its output goes to $work/NAME.*, its
# standard output to $work/NAME.out; sets status.
run_render() {
    local key=$1 text=$2 name=$3
    local -a output
    read -ra output <<<"$(render_output "$key" "$name")"
    status=0
    "$render" "--$key" "$text" "${output[@]}" >"$work/$name.out" 2>"$work/$name.err" || status=$?
}

rows=0
while IFS='|' read -r key text where result; do
    [[ -z "$key" || "$key" == \#* ]] && continue
    rows=$((rows + 1))
    words=${result#?}
    if [[ "$where" == *w* ]]; then
        status=0
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$window" "--$key" "$text" --help \
            >"$work/out" 2>"$work/err" || status=$?
        if [[ "$result" == =* ]]; then
            if [[ $status != 0 ]] || ! grep -q '^usage: zirkota' "$work/out"; then
                fail "zirkota --$key '$text': exit $status, $(head -n 1 "$work/err")"
            fi
        else
            [[ $status == 64 && "$(head -n 1 "$work/err")" == "zirkota: --$key $words" ]] ||
                fail "zirkota --$key '$text': exit $status, \"$(head -n 1 "$work/err")\""
        fi
    fi
    if [[ "$where" == *r* ]]; then
        run_render "$key" "$text" given
        if [[ "$result" == =* ]]; then
            [[ $status == 0 ]] || fail "zirkota-render --$key '$text': exit $status, $(cat "$work/given.err")"
            run_render "$key" "$words" value
            for file in "$work"/value.*; do
                cmp -s "$file" "${file/value./given.}" ||
                    fail "zirkota-render --$key '$text' writes other bytes than --$key '$words'"
            done
        else
            [[ $status == 64 && "$(head -n 1 "$work/given.err")" == "zirkota-render: --$key $words" ]] ||
                fail "zirkota-render --$key '$text': exit $status, \"$(head -n 1 "$work/given.err")\""
        fi
        rm -f "$work"/given.* "$work"/value.*
    fi
done <"$table"
((rows > 40)) || fail "only $rows rows in $table"
((failures == 0)) || exit 1
echo "PASS: both programs take the $rows texts of the grammar table as the table says"
