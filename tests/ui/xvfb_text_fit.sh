#!/bin/bash
# The window's texts fit their boxes in German, French and the pseudo-language
# (every text 40 % longer), at 100 % and at 150 %: the window measures each
# text it shows in its font against its box (ZIRKOTA_TEXT_FIT_LOG) while a
# run with every construction goes on, its lesson bar and explore strip
# shown, the picture menu and each of its submenus open, and the facts box,
# the plots window and the help window open; no text may need more than its
# box has. The classic form's captions, buttons and entries are the same
# pixels as in English at each scale.
#
# usage: xvfb_text_fit.sh PATH/TO/zirkota
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 ZIRKOTA" >&2
    exit 2
fi
# The window at 150 % is wider than the driver's usual screen.
export ZIRKOTA_XVFB_SCREEN=1920x1200x24
# shellcheck source=tests/support/window_driver.sh
. "$(dirname "$0")/../support/window_driver.sh" "$0" "$@"

program=$1
printf '3 1 80 20\n-5 2 60 45\n' >"$work/lesson.txt"

# Starts the window in LANGUAGE at FACTOR with ARGS, the texts measured into LOG.
start_in() {
    local language=$1 factor=$2 log=$3
    shift 3
    printf '#!/bin/sh\nZIRKOTA_TEXT_FIT_LOG=%q QT_SCALE_FACTOR=%s exec %q --lang %s --speed 20 "$@" 2>>%q\n' \
        "$log" "$factor" "$program" "$language" "$work/stderr" >"$work/zirkota-in"
    chmod +x "$work/zirkota-in"
    start_window "$work/zirkota-in" "$@"
}
stop_window() {
    close_window "$window"
    wait "$pid" || true
}
logged() { [[ -s "$1" ]] && grep -q -- "$2" "$1"; }

# The classic form's client area (885 x 570 at 100 %) as the screen shows it
# before any GO, to FILE.
classic_area() {
    local factor=$1 file=$2
    screenshot "$work/screen.png"
    convert "$work/screen.png" -crop "$(awk -v s="$factor" -v l="$left" -v t="$top" \
        'BEGIN { printf "%dx%d+%d+%d", int(885 * s), int(570 * s), l, t }')" +repage "$file"
}

for factor in 1 1.5; do
    start_in en "$factor" "$work/unused.log"
    classic_area "$factor" "$work/classic-en.png"
    stop_window
    for language in de fr pseudo; do
        case="$language at $factor"
        log="$work/fit-$language-$factor.log"
        rm -f "$log"
        start_in "$language" "$factor" "$log"
        classic_area "$factor" "$work/classic-$language.png"
        stop_window
        differing=$(differing_pixels "$work/classic-en.png" "$work/classic-$language.png")
        [[ "$differing" == 0 ]] || fail "$case: the classic form differs from English's in $differing pixels"

        start_in "$language" "$factor" "$log" --show velocity,pole,curvature,trace --lesson "$work/lesson.txt"
        key_in_window ctrl+alt+e
        eventually 10 logged "$log" 'ExploreStrip' || fail "$case: the explore strip was not measured"
        eventually 10 logged "$log" 'Readouts' || fail "$case: the readouts were not measured"
        # The picture menu, and every submenu opened from it in turn.
        open_menu right-click
        eventually 5 logged "$log" 'PictureMenu' || fail "$case: the picture menu was not measured"
        for _ in $(seq 24); do xdotool key Down Right Left; done
        xdotool key Escape Escape
        # The facts box, the plots window and the help window.
        for keys in ctrl+i ctrl+l F1; do
            before=$(program_windows)
            key_in_window "$keys"
            # shellcheck disable=SC2317  # called through eventually
            opened() { (($(program_windows) > before)); }
            eventually 10 opened || fail "$case: $keys opened no window"
            sleep 0.3
            xdotool key Escape
        done
        stop_window
        # Each part was measured: the menus, the strips and bars, the three windows.
        for part in $'\tQMenu#PictureMenu\t' $'\tQMenu#ShowMenu\t' $'\tQMenu#LanguageMenu\t' \
            $'\tExploreStrip/' $'\tLessonBar/' $'\tStatusStrip/QLabel#Readouts\t'; do
            grep -q "$part" "$log" || fail "$case: nothing of ${part//$'\t'/} was measured"
        done
        windows=$(awk -F'\t' '$2 != "ZIRKOTA" && $2 !~ /^QMenu/ { print $2 }' "$log" | sort -u | wc -l)
        ((windows >= 3)) || fail "$case: $windows of the three windows were measured"
        measured=$(cut -f2,3,6 "$log" | sort -u | wc -l)
        if grep -q '^cut' "$log"; then
            grep '^cut' "$log" | sort -u >&2
            fail "$case: $(grep -c '^cut' "$log") texts do not fit their boxes"
        fi
        echo "$case: $measured texts fit their boxes, in $windows windows beside the menus; the classic form as in English"
    done
done
echo "PASS: every text fits its box"
