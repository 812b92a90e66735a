// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/x_error_filter.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <atomic>

namespace zyr {

namespace {

XErrorHandler next_handler = nullptr;
std::atomic<std::uint64_t> destroyed_window{0};

// SDL wakes its waiting event loop by a message to the window over a second connection; the server may
// serve it after the window was destroyed on the first one.
int filter_x_error(Display* display, XErrorEvent* error) {
    const std::uint64_t gone = destroyed_window.load();
    if (gone != 0 && error->error_code == BadWindow && error->request_code == X_SendEvent &&
        error->resourceid == gone)
        return 0;
    return next_handler(display, error);
}

}  // namespace

void install_x_error_filter() {
    if (next_handler != nullptr) return;
    next_handler = XSetErrorHandler(filter_x_error);
}

void let_pass_sends_to_destroyed(std::uint64_t x_window) {
    destroyed_window.store(x_window);
}

std::uint64_t x_window_of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

std::optional<std::pair<int, int>> x_window_size(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0)
        return std::nullopt;
    return std::pair{attributes.width, attributes.height};
}

}  // namespace zyr
