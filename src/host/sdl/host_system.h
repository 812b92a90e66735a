// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window host asks of the system for its timing and for showing frames: the clock, precise sleeps,
// waits for window events and uploads of the drawn window. Tests put a fake clock and a counting screen here.
#pragma once

#include <cstdint>
#include <span>

#include "host/pacing.h"
#include "host/sdl/picture_scaling.h"

namespace zyr {

class HostSystem : public PaceClock {
  public:
    virtual void sleep_until_ns(std::int64_t deadline_ns) = 0;  // ends within microseconds of the deadline
    virtual void wait_for_events_ms(int timeout_ms) = 0;        // ends early when a window event is queued
    // Shows the window's drawn surface: the given areas of it, or all of it when none are given.
    virtual void present(std::span<const PictureRect> areas) = 0;
};

}  // namespace zyr
