#!/bin/bash
# The cross-front-end table against one front-end: the renderer's scripted
# runs and the window's screen (window) or the page in Chromium (page) for
# every case of cases.txt, then the two compared case by case. Equal to the
# renderer both, the window and the page are equal to each other.
#
# usage: run_table.sh window ZIRKOTA_RENDER ZIRKOTA SCRATCH
#        run_table.sh page ZIRKOTA_RENDER SITE_FOLDER SCRATCH
# Exits 77 (skipped) for the page when the page has not been built.
set -euo pipefail

if [[ $# -ne 4 || ! "$1" =~ ^(window|page)$ ]]; then
    echo "usage: $0 window|page ZIRKOTA_RENDER ZIRKOTA|SITE_FOLDER SCRATCH" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
front=$1
render=$2
program=$3
scratch=$4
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
exit "$status"
