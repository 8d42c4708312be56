#!/usr/bin/env bash
# Fails when a C++ source of the project differs from what clang-format makes
# of it (the rules are in .clang-format), or when shellcheck finds a fault in
# a script of scripts/, tests/, fuzz/ or bench/; `--fix` reformats the C++
# sources instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
if [[ "${1:-}" == "--fix" ]]; then
    clang-format -i "${sources[@]}"
    exit 0
fi
clang-format --dry-run --Werror "${sources[@]}"
echo "==> Layout: ${#sources[@]} C++ files as clang-format makes them"
# -x follows the scripts' `. scripts/packages.sh` and the tests' helpers
# (named by `# shellcheck source=`), from the repository's folder.
mapfile -t scripts < <(git ls-files -- 'scripts/*.sh' 'tests/*.sh' 'fuzz/*.sh' 'bench/*.sh')
shellcheck -x "${scripts[@]}"
echo "==> Scripts: ${#scripts[@]} in scripts/, tests/, fuzz/ and bench/ as shellcheck wants them"
