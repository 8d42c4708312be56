#!/bin/bash
# The window program's command line without any display: --help (or -h) and
# --version print to standard output and end with 0; a bad option or value
# prints one line and the usage to standard error, ends with 64 and opens
# nothing; a good command line with no display to open ends with 69 and one
# line that points to the renderer, without the toolkit's abort.
#
# usage: command_line.sh PATH/TO/zirkota
set -euo pipefail

program=$(readlink -f "$1")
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

for help in --help -h; do
    run "$help"
    [[ $status == 0 && -z "$err" ]] || fail "$help: exit $status, stderr: $err"
    [[ "$out" == usage:\ zirkota* ]] || fail "$help printed: $out"
    grep -q -- '--speed N' "$work/out" || fail "$help does not name --speed"
    grep -q -- '--show LIST' "$work/out" || fail "$help does not name --show"
    grep -q -- '--picture smooth|classic' "$work/out" || fail "$help does not name --picture"
done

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
--speed takes a whole number from 0 to 20|--speed 0021
--speed takes a whole number from 0 to 20|--speed 99999999999999999999
--speed takes a whole number from 0 to 20|--speed +5
--speed takes a whole number from 0 to 20|--speed 0x10
option --v needs a value|--v
--go takes no value|--go=1
unknown option stray|stray
--show takes a list of velocity, pole, curvature and trace, or none|--show velocity,bogus
--show takes a list of velocity, pole, curvature and trace, or none|--show none,pole
--show takes a list of velocity, pole, curvature and trace, or none|--show=
option --show needs a value|--show
--picture takes smooth or classic|--picture blurry
--picture takes smooth or classic|--picture=Smooth
--picture takes smooth or classic|--picture=
option --picture needs a value|--picture
CASES

# What the command line holds is shown in one printable line: control
# characters and bytes that are not UTF-8 as escapes, UTF-8 as it is.
while IFS='|' read -r message arg; do
    run "$(printf '%b' "$arg")"
    [[ $status == 64 ]] || fail "$arg: exit $status, not 64"
    [[ "$(head -n 1 "$work/err")" == "zirkota: $message" ]] ||
        fail "$arg: first line \"$(head -n 1 "$work/err")\", not \"zirkota: $message\""
    sed -n 2p "$work/err" | grep -q '^usage: zirkota' || fail "$arg: the message spans lines"
done <<'CASES'
unknown option --a\nb|--a\nb
unknown option --\x1b[2J|--\033[2J
unknown option --Le\xe7on|--Le\0347on
unknown option --Leçon|--Leçon
CASES

# Good command lines, numbers with leading zeros among them, find no display
# (none named, or one nobody serves): one line, 69, no core dump.
while read -r display args; do
    read -ra words <<<"$args"
    if [[ "$display" == - ]]; then display_env=(-u DISPLAY); else display_env=("$display"); fi
    status=0
    (cd "$work" && ulimit -c unlimited && env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "${display_env[@]}" "$program" "${words[@]}" >"$work/out" 2>"$work/err") || status=$?
    [[ $status == 69 ]] || fail "$args without a display: exit $status, not 69: $(cat "$work/err")"
    [[ ! -s "$work/out" ]] || fail "$args without a display: printed $(cat "$work/out")"
    (($(wc -l <"$work/err") == 1)) || fail "$args without a display: not one line: $(cat "$work/err")"
    grep -q '^zirkota: cannot open a display.*zirkota-render' "$work/err" ||
        fail "$args without a display: $(cat "$work/err")"
    [[ -z "$(find "$work" -name 'core*')" ]] || fail "$args without a display left a core dump"
done <<'CASES'
- --go
- --speed 020
- --speed=00 --v 5
- --show velocity,pole,curvature --go
- --show=none
- --picture smooth --go
- --picture=classic
DISPLAY=:9999 --speed 0000000000000000000000000000007
CASES
echo "PASS: --help, -h, --version and bad command lines need no display; without one, 69"
