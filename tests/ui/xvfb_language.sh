#!/bin/bash
# The window's language, chosen as a person would: by the system's locale,
# by --lang, and by the picture menu's Language, kept for the next start;
# where they disagree the explicit choice wins (--lang over the menu's kept
# choice over the locale). The picture menu is read as shown: its facts
# entry's access key and the box's title are those of the language in force.
#
# usage: xvfb_language.sh PATH/TO/zirkota
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 ZIRKOTA" >&2
    exit 2
fi
# shellcheck source=tests/support/window_driver.sh
. "$(dirname "$0")/../support/window_driver.sh" "$0" "$@"

program=$1

# Starts the window with LOCALE and ARGS, presses GO, opens the facts by the
# menu's KEY and expects a box titled TITLE; then closes the window.
facts_read_as() {
    local locale=$1 key=$2 title=$3
    shift 3
    printf '#!/bin/sh\nLC_ALL= LC_MESSAGES= LANGUAGE= LANG=%q exec %q --speed 20 "$@" 2>>%q\n' \
        "$locale" "$program" "$work/stderr" >"$work/zirkota-in"
    chmod +x "$work/zirkota-in"
    start_window "$work/zirkota-in" "$@"
    click_at "$GO_X" "$GO_Y"
    open_menu right-click
    xdotool key "$key"
    local box
    box=$(wait_window "$title")
    [[ -n "$box" ]] || fail "LANG=$locale $*: key $key opened no box titled $title"
    echo "LANG=$locale $*: the menu's $key opens \"$title\""
    close_window "$box"
    close_window "$window"
    wait "$pid" || true
}

# The locale alone, and --lang against it.
facts_read_as de_DE.UTF-8 t 'Kurvendaten'
facts_read_as en_US.UTF-8 f 'Curve facts'
facts_read_as de_DE.UTF-8 f 'Curve facts' --lang en
facts_read_as C.UTF-8 t 'Kurvendaten' --lang de

# The menu's choice: English under a German locale, kept for the next start;
# Sp&rache, then the second entry (As the system, English, Deutsch).
printf '#!/bin/sh\nLC_ALL= LANGUAGE= LANG=de_DE.UTF-8 exec %q "$@" 2>>%q\n' "$program" "$work/stderr" >"$work/zirkota-de"
chmod +x "$work/zirkota-de"
start_window "$work/zirkota-de"
open_menu right-click
xdotool key r Down Return
close_window "$window"
wait "$pid" || true
grep -qx 'language=en' "$XDG_CONFIG_HOME/zirkota/zirkota.conf" ||
    fail "the menu's choice of English is not kept: $(cat "$XDG_CONFIG_HOME/zirkota/zirkota.conf")"
facts_read_as de_DE.UTF-8 f 'Curve facts'
facts_read_as en_US.UTF-8 t 'Kurvendaten' --lang de
echo "the menu's choice is kept, and --lang wins over it"
