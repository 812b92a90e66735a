#!/usr/bin/env bash
# Builds and runs every test: once optimised, once under AddressSanitizer and UBSan. The browser build comes
# first: the optimised run opens it in headless Chromium (about 70 s, beside the other tests).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
echo "== web"
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
for preset in release sanitize; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
