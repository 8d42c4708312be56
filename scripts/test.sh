#!/usr/bin/env bash
# Builds ZIRKOTA with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
echo "==> Configuring (build/test)"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
echo "==> Building"
cmake --build build/test -j"$(nproc)"
echo "==> Running the tests"
ctest --test-dir build/test --output-on-failure -j"$(nproc)"
