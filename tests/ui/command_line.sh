#!/bin/bash
# The window program's command line without any display: --help and
# --version print to standard output and end with 0; a bad option or value
# prints one line and the usage to standard error, ends with 64 and opens
# nothing.
#
# usage: command_line.sh PATH/TO/zirkota
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# Runs the program with ARGS and no display at all; sets status, out, err.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" \
        >"$work/out" 2>"$work/err" || status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

run --help
[[ $status == 0 && -z "$err" ]] || fail "--help: exit $status, stderr: $err"
[[ "$out" == usage:\ zirkota* ]] || fail "--help printed: $out"
grep -q -- '--speed N' "$work/out" || fail "--help does not name --speed"

run --version
[[ $status == 0 && -z "$err" && "$out" =~ ^zirkota\ [0-9]+\.[0-9]+\.[0-9]+$ ]] ||
    fail "--version: exit $status, printed: $out $err"

# Bad options and values: "zirkota: MESSAGE", then the usage.
while IFS='|' read -r message args; do
    read -ra words <<<"$args"
    run "${words[@]}"
    [[ $status == 64 ]] || fail "$args: exit $status, not 64"
    [[ -z "$out" ]] || fail "$args: printed to standard output: $out"
    [[ "$(head -n 1 "$work/err")" == "zirkota: $message" ]] ||
        fail "$args: first line \"$(head -n 1 "$work/err")\", not \"zirkota: $message\""
    sed -n 2p "$work/err" | grep -q '^usage: zirkota' || fail "$args: no usage after the message"
done <<'CASES'
unknown option --bogus|--bogus
unknown option --frame|--frame 3
--speed takes a whole number from 0 to 20|--speed 21
--speed takes a whole number from 0 to 20|--speed -1
--speed takes a whole number from 0 to 20|--speed=fast
option --v needs a value|--v
--go takes no value|--go=1
unknown option stray|stray
CASES
echo "PASS: --help, --version and bad command lines need no display"
