// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The host's clock (monotonic nanoseconds) and a sleep that ends a fraction of a millisecond after its
// deadline.
#pragma once

#include <cstdint>

namespace zyr {

std::int64_t clock_ns();

// The clock and the kernel's sleep; the system's by default, a fake clock in tests.
class SleepClock {
  public:
    virtual std::int64_t now_ns() = 0;
    virtual void kernel_sleep_until_ns(std::int64_t wake_ns) = 0;

  protected:
    ~SleepClock() = default;
};

SleepClock& system_sleep_clock();

// Sleeps in the kernel until deadline_ns, never spinning.
void sleep_until_ns(std::int64_t deadline_ns, SleepClock& clock = system_sleep_clock());

// Asks the kernel to wake this thread on time instead of batching its timers.
void tighten_timer_slack();

// While it lives, the thread has the timer slack it had before tighten_timer_slack, and so have the threads
// it starts meanwhile (SDL's audio thread, whose timing is the device's).
class UsualTimerSlack {
  public:
    UsualTimerSlack();
    ~UsualTimerSlack();
    UsualTimerSlack(const UsualTimerSlack&) = delete;
    UsualTimerSlack& operator=(const UsualTimerSlack&) = delete;
};

}  // namespace zyr
