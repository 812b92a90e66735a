// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/text_metrics.h"

#include <algorithm>

namespace zyr {

// Turns a text's layout into inclusive screen-pixel spans, one per byte, and finds ink limits and
// blanks from them. char_spans shifts what lay_out gives by the text's position and folds each
// stroke into the span of its character. The TextMetrics queries resolve the style to a face,
// build fresh spans and scan them; only fonts_ carries over between calls.
std::vector<CharSpan> char_spans(const TextFace& face, Point at, std::string_view text) {
    LaidOutText laid = lay_out(face, text);
    std::vector<CharSpan> spans(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        spans[i].ch = text[i];
        spans[i].pen_start = at.x + laid.pen[i];
        spans[i].pen_end = at.x + laid.pen[i + 1];
    }
    for (const auto& st : laid.strokes) {
        CharSpan& c = spans[st.index];
        int left = at.x + std::min(st.a.x, st.b.x), right = at.x + std::max(st.a.x, st.b.x);
        int top = at.y + std::min(st.a.y, st.b.y), bottom = at.y + std::max(st.a.y, st.b.y);
        // The first stroke replaces the default box: merged with its ink_left of 0, ink at 50..60
        // would become 0..60.
        if (!c.inked()) {
            c.ink_left = left, c.ink_right = right, c.ink_top = top, c.ink_bottom = bottom;
        } else {
            c.ink_left = std::min(c.ink_left, left), c.ink_right = std::max(c.ink_right, right);
            c.ink_top = std::min(c.ink_top, top), c.ink_bottom = std::max(c.ink_bottom, bottom);
        }
    }
    return spans;
}

// With ink at 10..17 and 30..37 and a space between, index 0 or 1 gives 18..29.
BlankRun blank_after(const std::vector<CharSpan>& spans, std::size_t index) {
    BlankRun run{-(1 << 30), 1 << 30};  // unbounded on a side with no ink
    for (std::size_t i = 0; i <= index && i < spans.size(); ++i)
        if (spans[i].inked()) run.first = spans[i].ink_right + 1;
    for (std::size_t i = index + 1; i < spans.size(); ++i) {
        if (spans[i].inked()) {
            run.last = spans[i].ink_left - 1;
            break;
        }
    }
    return run;
}

TextFace TextMetrics::face(TextStyle style) {
    if (style.font == DEFAULT_FONT) return {nullptr, style};
    const StrokeFont* font = fonts_.get(style.font, directory_);
    // The fallback keeps the direction but drops the requested size.
    if (font == nullptr) return {nullptr, {DEFAULT_FONT, style.direction, 1}};
    return {font, style};
}

BlankRun TextMetrics::blank_after(TextStyle style, Point at, std::string_view text, std::string_view needle,
                                  int occurrence) {
    std::size_t pos = std::string_view::npos;
    for (int n = 0; n <= occurrence; ++n) {
        // Searching on from pos + 1 counts overlapping matches: "aa" occurs in "aaa" at 0 and 1.
        pos = text.find(needle, pos == std::string_view::npos ? 0 : pos + 1);
        if (pos == std::string_view::npos) return {0, -1};
    }
    // Starts at the needle's last character; zyr:: is needed because the member hides the free
    // function.
    return zyr::blank_after(spans(style, at, text), pos + needle.size() - 1);
}

int TextMetrics::ink_right(TextStyle style, Point at, std::string_view text) {
    // Without ink the result is the column just before the text.
    int right = at.x - 1;
    for (const CharSpan& c : spans(style, at, text))
        if (c.inked()) right = std::max(right, c.ink_right);
    return right;
}

int TextMetrics::ink_left(TextStyle style, Point at, std::string_view text) {
    // Without ink this huge value is returned, so check for ink before doing arithmetic on it.
    int left = 1 << 30;
    for (const CharSpan& c : spans(style, at, text))
        if (c.inked()) left = std::min(left, c.ink_left);
    return left;
}

}  // namespace zyr
