#!/usr/bin/env bash
# Builds the .deb with CPack from the build tree BUILD, unpacks it under WORK
# and checks what a user gets: the control fields, every installed file, and
# zirkota-render running from the unpacked tree.
set -euo pipefail
build=$1
work=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/out" "$work/root"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$work"/out/zirkota_*.deb)
{ [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ]; } || fail "expected one zirkota_*.deb in $work/out"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = zirkota ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Section)" = science ] || fail "section"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in fonts-liberation libpng16-16 libstdc++6; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed"
done

dpkg-deb -x "$deb" "$work/root"
usr=$work/root/usr
files=(bin/zirkota-render share/man/man1/zirkota-render.1.gz share/man/de/man1/zirkota-render.1.gz)
if [ -e "$usr/bin/zirkota" ]; then
    for needed in libqt6widgets6 libqt6gui6 libqt6core6; do
        [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed"
    done
    # The window runs natively under Wayland where Qt's plugin is installed.
    [ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "Recommends is not qt6-wayland"
    files+=(share/applications/io.github.zirkota.Zirkota.desktop
        share/metainfo/io.github.zirkota.Zirkota.metainfo.xml
        share/icons/hicolor/scalable/apps/zirkota.svg
        share/man/man1/zirkota.1.gz share/man/de/man1/zirkota.1.gz)
    for size in 16 32 48 64 128 256; do
        files+=("share/icons/hicolor/${size}x${size}/apps/zirkota.png")
    done
fi
for file in "${files[@]}"; do
    [ -s "$usr/$file" ] || fail "the package lacks /usr/$file"
done
# Every manual page reads without a complaint of the formatter, the
# translations in their own encoding.
for page in "$usr"/share/man/*/man1/*.gz "$usr"/share/man/man1/*.gz; do
    complaints=$(zcat "$page" | groff -k -man -Tutf8 -ww -z 2>&1 || true)
    [ -z "$complaints" ] || fail "${page#"$usr"/}: $complaints"
done
for size in 16 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/zirkota.png
    [ -e "$png" ] || continue
    # The PNG header's width and height, big-endian at bytes 16 and 20.
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || fail "$png is $dims"
done

# The unpacked renderer, with the window's entries: GO shows i = 3 and
# lambda = 4; the first frame starts with the white erase disc.
trace=$("$usr/bin/zirkota-render" --trace)
expected=$'edit3 3.0000\nedit6 4.0000\npen white\nellipse 42 4 588 550'
[ "$(head -n 4 <<<"$trace")" = "$expected" ] ||
    fail "unexpected trace start: $(head -n 4 <<<"$trace")"
# A refused entry still exits 1 from the unpacked tree.
status=0
"$usr/bin/zirkota-render" --w 0 --trace >/dev/null || status=$?
[ "$status" -eq 1 ] || fail "--w 0 exited $status, not 1"
echo "OK: $(basename "$deb") unpacks and runs"
