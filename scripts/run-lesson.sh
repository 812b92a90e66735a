#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zyrkonada team
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the lesson and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zyrkonada
exec ./build/release/zyrkonada "$@"
