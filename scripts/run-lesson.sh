#!/usr/bin/env bash
# Builds the lesson and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zyrkonada
exec ./build/release/zyrkonada "$@"
