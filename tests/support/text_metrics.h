// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Per-character pixel spans of a text, through the layout outtextxy draws with, so layout tests compute gaps
// instead of hard-coding them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stroke_font.h"
#include "platform/text_metrics.h"
#include "platform/types.h"

namespace zyr {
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

std::vector<CharSpan> char_spans(const TextFace& face, Point at, std::string_view text);
// The blank between the ink of spans[index] (or the last ink before it) and the next ink; unbounded where
// none.
BlankRun blank_after(const std::vector<CharSpan>& spans, std::size_t index);
// Metrics for tests and tools: the fonts as the lesson would load them from one directory.
class TextMetrics {
  public:
    explicit TextMetrics(std::string directory) : directory_(std::move(directory)) {}
    // The face outtextxy would use for style (DEFAULT_FONT size 1 if its font file cannot be loaded).
    TextFace face(TextStyle style);
    std::vector<CharSpan> spans(TextStyle style, Point at, std::string_view text) {
        return char_spans(face(style), at, text);
    }
    // The blank right after the occurrence-th (from 0) appearance of needle in text, e.g. the gap after
    // "c ".
    BlankRun blank_after(TextStyle style, Point at, std::string_view text, std::string_view needle,
                         int occurrence = 0);
    int ink_right(TextStyle style, Point at, std::string_view text);
    int ink_left(TextStyle style, Point at, std::string_view text);

  private:
    std::string directory_;
    FontLibrary fonts_;
};

}  // namespace zyr
