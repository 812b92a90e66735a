// The host's clock (monotonic nanoseconds) and a sleep that ends within microseconds of its deadline.
#pragma once

#include <cstdint>

namespace zyr {

std::int64_t clock_ns();

// Sleeps in the kernel until just before deadline_ns, then waits out the rest on the clock.
void sleep_until_ns(std::int64_t deadline_ns);

// Asks the kernel to wake this thread on time instead of batching its timers.
void tighten_timer_slack();

}  // namespace zyr
