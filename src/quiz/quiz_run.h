// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The ten-question knowledge test in text mode: its run, from the intro to the result.
#pragma once

#include <array>

#include "kit/screen_id.h"

namespace zyr {

screen_id test_run();
void test_intro();
void test_question(int n);
void test_result();

// One entry per question in asking order: 1 for a correct answer, 0 otherwise.
std::array<double, 10>& points();

// Seeds the random source from the time of day and takes its first draw, 0 to 3.
int variant_draw();

// Draws 0 and 1 show variant 1, so it comes up twice as often as each of the others.
constexpr int variant_for_draw(int draw) {
    return draw <= 1 ? 1 : draw;
}

}  // namespace zyr
