// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the characters of a text land: the scale table of the stroked fonts and per-character pixel spans.
// outtextxy draws through the same layout, so layout tests can compute gaps instead of hard-coding them.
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

// One character of a horizontal text at x, in screen pixels. Ink bounds are inclusive; a blank character
// (space, tab, a byte the font lacks) has ink_left > ink_right.
struct CharSpan {
    char ch = 0;
    int pen_start = 0;
    int pen_end = 0;
    int ink_left = 0;
    int ink_right = -1;
    int ink_top = 0;
    int ink_bottom = -1;
    bool inked() const { return ink_left <= ink_right; }
};

// First and last pixel column of a blank run (inclusive).
struct BlankRun {
    int first = 0;
    int last = -1;
    bool holds(int from, int to) const { return first <= from && to <= last; }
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

std::vector<CharSpan> char_spans(const TextFace& face, Point at, std::string_view text);
// The blank between the ink of spans[index] (or the last ink before it) and the next ink; unbounded where
// none.
BlankRun blank_after(const std::vector<CharSpan>& spans, std::size_t index);
int text_width_px(const TextFace& face, std::string_view text);
int text_height_px(const TextFace& face);

// Metrics for tests and tools: the fonts as the lesson would load them from one directory.
class TextMetrics {
  public:
    explicit TextMetrics(std::string directory) : directory_(std::move(directory)) {}
    // The face outtextxy would use for style (DEFAULT_FONT size 1 if its font file cannot be loaded).
    TextFace face(TextStyle style);
    std::vector<CharSpan> spans(TextStyle style, Point at, std::string_view text) {
        return char_spans(face(style), at, text);
    }
    // The blank right after the occurrence-th (from 0) appearance of needle in text, e.g. the gap after "c ".
    BlankRun blank_after(TextStyle style, Point at, std::string_view text, std::string_view needle,
                         int occurrence = 0);
    int ink_right(TextStyle style, Point at, std::string_view text);
    int ink_left(TextStyle style, Point at, std::string_view text);

  private:
    std::string directory_;
    FontLibrary fonts_;
};

}  // namespace zyr
