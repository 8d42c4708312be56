#!/usr/bin/env bash
# Fails when a C++ source of the project differs from what clang-format makes
# of it (the rules are in .clang-format); `--fix` reformats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
if [[ "${1:-}" == "--fix" ]]; then
    clang-format -i "${sources[@]}"
    exit 0
fi
clang-format --dry-run --Werror "${sources[@]}"
echo "==> Layout: ${#sources[@]} C++ files as clang-format makes them"
