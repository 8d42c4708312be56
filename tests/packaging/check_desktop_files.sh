#!/usr/bin/env bash
# The menu entry and the AppStream metainfo in DIR pass their validators.
# Exit 77 (skipped) when neither validator is installed.
set -euo pipefail
dir=$1
checked=0
if command -v desktop-file-validate >/dev/null; then
    # Hints (such as two main categories, which is meant) are not failures.
    out=$(desktop-file-validate "$dir"/io.github.zirkota.Zirkota.desktop 2>&1) ||
        { echo "$out" >&2; exit 1; }
    if grep -E ': (error|warning):' <<<"$out" >&2; then exit 1; fi
    checked=$((checked + 1))
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$dir"/io.github.zirkota.Zirkota.metainfo.xml
    checked=$((checked + 1))
fi
if [ "$checked" -eq 0 ]; then
    echo "neither desktop-file-validate nor appstreamcli is installed" >&2
    exit 77
fi
echo "OK: $checked validators passed"
