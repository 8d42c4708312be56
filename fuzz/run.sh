#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
#
#   fuzz/run.sh [SECONDS] [TARGET...]
#
# SECONDS defaults to 10 per target; TARGET defaults to every target. The
# committed seed corpus in fuzz/corpus/<target> is only read: new inputs go to
# build/fuzz/corpus/<target>, crashes to build/fuzz/findings/<target>. The
# script fails when a target finds a crash, a sanitizer report or a broken
# property. BUILD_DIR overrides build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-10}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_entry_text fuzz_frame fuzz_entry_list fuzz_command_line)
build="${BUILD_DIR:-build/fuzz}"

echo "==> Configuring the fuzz targets (clang, $build)"
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZIRKOTA_BUILD_FUZZ=ON -DZIRKOTA_BUILD_UI=OFF -DZIRKOTA_BUILD_TESTS=OFF >/dev/null
echo "==> Building the fuzz targets"
cmake --build "$build" --target "${targets[@]}" -j"$(nproc)" >/dev/null

status=0
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    mkdir -p "$corpus" "$findings"
    echo "==> Fuzzing $target for ${seconds}s"
    if "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$findings/" "$corpus" "fuzz/corpus/$target" \
        >"$build/$target.log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$target.log" | tail -1)
        echo "    no findings; ${runs:-?} executions (log: $build/$target.log)"
    else
        status=1
        echo "    FINDING: see $build/$target.log and $findings/"
        tail -n 30 "$build/$target.log"
    fi
done
exit $status
