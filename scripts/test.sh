#!/usr/bin/env bash
# Checks the sources' layout, builds ZIRKOTA (and its page) with its tests and
# runs every test; then the same tests without the window under
# AddressSanitizer and UndefinedBehaviorSanitizer, the core's tests built for
# ARM64 under qemu, and a short regression run of each libFuzzer target.
#
#   scripts/test.sh           everything, as CI runs it
#   scripts/test.sh --quick   the layout check and the native build's tests,
#                             without the ten whole runs in the window and the
#                             page's tests (labels "long" and "page")
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

quick=
case "${1:-}" in
    "") ;;
    --quick) quick=1 ;;
    *)
        echo "usage: scripts/test.sh [--quick]" >&2
        exit 64
        ;;
esac

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
ensure_npm
scripts/check-format.sh
if [ -z "$quick" ]; then
    # The page's WebAssembly build (build/web), which the page's tests load.
    scripts/web.sh --build-only
fi
echo "==> Configuring (build/test)"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
echo "==> Building"
cmake --build build/test -j"$(nproc)"
if [ -n "$quick" ]; then
    echo "==> Running the tests, without those labelled long or page"
    ctest --test-dir build/test --output-on-failure -j"$(nproc)" -LE 'long|page'
    echo "==> The quick tests passed"
    exit 0
fi
echo "==> Running the tests"
ctest --test-dir build/test --output-on-failure -j"$(nproc)"

# The sanitizer build: model, canvases, run control and renderer with their
# tests; any sanitizer report fails the test that raised it. The soak runs a
# tenth of its entry sets here.
echo "==> Configuring the sanitizer build (build/asan: address and undefined behaviour, no window)"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIRKOTA_SANITIZE=ON \
    -DZIRKOTA_BUILD_UI=OFF >/dev/null
echo "==> Building under the sanitizers"
cmake --build build/asan -j"$(nproc)"
echo "==> Running the tests under the sanitizers"
# fontconfig keeps its caches until the process ends (tests/lsan.supp).
ZIRKOTA_SOAK_SETS=100 ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
    ctest --test-dir build/asan --output-on-failure -j"$(nproc)"

# The ARM64 build: model, canvases, run control, outputs and renderer with
# their tests, cross-compiled and run under qemu-user; its renderer's traces
# and the whole program's digest must equal the native build's.
echo "==> ARM64: cross build with Debian's arm64 libraries (build/arm64), tests under qemu"
ensure_packages "${ARM64_PACKAGES[@]}"
scripts/arm64-libraries.sh build/arm64-libraries
cmake -S . -B build/arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIRKOTA_BUILD_UI=OFF \
    -DZIRKOTA_NATIVE_BUILD="$PWD/build/test" >/dev/null
cmake --build build/arm64 -j"$(nproc)"
ctest --test-dir build/arm64 --output-on-failure -j"$(nproc)"

echo "==> Fuzz regression: each libFuzzer target for a few seconds (build/fuzz)"
fuzz/run.sh 5
echo "==> All tests passed"
