#!/usr/bin/env bash
# Every row of the table of texts (src/text/Texts.def) is shown somewhere:
# the program's C++ names it as Id::NAME, the page's scripts as
# pageText("NAME") or pageTextCount("NAME", ...), the page's template as
# @text(NAME)@; and every text the page asks for is a row. A row
# nothing shows is a text a translator would translate for nothing.
#   scripts/check-texts.sh [ROOT]   (ROOT: the source tree, default: this one)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
table=$root/src/text/Texts.def

mapfile -t ids < <(sed -n -E 's/^ZIRKOTA_(TEXT|PLURAL)\(([A-Za-z0-9_]+),.*/\2/p' "$table")
[ "${#ids[@]}" -gt 0 ] || {
    echo "check-texts: no rows in $table" >&2
    exit 1
}

# The program's sources, and the page's own scripts (not what a build made).
cpp_uses=$(grep -rhoE --include='*.cpp' --include='*.h' '\bId::[A-Za-z0-9_]+' \
    "$root/src" "$root/tools" | sed 's/^Id:://' | sort -u)
page_uses=$({
    grep -rhoE --include='*.js' "\\bpageText(Count)?\\(['\"][A-Za-z0-9_]+" "$root/web" || true
    grep -rhoE --include='*.html.in' '@text\([A-Za-z0-9_]+\)@' "$root/web" || true
} | sed -E "s/^(pageText(Count)?\\(['\"]|@text\\()//; s/\\)@$//" | sort -u)

status=0
for id in "${ids[@]}"; do
    if ! grep -qx "$id" <<<"$cpp_uses" && ! grep -qx "$id" <<<"$page_uses"; then
        echo "check-texts: the row $id is shown nowhere (src, tools, web)" >&2
        status=1
    fi
done
known=$(printf '%s\n' "${ids[@]}" | sort -u)
while IFS= read -r asked; do
    [ -n "$asked" ] || continue
    if ! grep -qx "$asked" <<<"$known"; then
        echo "check-texts: the page asks for $asked, which is no row of the table" >&2
        status=1
    fi
done <<<"$page_uses"
[ "$status" -eq 0 ] && echo "check-texts: all ${#ids[@]} rows are shown"
exit "$status"
