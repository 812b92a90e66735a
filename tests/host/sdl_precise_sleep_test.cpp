// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// A delay's end on a fake clock: slept in the kernel to the deadline itself, so the processor never spins and
// the delay ends as late as the kernel wakes it (under 0.2 ms here, sdl_timing).
#include <gtest/gtest.h>

#include <cstdint>

#include "host/sdl/program_clock.h"

namespace zyr {
namespace {

constexpr std::int64_t us = 1000;

// Each reading of the clock costs a microsecond; a kernel sleep wakes late by a set amount.
class FakeSleepClock final : public SleepClock {
  public:
    explicit FakeSleepClock(std::int64_t late_ns) : late_ns_(late_ns) {}

    std::int64_t now_ns() override {
        const std::int64_t t = t_ns_;
        t_ns_ += us;
        return t;
    }
    void kernel_sleep_until_ns(std::int64_t wake_ns) override {
        ++kernel_sleeps;
        if (wake_ns > t_ns_) t_ns_ = wake_ns;
        t_ns_ += late_ns_;
        woke_ns = t_ns_;
    }

    int kernel_sleeps = 0;
    std::int64_t woke_ns = 0;  // when the kernel sleep returned (0: none)
    std::int64_t t_ns_ = 0;

  private:
    std::int64_t late_ns_;
};

TEST(SdlPreciseSleep, SleepsInTheKernelToTheDeadlineWithoutSpinning) {
    struct Case {
        const char* what;
        std::int64_t deadline_ns;
        std::int64_t kernel_late_ns;
        int kernel_sleeps;
        std::int64_t returned_ns;
    };
    const Case cases[] = {
        {"an 80 ms delay", 80'000 * us, 50 * us, 1, 80'050 * us},
        {"a 1 ms delay", 1000 * us, 50 * us, 1, 1050 * us},
        {"a 1 ms delay, the kernel on time", 1000 * us, 0, 1, 1000 * us},
        {"a deadline 0.15 ms away", 150 * us, 50 * us, 1, 200 * us},
        {"a deadline already past", -5 * us, 50 * us, 0, 1 * us},
    };
    for (const Case& c : cases) {
        FakeSleepClock clock(c.kernel_late_ns);
        sleep_until_ns(c.deadline_ns, clock);
        EXPECT_EQ(clock.kernel_sleeps, c.kernel_sleeps) << c.what;
        // One reading of the clock before the sleep, none after: nothing is spun.
        EXPECT_EQ(clock.t_ns_, c.returned_ns) << c.what;
    }
}

}  // namespace
}  // namespace zyr
