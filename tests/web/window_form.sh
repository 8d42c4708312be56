#!/usr/bin/env bash
# Writes the real window's client area as it starts (885 x 570, GO focused)
# to a PNG, for the page's whole-form comparison:
#   window_form.sh ZIRKOTA OUT_PNG
set -euo pipefail
. "$(dirname "$0")/../support/window_driver.sh" "$0" "$@"
start_window "$1"
screenshot "$work/screen.png"
client_area "$work/screen.png" 0 0 885 570 "$2"
