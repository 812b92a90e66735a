// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// What SDL says when it refuses: written to standard error, the lesson going on without that part.
#pragma once

#include <SDL.h>

#include <cstdio>

namespace zyr {

inline void report_sdl_error(const char* what) {
    std::fprintf(stderr, "zyrkonada: %s: %s\n", what, SDL_GetError());
}

// For calls repeated every frame: says it the first time only.
inline void report_sdl_error_once(bool& said, const char* what) {
    if (said) return;
    said = true;
    report_sdl_error(what);
}

}  // namespace zyr
