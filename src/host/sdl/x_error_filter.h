// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Xlib ends the program on any X error; a message that finds the lesson's own window already destroyed is
// moot.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

struct SDL_Window;

namespace zyr {

// Installed before SDL's video starts, so that SDL's own handler passes errors on to it.
void install_x_error_filter();

// From now on a BadWindow answer to a message sent to x_window is let pass (it is being destroyed).
void let_pass_sends_to_destroyed(std::uint64_t x_window);

// The X window behind an SDL window; 0 when SDL does not draw through X11.
std::uint64_t x_window_of(SDL_Window* window);

// The size the X server gave the window behind an SDL window, which can be less than SDL takes it for: with
// no window manager a window asked to go fullscreen keeps its size. Nothing when SDL does not draw through
// X11.
std::optional<std::pair<int, int>> x_window_size(SDL_Window* window);

}  // namespace zyr
