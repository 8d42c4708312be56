#!/usr/bin/env bash
# Writes the real window's client area as it starts (885 x 570, GO focused)
# to a PNG, for the page's whole-form comparison:
#   window_form.sh ZIRKOTA OUT_PNG
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 ZIRKOTA OUT_PNG" >&2
    exit 2
fi
# shellcheck source=tests/support/window_driver.sh
. "$(dirname "$0")/../support/window_driver.sh" "$0" "$@"
start_window "$1"
# Painted once the form shows its many colours (fills, edges, text).
painted() {
    screenshot "$work/screen.png"
    client_area "$work/screen.png" 0 0 885 570 "$2"
    (($(convert "$2" -format %k info:) > 16))
}
eventually 10 painted "$@" || fail "the window's form was never painted"
