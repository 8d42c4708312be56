#!/usr/bin/env bash
# scripts/check-texts.sh on a scratch tree: rows shown by C++, by the page's
# script and by its template pass; a row nothing shows (its name in another
# enum or a string does not count) and a text the page asks for that is no
# row each fail the check, by name; once both are mended it passes.
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src/text" "$work/src/ui" "$work/tools" "$work/web"
cat >"$work/src/text/Texts.def" <<'DEF'
ZIRKOTA_TEXT(Shown, "shown by the window")
ZIRKOTA_PLURAL(Counted, "{0} thing", "{0} things")
ZIRKOTA_TEXT(OnPage, "shown by the page's script")
ZIRKOTA_TEXT(InTemplate, "shown by the page's template")
ZIRKOTA_TEXT(Forgotten, "shown by nothing")
DEF
printf 'auto a = text::Get(text::Id::Shown);\nauto b = FormatCount(Id::Counted, 2, {});\n' \
    >"$work/src/ui/Window.cpp"
printf 'auto c = ControlId::Forgotten;\n' >"$work/tools/Other.cpp"
printf 'notice(pageText("OnPage"));\nnotice(pageTextCount('"'"'Missing'"'"', 2));\ncanvas.getContext("Forgotten");\n' \
    >"$work/web/page.js"
printf '<p>@text(InTemplate)@</p>\n' >"$work/web/index.html.in"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if report=$("$script" "$work" 2>&1); then fail "passed with a row shown nowhere: $report"; fi
echo "$report"
grep -qx "check-texts: the row Forgotten is shown nowhere (src, tools, web)" <<<"$report" ||
    fail "the unused row is not named"
grep -qx "check-texts: the page asks for Missing, which is no row of the table" <<<"$report" ||
    fail "the unknown text is not named"
[ "$(wc -l <<<"$report")" -eq 2 ] || fail "other rows named as well"

printf 'ZIRKOTA_TEXT(Missing, "asked for by the page")\n' >>"$work/src/text/Texts.def"
printf 'auto d = text::Id::Forgotten;\n' >>"$work/tools/Other.cpp"
report=$("$script" "$work" 2>&1) || fail "mended tree refused: $report"
[ "$report" = "check-texts: all 6 rows are shown" ] || fail "report: $report"
