#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zyrkonada team
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the two parser fuzz targets with clang's libFuzzer and runs each for a bounded number of inputs on a
# copy of its seed corpus. Exit 77 (skipped) where clang or its fuzzer runtime is missing.
#   run-fuzzers.sh SOURCE_DIR WORK_DIR [RUNS]      (RUNS per target, default 200000)
set -euo pipefail
source_dir=$(cd "$1" && pwd)
work=$2
runs=${3:-200000}
if ! command -v clang++ >/dev/null 2>&1; then
    echo "clang++ is not installed: fuzzing skipped (scripts/install-deps.sh installs it)"
    exit 77
fi
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
        clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
    echo "clang's fuzzer runtime is missing: fuzzing skipped (scripts/install-deps.sh installs it)"
    exit 77
fi
mkdir -p "$work"
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I"$source_dir/src")
clang++ "${flags[@]}" "$source_dir/tests/fuzz/number_fuzz.cpp" "$source_dir/src/exercise/text_to_number.cpp" \
    -o "$work/number_fuzz"
clang++ "${flags[@]}" "$source_dir/tests/fuzz/script_fuzz.cpp" "$source_dir/src/host/headless/script.cpp" \
    "$source_dir/src/host/printable.cpp" "$source_dir/src/platform/pc_keys.cpp" \
    -o "$work/script_fuzz"
for target in number script; do
    rm -rf "$work/corpus-$target"
    cp -r "$source_dir/tests/fuzz/corpus/$target" "$work/corpus-$target"
    echo "== $target: $runs inputs"
    status=0
    "$work/${target}_fuzz" -runs="$runs" -max_len=4096 -seed=1 -use_value_profile=1 -print_final_stats=1 \
        -dict="$source_dir/tests/fuzz/$target.dict" \
        -artifact_prefix="$work/$target-" "$work/corpus-$target" >"$work/$target.log" 2>&1 || status=$?
    grep -E "stat::number_of_executed_units|ERROR|expected|parse_script:|SUMMARY" "$work/$target.log" || true
    if [ "$status" -ne 0 ]; then
        echo "$target fuzzer found a fault (exit $status); the input is in $work/$target-*"
        exit 1
    fi
done
echo "both fuzz targets ran $runs inputs without a fault"
