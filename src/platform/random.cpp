// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.h"

namespace zyr {

namespace {

// splitmix64: every output is a full avalanche of its counter, so even consecutive seeds look unrelated.
std::uint64_t next_u64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

std::uint64_t time_seed(const TimeOfDay& time) {
    return ((static_cast<std::uint64_t>(time.hours) * 60 + time.minutes) * 60 + time.seconds) * 100 +
           time.hundredths;
}

std::uint64_t seeded_state(std::uint64_t seed) {
    std::uint64_t state = seed;
    return next_u64(state);
}

int draw_below(std::uint64_t& state, int n) {
    if (n <= 0) return 0;
    const std::uint64_t range = static_cast<std::uint64_t>(n);
    // Values in the incomplete last block of n would favour the small results: draw again.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t value;
    do {
        value = next_u64(state);
    } while (value >= limit);
    return static_cast<int>(value % range);
}

}  // namespace zyr
