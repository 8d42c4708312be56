#!/usr/bin/env bash
# Builds ZIRKOTA and starts its window.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}"
echo "==> Configuring (build/release)"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DZIRKOTA_BUILD_TESTS=OFF >/dev/null
echo "==> Building"
cmake --build build/release -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "==> No display here: the window needs one. Without it, use build/release/zirkota-render (see README)."
    exit 1
fi
echo "==> Starting build/release/zirkota"
exec build/release/zirkota
