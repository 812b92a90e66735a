// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The thermometer figure of the temperature pages: its five elements, the whole figure and the rising column.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zyr {

// A label of a scale at its own screen point (the figure's offset already included).
struct scale_label {
    std::string_view text;
    int x;
    int y;
};

// Marks every 30 pixels from first_mark_y up to last_mark_y, and the labels, listed one by one.
struct thermometer_scale {
    std::int16_t first_mark_y;
    std::int16_t last_mark_y;
    std::span<const scale_label> labels;
};

// dx is the figure's offset to the right: 0, or 60 for a second thermometer.
void draw_thermometer_body(int dx, int colour);
void fill_thermometer_strip(int dx, int fill, int border);
void draw_thermometer_capillary(int dx);
// Leaves SMALL_FONT size 4 and colour WHITE current.
void draw_thermometer_scale(int dx, const thermometer_scale& scale);
void draw_thermometer_bulb(int dx);

void draw_thermometer(int dx, int body_colour, int strip_colour, const thermometer_scale& scale);

// The red column climbs from the bulb one pixel every 400 ms to top_y, humming at 100 Hz from its first
// step; it ends with the closing tone for 600 ms, or without one with 600 ms more of the hum.
void raise_thermometer_column(int dx, int top_y, std::optional<int> closing_tone_hz);

}  // namespace zyr
