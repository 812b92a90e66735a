#include "host/sdl/program_clock.h"

#include <chrono>
#include <ctime>
#include <thread>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace zyr {

namespace {
// A kernel sleep now and then wakes a millisecond or two late (seen on virtual machines); the last stretch is
// waited out on the clock instead.
constexpr std::int64_t spin_ns = 1'200'000;
}  // namespace

std::int64_t clock_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void sleep_until_ns(std::int64_t deadline_ns) {
    const std::int64_t wake_ns = deadline_ns - spin_ns;
    if (clock_ns() < wake_ns) {
        std::this_thread::sleep_until(
            std::chrono::steady_clock::time_point(std::chrono::nanoseconds(wake_ns)));
    }
    // A yield here could hand the processor away for a whole time slice.
    while (clock_ns() < deadline_ns) {
    }
}

void tighten_timer_slack() {
#ifdef __linux__
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
}

}  // namespace zyr
