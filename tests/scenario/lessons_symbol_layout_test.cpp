// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The symbols the lesson pages draw into their texts' gaps, as the pages draw them: each circle, delta and
// raised "o" found in the page's drawing, inside the blank its line leaves, at the height its role asks for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "lessons_support.h"
#include "lessons_symbol_gaps.h"
#include "support/text_metrics.h"
#include "text_ink.h"

namespace zyr::lessons_test {

void PrintTo(const SymbolGap& g, std::ostream* os) {
    *os << g.what;
}

namespace {

// The symbols of a role the page drew, as the boxes they cover.
std::vector<Ink> drawn_symbols(const Events& page, Mark mark, TextStyle line_style) {
    std::vector<Ink> boxes;
    if (mark == Mark::raised_o) {
        for (const DrawnText& t : texts(page))
            if (t.text == "o" && t.style == line_style)
                boxes.push_back(ink_of(font_metrics().spans(t.style, t.at, "o")));
        return boxes;
    }
    if (mark == Mark::delta) {
        // A delta is a base line 8 wide and the two sides drawn after it.
        const std::vector<Drawn> lines = draws(page, "line");
        for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
            const std::vector<int>& base = lines[i].numbers;
            if (base[1] != base[3] || std::abs(base[2] - base[0]) != 8) continue;
            Ink box{base[0], base[0], base[1], base[1]};
            for (std::size_t k = i; k <= i + 2; ++k) {
                const std::vector<int>& n = lines[k].numbers;
                box = {std::min({box.left, n[0], n[2]}), std::max({box.right, n[0], n[2]}),
                       std::min({box.top, n[1], n[3]}), std::max({box.bottom, n[1], n[3]})};
            }
            boxes.push_back(box);
        }
        return boxes;
    }
    for (const Drawn& c : draws(page, "circle")) {
        const int x = c.numbers[0], y = c.numbers[1], r = c.numbers[2];
        if ((mark == Mark::dot) == (r == 1)) boxes.push_back({x - r, x + r, y - r, y + r});
    }
    return boxes;
}

// The capitals' rows of the line's style at its point: the top of "H" and the baseline it stands on.
struct CapRows {
    int top, baseline;
    double middle() const { return (top + baseline) / 2.0; }
};

struct Found {
    DrawnText line;
    Ink symbol;
};

// The gap's line as the page drew it, and the symbol of the gap's role nearest to its blank within the line's
// rows.
std::optional<Found> find_in_drawing(const SymbolGap& g) {
    const Events page = visit(all_pages().log_events, g.screen);
    std::optional<DrawnText> line;
    for (const DrawnText& t : texts(page))
        if (t.text == g.line) line = t;
    if (!line) {
        ADD_FAILURE() << g.what << ": " << g.screen << " never drew \"" << g.line << "\"";
        return std::nullopt;
    }
    const Ink caps = ink_of(font_metrics().spans(line->style, line->at, "H"));
    const BlankRun blank = font_metrics().blank_after(line->style, line->at, g.line, g.needle, g.occurrence);
    const int blank_centre = (blank.first + blank.last) / 2;
    std::optional<Ink> nearest;
    for (const Ink& b : drawn_symbols(page, g.mark, line->style)) {
        if (b.bottom < caps.top - 12 || b.top > caps.bottom + 12) continue;
        if (!nearest || std::abs(b.centre_x() - blank_centre) < std::abs(nearest->centre_x() - blank_centre))
            nearest = b;
    }
    if (!nearest) {
        ADD_FAILURE() << g.what << ": no symbol of its kind drawn in the rows of \"" << g.line << "\"";
        return std::nullopt;
    }
    return Found{*line, *nearest};
}

class LessonSymbols : public ::testing::TestWithParam<SymbolGap> {};

TEST_P(LessonSymbols, SitsInTheBlankItsLineLeaves) {
    const SymbolGap& g = GetParam();
    const std::optional<Found> found = find_in_drawing(g);
    if (!found) return;
    ASSERT_EQ(found->line.style, font_metrics().face(found->line.style).style)
        << "font file missing from " << ZYR_TEST_DRIVER_DIRECTORY;
    const Ink& s = found->symbol;
    const BlankRun blank =
        font_metrics().blank_after(found->line.style, found->line.at, g.line, g.needle, g.occurrence);
    EXPECT_TRUE(blank.holds(s.left, s.right))
        << g.what << ": symbol columns " << s.left << ".." << s.right << ", blank after \"" << g.needle
        << "\" in \"" << g.line << "\" is " << blank.first << ".." << blank.last;
}

TEST_P(LessonSymbols, StandsAtTheHeightOfItsRole) {
    const SymbolGap& g = GetParam();
    const std::optional<Found> found = find_in_drawing(g);
    if (!found) return;
    const Ink& s = found->symbol;
    const Ink h = ink_of(font_metrics().spans(found->line.style, found->line.at, "H"));
    const CapRows caps{h.top, h.bottom};
    const double centre = s.centre_y();
    SCOPED_TRACE(std::string(g.what) + ": symbol rows " + std::to_string(s.top) + ".." +
                 std::to_string(s.bottom) + ", capitals " + std::to_string(caps.top) + ".." +
                 std::to_string(caps.baseline));
    switch (g.mark) {
        case Mark::degree:
        case Mark::raised_o:
            EXPECT_LT(centre, caps.middle()) << "a degree sign stands in the upper half";
            EXPECT_GE(s.bottom, caps.top) << "and touches the capitals' rows";
            break;
        case Mark::subscript:
            EXPECT_GT(centre, caps.middle()) << "a subscript sits in the lower half";
            EXPECT_LE(s.top, caps.baseline) << "and reaches up past the baseline";
            break;
        case Mark::dot:
            EXPECT_GT(centre, caps.top) << "a multiplication dot stays below the capitals' top";
            EXPECT_LT(centre, caps.baseline) << "and above the baseline";
            break;
        case Mark::delta:
            EXPECT_LE(std::abs(s.bottom - caps.baseline), 2) << "a delta stands on the baseline";
            EXPECT_GE(s.top, caps.top - 2) << "about as high as a capital";
            EXPECT_LT(s.top, caps.middle());
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, LessonSymbols, ::testing::ValuesIn(symbol_gaps));

}  // namespace
}  // namespace zyr::lessons_test
