#!/usr/bin/env bash
# Builds the page (the core in WebAssembly with Debian's emscripten, and the
# static folder around it) in build/web/site, then serves that folder on
# http://127.0.0.1:8080/. With --build-only it builds and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

ensure_packages "${WEB_PACKAGES[@]}"
build=${ZIRKOTA_WEB_BUILD:-build/web}
site=$build/site
# Debian's emcc finds acorn, which optimised builds need, only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

echo "==> Configuring the WebAssembly build ($build)"
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
echo "==> Building the page's core, its form and the renderer for node"
cmake --build "$build" -j"$(nproc)" -t zirkota-core zirkota-page zirkota-render

echo "==> Putting the page together in $site"
rm -rf "$site"
mkdir -p "$site/fonts" "$site/icons"
cp web/zirkota.css web/zirkota*.js web/manifest.webmanifest "$site/"
# The core, and the form written from its description (index.html, the
# controls' places in zirkota-form.css, what the script takes from the form
# in zirkota-form.js).
cp "$build/page/zirkota-core.js" "$build/page/zirkota-core.wasm" "$site/"
cp "$build/page/index.html" "$build/page/zirkota-form.css" "$build/page/zirkota-form.js" \
    "$build/page/zirkota-texts.js" "$site/"
# Liberation Serif has the metrics of Times New Roman; its licence lets the
# page serve it.
for face in Bold BoldItalic; do
    cp "/usr/share/fonts/truetype/liberation/LiberationSerif-$face.ttf" "$site/fonts/"
done
for size in 32 128 256; do
    cp "packaging/icons/${size}x${size}/zirkota.png" "$site/icons/zirkota-$size.png"
done
cp packaging/icons/zirkota.svg "$site/icons/"
# The page's own scripts as one file (one request instead of many), and the
# core's size for the loading line.
/usr/bin/python3 scripts/bundle-page.py "$site"
sed -i "s/@CORE_BYTES@/$(stat -c %s "$site/zirkota-core.wasm")/" "$site/index.html"
# The service worker keeps every file of the site under a name that changes
# with them.
version=$(cd "$site" && find . -type f | sort | xargs sha256sum | sha256sum | cut -c1-16)
files=$(cd "$site" && find . -type f | sort | sed 's|^\./\(.*\)|"\1",|' | tr '\n' ' ')
sed -e "s/@VERSION@/$version/" -e "s|/\* @FILES@ \*/|$files|" web/sw.js >"$site/sw.js"
# Each text file and the core also compressed, as a static server sends
# them (web/serve.py does so from these files; see README for other servers).
find "$site" -type f \( -name '*.html' -o -name '*.js' -o -name '*.css' -o -name '*.wasm' \
    -o -name '*.webmanifest' -o -name '*.svg' \) | while read -r file; do
    brotli -q 11 -f -o "$file.br" "$file"
    gzip -9 -n -k -f "$file"
done
echo "==> The page is in $site ($(du -sk "$site" | cut -f1) KB)"

if [ "${1:-}" = "--build-only" ]; then
    exit 0
fi
echo "==> Serving $site (Ctrl+C ends)"
exec /usr/bin/python3 web/serve.py "$site" 8080
