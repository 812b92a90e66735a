// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window host asks of the system for its timing and for showing frames: the clock, waits for window
// events until a deadline and uploads of the drawn window. Tests put a fake clock and a counting screen here.
#pragma once

#include <cstdint>
#include <span>

#include "host/pacing.h"
#include "host/sdl/picture_scaling.h"

namespace zyr {

// What the host knows of the window's event queues when it waits: seen empty by the last wait, which ended
// at its deadline, and nothing asked of the window since; or unknown.
enum class EventQueues : std::uint8_t { unknown, seen_empty };

// How a wait for events ended: at its deadline with nothing come, or with news (an event, events already
// queued, a stop signal).
enum class WaitEnd : std::uint8_t { deadline, news };

class HostSystem : public PaceClock {
  public:
    // Ends within microseconds of the deadline, or earlier once a window event is queued or a stop signal
    // came.
    virtual WaitEnd wait_for_events_until_ns(std::int64_t deadline_ns, EventQueues queues) = 0;
    // Shows the window's drawn surface: the given areas of it, or all of it when none are given.
    virtual void present(std::span<const PictureRect> areas) = 0;
};

}  // namespace zyr
