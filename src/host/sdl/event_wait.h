// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's wait for events until a deadline, woken once: the window's X connection, the stop signals and
// a timer set to the deadline are polled together. Where the window is no X window (Wayland, say), SDL's own
// wait, which counts whole milliseconds, takes all but the last stretch and a precise sleep the rest.
#pragma once

#include <cstdint>

#include "host/sdl/host_system.h"

struct SDL_Window;

namespace zyr {

class EventWait {
  public:
    EventWait();
    ~EventWait();
    EventWait(const EventWait&) = delete;
    EventWait& operator=(const EventWait&) = delete;

    // window may be null. Queues seen empty are not looked into again: after a wait that ended at its
    // deadline, the first touch of Xlib and SDL costs more than the rest of the wait.
    WaitEnd until_ns(SDL_Window* window, std::int64_t deadline_ns, EventQueues queues);

  private:
    int timer_fd_;
    SDL_Window* window_ = nullptr;  // the window whose connection is polled
    int x_fd_ = -1;
};

}  // namespace zyr
