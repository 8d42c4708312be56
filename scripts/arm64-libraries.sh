#!/usr/bin/env bash
# Unpacks Debian's arm64 builds of the libraries ZIRKOTA links (libpng,
# zlib, giflib, GoogleTest), their static archives, into a folder for the ARM64 cross build
# (cmake/aarch64-linux-gnu.cmake), without touching the system: apt reads
# the arm64 package lists into the folder itself and only downloads.
#
#   scripts/arm64-libraries.sh [FOLDER]   (build/arm64-libraries by default)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

root="$(realpath -m "${1:-build/arm64-libraries}")"
stamp="$root/.unpacked"
wanted="${ARM64_LIBRARY_PACKAGES[*]}"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
    echo "==> arm64 libraries: already in $root"
    exit 0
fi
apt_state="$root.apt"
mkdir -p "$apt_state/lists/partial" "$apt_state/cache/archives/partial" "$apt_state/debs"
apt_options=(-q -o "Dir::State::Lists=$apt_state/lists" -o "Dir::Cache=$apt_state/cache"
    -o Dir::State::status=/dev/null -o APT::Architecture=arm64 -o APT::Architectures::=arm64
    -o APT::Sandbox::User=root)
echo "==> arm64 libraries: fetching ${wanted}"
apt-get "${apt_options[@]}" update >/dev/null
(cd "$apt_state/debs" && apt-get "${apt_options[@]}" download "${ARM64_LIBRARY_PACKAGES[@]}" >/dev/null)
rm -rf "$root"
mkdir -p "$root"
for deb in "$apt_state"/debs/*.deb; do
    dpkg-deb -x "$deb" "$root"
done
# The programs are linked statically: only the archives stay.
find "$root" -name '*.so*' -delete
echo "$wanted" >"$stamp"
echo "==> arm64 libraries: unpacked into $root"
