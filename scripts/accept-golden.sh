#!/usr/bin/env bash
# Accepts new golden files after a reviewed change. A golden test that fails
# writes what the program gave beside the checked-in file, as NAME.actual; this
# copies each such file over its golden file, removes it, and lists what
# changed. Review the differences first (the failing test names the files);
# commit the golden files with the change that explains them.
#
# usage: scripts/accept-golden.sh [-n] [FOLDER...]   (default: tests)
#   -n   only list what would change
set -euo pipefail
cd "$(dirname "$0")/.."

dry_run=
if [ "${1:-}" = "-n" ]; then
    dry_run=1
    shift
fi
[ $# -gt 0 ] || set -- tests

mapfile -d '' actuals < <(find "$@" -path '*/golden/*' -name '*.actual' -type f -print0 | sort -z)
if [ ${#actuals[@]} -eq 0 ]; then
    echo "no .actual files under $*: nothing to accept"
    exit 0
fi

for actual in "${actuals[@]}"; do
    golden=${actual%.actual}
    if [ ! -f "$golden" ]; then
        summary="new file, $(wc -l <"$actual") lines"
    elif cmp -s "$golden" "$actual"; then
        summary="unchanged"
    else
        # Lines only in the old file and lines only in the new one.
        counts=$(diff "$golden" "$actual" | grep -c '^[<>]' || true)
        removed=$(diff "$golden" "$actual" | grep -c '^<' || true)
        summary="-$removed +$((counts - removed)) lines"
    fi
    if [ -n "$dry_run" ]; then
        echo "would accept $golden ($summary)"
    else
        cp "$actual" "$golden"
        rm "$actual"
        echo "accepted $golden ($summary)"
    fi
done
