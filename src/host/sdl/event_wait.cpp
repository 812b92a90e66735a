// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/event_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include "host/pacing.h"
#include "host/sdl/program_clock.h"
#include "host/stop_signals.h"

namespace zyr {

namespace {

// SDL's own wait wakes up to a millisecond late: it is left this long before the deadline.
constexpr std::int64_t precise_tail_ns = 2'500'000;

Display* x_display_of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
}

WaitEnd wait_in_sdl(std::int64_t deadline_ns) {
    const std::int64_t coarse_ms = (deadline_ns - clock_ns() - precise_tail_ns) / ns_per_ms;
    if (coarse_ms >= 1 && SDL_WaitEventTimeout(nullptr, static_cast<int>(coarse_ms)) == 1)
        return WaitEnd::news;
    sleep_until_ns(deadline_ns);
    return stop_signal() != 0 ? WaitEnd::news : WaitEnd::deadline;
}

}  // namespace

EventWait::EventWait() : timer_fd_(timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK)) {}

EventWait::~EventWait() {
    if (timer_fd_ >= 0) close(timer_fd_);
}

WaitEnd EventWait::until_ns(SDL_Window* window, std::int64_t deadline_ns, EventQueues queues) {
    if (clock_ns() >= deadline_ns) return WaitEnd::deadline;
    const bool video = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!video || window == nullptr) {
        window_ = nullptr;
        x_fd_ = -1;
    } else if (queues == EventQueues::unknown || window != window_) {
        Display* display = x_display_of(window);
        if (display == nullptr || timer_fd_ < 0) return wait_in_sdl(deadline_ns);
        window_ = window;
        x_fd_ = ConnectionNumber(display);
        // What SDL or Xlib has read already no longer shows on the connection; XPending also sends what was
        // drawn.
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || XPending(display) > 0) return WaitEnd::news;
    }
    // The steady clock is CLOCK_MONOTONIC here; a timer's deadline, unlike a poll's timeout, gets no slack.
    itimerspec at{};
    at.it_value = {static_cast<time_t>(deadline_ns / 1'000'000'000),
                   static_cast<long>(deadline_ns % 1'000'000'000)};
    if (timer_fd_ < 0 || timerfd_settime(timer_fd_, TFD_TIMER_ABSTIME, &at, nullptr) != 0) {
        sleep_until_ns(deadline_ns);
        return WaitEnd::news;  // nothing was watched
    }
    pollfd fds[3] = {{timer_fd_, POLLIN, 0}, {stop_signal_fd(), POLLIN, 0}, {x_fd_, POLLIN, 0}};
    const int ready = poll(fds, 3, -1);
    // An interrupted poll counts as news: the host looks at its queues again.
    return ready == 1 && fds[0].revents != 0 ? WaitEnd::deadline : WaitEnd::news;
}

}  // namespace zyr
