#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zyrkonada team
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the C++ files' format and every source's licence line, then builds (warnings as errors) and runs every
# test: once optimised, once under AddressSanitizer and UBSan. The browser build comes first: the optimised run
# opens it in headless Chromium (about 70 s, beside the other tests).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
echo "== format"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "== licence"
# The tag is spelled in two pieces so that REUSE tools do not take this line for the file's own licence.
licence_tag="SPDX-License""-Identifier: GPL-3.0-or-later"
unlicensed=$(git ls-files -z '*.cpp' '*.h' '*.py' '*.sh' '*.js' '*.in' '*.cmake' 'CMakeLists.txt' |
    xargs -0 grep -L "$licence_tag" || true)
if [ -n "$unlicensed" ]; then
    echo "These files lack the SPDX-License-Identifier line the others start with:"
    echo "$unlicensed"
    exit 1
fi
echo "== catalogues"
for po in po/*/*.po; do
    msgfmt --check -o /dev/null "$po"
done
echo "== web"
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
for preset in release sanitize; do
    echo "== $preset"
    cmake --preset "$preset" -DZYR_WERROR=ON >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
