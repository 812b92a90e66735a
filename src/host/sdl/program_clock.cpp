// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/program_clock.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <thread>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace zyr {

namespace {

void kernel_sleep(std::int64_t wake_ns) {
#ifdef __linux__
    // The steady clock is CLOCK_MONOTONIC here.
    const timespec at{static_cast<time_t>(wake_ns / 1'000'000'000),
                      static_cast<long>(wake_ns % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
#else
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(std::chrono::nanoseconds(wake_ns)));
#endif
}
}  // namespace

std::int64_t clock_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

namespace {
class SystemSleepClock final : public SleepClock {
  public:
    std::int64_t now_ns() override { return clock_ns(); }
    void kernel_sleep_until_ns(std::int64_t wake_ns) override { kernel_sleep(wake_ns); }
};
}  // namespace

SleepClock& system_sleep_clock() {
    static SystemSleepClock clock;
    return clock;
}

// The kernel wakes an absolute-deadline sleep under 0.2 ms late (99.9th percentile, sdl_timing), well within
// the millisecond a beat may be off: spinning the last stretch cost the chime's waits more than all else.
void sleep_until_ns(std::int64_t deadline_ns, SleepClock& clock) {
    if (clock.now_ns() < deadline_ns) clock.kernel_sleep_until_ns(deadline_ns);
}

namespace {
constexpr unsigned long tight_slack_ns = 1;
thread_local long usual_slack_ns = -1;  // before this thread tightened it
}  // namespace

void tighten_timer_slack() {
#ifdef __linux__
    if (usual_slack_ns < 0) usual_slack_ns = prctl(PR_GET_TIMERSLACK, 0UL, 0UL, 0UL, 0UL);
    prctl(PR_SET_TIMERSLACK, tight_slack_ns, 0UL, 0UL, 0UL);
#endif
}

UsualTimerSlack::UsualTimerSlack() {
#ifdef __linux__
    if (usual_slack_ns > 0)
        prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(usual_slack_ns), 0UL, 0UL, 0UL);
#endif
}

UsualTimerSlack::~UsualTimerSlack() {
#ifdef __linux__
    if (usual_slack_ns > 0) prctl(PR_SET_TIMERSLACK, tight_slack_ns, 0UL, 0UL, 0UL);
#endif
}

}  // namespace zyr
