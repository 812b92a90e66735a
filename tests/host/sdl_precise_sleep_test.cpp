// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// A delay's end on a fake clock: slept in the kernel up to a short last stretch, that stretch spun, so the
// deadline is met to the microsecond while the processor spins no longer than the kernel can be late.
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
    std::int64_t woke_ns = 0;  // when the kernel sleep returned (0: none); the rest was spun
    std::int64_t t_ns_ = 0;

  private:
    std::int64_t late_ns_;
};

TEST(SdlPreciseSleep, SleepsInTheKernelAndSpinsAtMostTheKernelsLateness) {
    // The kernel here wakes an absolute-deadline sleep under 0.2 ms late: no longer spin is needed.
    constexpr std::int64_t max_spin_ns = 200 * us;
    struct Case {
        const char* what;
        std::int64_t deadline_ns;
        std::int64_t kernel_late_ns;
        int kernel_sleeps;
        std::int64_t returned_by_ns;
    };
    const Case cases[] = {
        {"an 80 ms delay", 80'000 * us, 50 * us, 1, 80'001 * us},
        {"a 1 ms delay", 1000 * us, 50 * us, 1, 1001 * us},
        {"a 1 ms delay, the kernel on time", 1000 * us, 0, 1, 1001 * us},
        {"a deadline nearer than the spin", 150 * us, 50 * us, 0, 151 * us},
        {"the kernel woke past the deadline", 10'000 * us, 300 * us, 1, 10'100 * us + us},
        {"a deadline already past", -5 * us, 50 * us, 0, us},
    };
    for (const Case& c : cases) {
        FakeSleepClock clock(c.kernel_late_ns);
        sleep_until_ns(c.deadline_ns, clock);
        const std::int64_t returned = clock.t_ns_ - us;  // the last reading
        EXPECT_EQ(clock.kernel_sleeps, c.kernel_sleeps) << c.what;
        EXPECT_GE(returned, c.deadline_ns) << c.what << ": returned early";
        EXPECT_LE(returned, c.returned_by_ns) << c.what << ": returned late";
        const std::int64_t spun = returned - (clock.kernel_sleeps > 0 ? clock.woke_ns : 0);
        if (c.deadline_ns > max_spin_ns) {
            EXPECT_LE(spun, max_spin_ns) << c.what << ": spun " << spun << " ns";
        }
    }
}

}  // namespace
}  // namespace zyr
