#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zyrkonada team
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the lesson for the browser into build/web/site (index.html, page.js, zyrkonada.js, zyrkonada.wasm, fonts/,
# the manifest, its icon and the offline service worker sw.js).
# With --serve [PORT] it then serves that folder on http://127.0.0.1:PORT/ (8000 by default) until Ctrl+C.
# Debian's emscripten keeps a read-only library cache; the web preset builds its own once in build/em-cache
# (EM_FROZEN_CACHE cleared, EM_CACHE there), which takes about a minute the first time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"
echo "Built: $PWD/build/web/site"
if [ "${1:-}" = "--serve" ]; then
    port="${2:-8000}"
    echo "Open http://127.0.0.1:$port/ (Ctrl+C stops the server)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site
fi
