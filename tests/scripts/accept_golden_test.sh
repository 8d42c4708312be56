#!/usr/bin/env bash
# scripts/accept-golden.sh on a scratch golden folder: a changed file, a new
# one and an untouched one; -n changes nothing, the real run copies the
# .actual files over their golden files, removes them and lists the changes.
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
golden=$work/case/golden
mkdir -p "$golden"
printf 'one\ntwo\nthree\n' >"$golden/changed.trace"
printf 'one\nTWO\nthree\nfour\n' >"$golden/changed.trace.actual"
printf 'fresh\n' >"$golden/new.trace.actual"
printf 'kept\n' >"$golden/kept.trace"
printf 'stray\n' >"$work/case/not-golden.actual"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

listing=$("$script" -n "$work")
[ "$(cat "$golden/changed.trace")" = "$(printf 'one\ntwo\nthree')" ] || fail "-n changed a file"
[ -f "$golden/changed.trace.actual" ] || fail "-n removed an .actual file"
grep -qx "would accept $golden/changed.trace (-1 +2 lines)" <<<"$listing" || fail "-n listing: $listing"

listing=$("$script" "$work")
echo "$listing"
[ "$(cat "$golden/changed.trace")" = "$(printf 'one\nTWO\nthree\nfour')" ] || fail "changed.trace not accepted"
[ "$(cat "$golden/new.trace")" = fresh ] || fail "new.trace not created"
[ "$(cat "$golden/kept.trace")" = kept ] || fail "kept.trace touched"
{ [ ! -e "$golden/changed.trace.actual" ] && [ ! -e "$golden/new.trace.actual" ]; } ||
    fail ".actual files left behind"
[ -f "$work/case/not-golden.actual" ] || fail "a file outside a golden folder was taken"
grep -qx "accepted $golden/changed.trace (-1 +2 lines)" <<<"$listing" || fail "listing: $listing"
grep -qx "accepted $golden/new.trace (new file, 1 lines)" <<<"$listing" || fail "listing: $listing"
[ "$(wc -l <<<"$listing")" -eq 2 ] || fail "listing has other lines: $listing"

[ "$("$script" "$work")" = "no .actual files under $work: nothing to accept" ] ||
    fail "a second run found work"
echo "accept-golden.sh: all checks passed"
