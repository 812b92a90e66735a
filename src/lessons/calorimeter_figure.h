// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The calorimeter's two animations, shared by the theory page and the exercise.
#pragma once

namespace zyr {

// The water rises in light-cyan lines of the current line style 4 pixels and 100 ms apart between the inner
// walls, each with a tone of (level - 200) Hz that sounds on through the next line, while the level stays at
// least min_level_y. The last tone is left on.
void fill_with_water(int min_level_y);

// The column grows in the current colour and line style up the tube at x 113 from bottom_y to just above
// top_y, 20 ms a step, the tone climbing 1 Hz a step (silent up to 18 Hz); then the speaker is switched off.
void thermometer_rise(int bottom_y, int top_y);

}  // namespace zyr
