// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The calorimeter exercise.
#pragma once

#include <string>

#include "kit/screen_id.h"
#include "platform/types.h"

namespace zyr {

screen_id calorimeter_exercise();

// Covers the previous prompt and the Enter button with a panel; leaves white text in font and size.
void prompt_panel(int colour, int bottom_y, Font font, int size);

// What the problem gives: the copper's temperature in C, and the specific heats of water and copper it
// assumes, in J/(kg C).
inline constexpr double t_copper = 100;
inline constexpr double heat_water = 4186;
inline constexpr double heat_copper = 385;

// The settled temperature of water and copper at 100 degrees, in the lesson's order of operations.
double final_temperature(double m_water, double t_water, double m_copper);

// A temperature with one digit after the point, in at least three characters: "26.7", "100.0".
std::string tenths_text(double value);

}  // namespace zyr
