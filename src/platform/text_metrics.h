// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the characters of a text land: the scale table of the stroked fonts and the layout outtextxy draws
// through (tests/support/text_metrics.h measures the same layout's per-character spans).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stroke_font.h"
#include "platform/types.h"

namespace zyr {

// Pixels per font unit for sizes 1-10, across and down; the advance of a space in font units; and font units
// added after every inked glyph. The sizes are not multiples of one step: each was fitted to the texts the
// screens set into fixed gaps (font_layout_test, lesson_layout_test, exercise_layout_test).
struct StrokeScale {
    std::array<double, 10> x_px_per_unit;
    std::array<double, 10> y_px_per_unit;
    std::array<int, 10> space_units;
    std::array<double, 10> extra_units{};
};
inline constexpr std::array<double, 10> triplex_px{0.508, 0.585, 0.67, 1.15, 1.4, 1.65, 1.9, 2.2, 2.5, 2.8};
inline constexpr std::array<double, 10> sans_px{0.55, 0.63, 0.72, 1.23, 1.5, 1.77, 2.04, 2.36, 2.68, 3.0};
inline constexpr StrokeScale triplex_scale{triplex_px, triplex_px, {17, 17, 17, 17, 17, 17, 17, 17, 17, 17}};
inline constexpr StrokeScale sans_scale{sans_px, sans_px, {16, 16, 16, 16, 16, 16, 16, 16, 16, 16}};
// The lesson's small font is near fixed pitch: its narrow letters take about as much room as the wide ones
// and its blanks are wider than a letter. Roman simplex's advances are proportional, so sizes 3-5 add room
// after every glyph and widen the blank; the ink is small_glyphs (small_grid), not roman simplex's strokes.
inline constexpr StrokeScale small_scale{{0.14, 0.2, 0.20, 0.225, 0.28, 0.47, 0.55, 0.64, 0.73, 0.82},
                                         {0.14, 0.2, 0.28, 0.34, 0.40, 0.47, 0.55, 0.64, 0.73, 0.82},
                                         {21, 21, 30, 30, 30, 21, 21, 21, 21, 21},
                                         {0, 0, 9.5, 9.5, 9.5, 0, 0, 0, 0, 0}};

// The font unit row placed at the y given to outtextxy (the capitals start at -12, the baseline is 9,
// descenders reach 16), and the row the text's box ends at.
inline constexpr int top_units = -20;
inline constexpr int baseline_units = 9;
inline constexpr int bottom_units = 16;

// SMALL_FONT keeps roman simplex's advances and draws small_glyphs in them: pixels per grid step across
// (at most: a glyph narrows to leave a blank column in its advance) and down, for sizes 1-10. The capitals
// stand 6 steps above the baseline row of roman simplex at that size.
struct GridScale {
    std::array<double, 10> x_px_per_step;
    std::array<double, 10> y_px_per_step;
};
inline constexpr GridScale small_grid{{0.5, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.25, 2.5},
                                      {0.5, 0.5, 1, 1, 1.5, 10 / 6.0, 2, 7 / 3.0, 2.5, 17 / 6.0}};

const StrokeScale& stroke_scale(Font f);

// A style as drawn: the stroked font, or null for the 8x8 bitmap DEFAULT_FONT.
struct TextFace {
    const StrokeFont* stroke = nullptr;
    TextStyle style;
};

// A text laid out in its own frame: x along the text from its start, y down from its top, in pixels.
// A tab advances half a space and a byte the font has no glyph for a whole space; neither draws.
struct LaidOutText {
    struct Stroke {
        std::size_t index;  // of the character it belongs to
        Point a, b;
    };
    std::vector<int> pen;  // pen[i]: where character i starts; pen[size]: where the text ends
    std::vector<Stroke> strokes;
};
LaidOutText lay_out(const TextFace& face, std::string_view text);
// The same into out, whose room is kept from the texts laid out before.
void lay_out(const TextFace& face, std::string_view text, LaidOutText& out);

int text_width_px(const TextFace& face, std::string_view text);
int text_height_px(const TextFace& face);

}  // namespace zyr
