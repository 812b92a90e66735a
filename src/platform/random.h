// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The random source: seeded from the time of day, uniform draws without modulo bias.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace zyr {

// Hours to hundredths, as one number of hundredths since midnight.
std::uint64_t time_seed(const TimeOfDay& time);

// The generator's state after seeding: nearby seeds give unrelated first draws.
std::uint64_t seeded_state(std::uint64_t seed);

// 0 .. n - 1 with equal chances (0 when n <= 0); advances state.
int draw_below(std::uint64_t& state, int n);

}  // namespace zyr
