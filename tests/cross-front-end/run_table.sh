#!/bin/bash
# The cross-front-end table against one front-end: the renderer's scripted
# runs and the window's screen (window) or the page in Chromium (page) for
# every case of cases.txt, then the two compared case by case. Equal to the
# renderer both, the window and the page are equal to each other.
#
# OVERLAY_LABELS, if given, lists the letters of each picture: they are
# looked for in both front-ends' pictures (check_letters.py).
#
# usage: run_table.sh window ZIRKOTA_RENDER ZIRKOTA SCRATCH [OVERLAY_LABELS]
#        run_table.sh page ZIRKOTA_RENDER SITE_FOLDER SCRATCH [OVERLAY_LABELS]
# Exits 77 (skipped) for the page when the page has not been built.
set -euo pipefail

if [[ $# -lt 4 || $# -gt 5 || ! "$1" =~ ^(window|page)$ ]]; then
    echo "usage: $0 window|page ZIRKOTA_RENDER ZIRKOTA|SITE_FOLDER SCRATCH [OVERLAY_LABELS]" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
front=$1
render=$2
program=$3
scratch=$4
labels=${5:-}
cases=$here/cases.txt
python=/usr/bin/python3

rm -rf "$scratch"
mkdir -p "$scratch"
"$python" "$here/render_cases.py" "$render" "$cases" "$scratch/renderer"
status=0
if [[ "$front" == "window" ]]; then
    "$here/window_cases.sh" "$program" "$cases" "$scratch/window" || status=$?
else
    mkdir -p "$scratch/browser"
    "$python" "$here/page_cases.py" "$program" "$cases" "$scratch/page" "$scratch/browser" || status=$?
    [[ "$status" != 77 ]] || exit 77
fi
"$python" "$here/compare_results.py" "$cases" "$scratch/renderer" "$scratch/$front" || status=1
if [[ -n "$labels" ]]; then
    for results in renderer "$front"; do
        "$python" "$here/check_letters.py" "$cases" "$scratch/$results" "$labels" || status=1
    done
fi
exit "$status"
