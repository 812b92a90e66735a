// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/calorimeter_figure.h"

#include "platform/console.h"
#include "platform/graphics.h"

namespace zyr {

// Draws motion as a run of short steps, each adding a line, pausing and changing the tone. The
// water falls in pitch as its level rises, while the thermometer climbs in pitch.
void fill_with_water(int min_level_y) {
    setcolor(LIGHTCYAN);
    int level = 369;
    do {
        // Moving before drawing puts the first line at 365. With min_level_y 280 the 23rd and last
        // line lands at 277, just past the limit.
        level -= 4;
        line(102, level, 198, level);
        delay(100);
        sound(level - 200);
    } while (level >= min_level_y);
}

void thermometer_rise(int bottom_y, int top_y) {
    int step = 0;
    int top = bottom_y;
    do {
        ++step;
        // From 338 to a top_y of 240 this takes 99 steps and ends at 239.
        --top;
        line(113, bottom_y, 113, top);
        delay(20);
        sound(step);
    } while (top >= top_y);
    nosound();
}

}  // namespace zyr
