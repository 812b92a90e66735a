#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zyrkonada team
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's figures in one go on a private Xvfb with SDL's dummy audio driver: start-up and processor time in
# every waiting state beside a bare window (sdl_launch), then sleep lateness, delay error, tone start and the
# farewell tune's length (sdl_timing). Each round takes about 5 minutes.
#   bash bench/window_figures.sh [build directory, default build/release] [rounds, default 1]
set -euo pipefail
build=${1:-build/release}
rounds=${2:-1}
for round in $(seq "$rounds"); do
    echo "== round $round of $rounds, load: $(cut -d' ' -f1-3 /proc/loadavg)"
    xvfb-run -a -s "-screen 0 1024x768x24" env SDL_AUDIODRIVER=dummy "$build/sdl_launch" 5
    xvfb-run -a -s "-screen 0 1024x768x24" env SDL_AUDIODRIVER=dummy "$build/sdl_timing"
done
