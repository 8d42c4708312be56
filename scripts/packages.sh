# shellcheck shell=bash
# Sourced by the start and test scripts: makes sure the Debian packages they
# need are installed. As root it installs what is missing with apt-get;
# otherwise it prints the exact apt-get line to run and stops.
# The package lists below are read by the scripts that source this file:
# shellcheck disable=SC2034

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        echo "==> Debian packages: all present."
        return 0
    fi
    if [ "$(id -u)" -ne 0 ]; then
        echo "==> These Debian packages are missing: ${missing[*]}"
        echo "    Install them, then run this command again:"
        echo "    sudo apt-get update && sudo apt-get install -y ${missing[*]}"
        exit 1
    fi
    echo "==> Installing Debian packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The ARM64 build and its tests under the emulator (scripts/test.sh), and
# Debian's arm64 libraries that scripts/arm64-libraries.sh unpacks for it.
ARM64_PACKAGES=(g++-aarch64-linux-gnu qemu-user dpkg-dev)
ARM64_LIBRARY_PACKAGES=(libpng-dev libpng16-16 zlib1g-dev zlib1g libgif-dev libgif7 libgtest-dev)

# What building the program and its tools needs.
BUILD_PACKAGES=(g++ make cmake pkg-config libpng-dev libgif-dev zlib1g-dev libcairo2-dev qt6-base-dev libgl-dev fonts-liberation fontconfig)
# What the page needs (scripts/web.sh): emscripten and node for the
# WebAssembly build, the fonts it serves, brotli to compress what it serves,
# Python's web server.
WEB_PACKAGES=(emscripten nodejs cmake make fonts-liberation brotli python3)
# npm installs the page test's accessibility audit (tests/web/package.json)
# into the build folder. Debian's nodejs comes without it; a nodejs from
# elsewhere may bring its own, which is then used.
AUDIT_PACKAGES=(npm)
ensure_npm() {
    command -v npm >/dev/null || ensure_packages "${AUDIT_PACKAGES[@]}"
}
# What the tests need on top: GoogleTest, and a real X server with a window
# manager and tools to drive the window, read its clipboard and compare
# screenshots, and the tools that build and check the Debian package and its desktop files
# (CPack's Debian generator calls `file` on every program it packs);
# poppler's pdfinfo and pdftotext to read the PDF worksheets back; clang
# with its sanitizer and libFuzzer runtimes for the fuzz targets; weston and
# Qt's Wayland plugin for the window as a Wayland client; the page's build,
# and Debian's chromium driven from Python to test the page as a user sees it;
# the scripts' linter, shellcheck; and groff, which the package test formats
# every manual page with.
TEST_PACKAGES=(clang-format shellcheck groff-base libgtest-dev xvfb xauth x11-utils openbox xdotool xclip weston qt6-wayland imagemagick python3 dpkg-dev file desktop-file-utils appstream clang libclang-rt-14-dev poppler-utils
    "${WEB_PACKAGES[@]}" chromium chromium-driver python3-selenium python3-pil)
