#!/usr/bin/env bash
# Checks the C++ files' format, then builds (warnings as errors) and runs every test: once optimised, once under
# AddressSanitizer and UBSan. The browser build comes first: the optimised run opens it in headless Chromium
# (about 70 s, beside the other tests).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
echo "== format"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "== web"
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
for preset in release sanitize; do
    echo "== $preset"
    cmake --preset "$preset" -DZYR_WERROR=ON >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
