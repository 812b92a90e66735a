// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Figures several lessons draw: the text panel (melting, vaporisation, mechanical equivalent, theory pages),
// the heating curve's graph and its traces, the substance table's grid and headers, the delta sign.
#pragma once

#include <string_view>

#include "platform/types.h"

namespace zyr {

// An outline in colour, flood-filled solid from the seed: hides the text drawn before it.
void text_panel(int colour, int x1, int y1, int x2, int y2, int seed_x, int seed_y);

// The temperature-time graph: blue axes with arrowheads, the dotted red level line and the three labels.
void heating_curve_axes(std::string_view level_label, int arrow_left_x);

// One step of the heating curve: the pause and chime that start it, the Enter button erased from the black
// field, the stretch traced yellow pixel by pixel from first (50 ms a pixel, each rise_y higher than the
// last) in the centre line style, the chime that ends it, the solid line style again.
void heating_curve_trace(Point first, int pixels, int rise_y);

// The pause before a paragraph, a text panel over (25, 20)-(610, bottom) seeded at (80, 80), the Enter button
// erased from the black field, and SANS_SERIF_FONT size 1 in white for the paragraph.
void paragraph_panel(int colour, int bottom);

// The five header texts of a substance table, and where its symbols stand in the unit texts' blanks.
struct SubstanceTableHeaders {
    std::string_view h1, h2, h2_unit, h3, h3_unit;
    int degree_x;    // the degree sign's centre, at y 121
    int fraction_x;  // "kJ" above and "kg" below the dashes of h3_unit
};

// The cyan grid of a substance table and its headers; leaves colour 63 and SMALL_FONT size 5 for the rows.
void substance_table(const SubstanceTableHeaders& headers);

// A capital delta the fonts lack: a small triangle standing on (left_x, base_y), 8 wide and 10 high.
void draw_delta(int left_x, int base_y);

}  // namespace zyr
