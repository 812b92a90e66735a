// The symbols the lesson pages draw into their texts' gaps, checked against the stroked fonts' layout:
// each circle, delta and raised "o" inside the blank its line leaves, at the height its role asks for.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "../scenario/lessons_symbol_gaps.h"
#include "platform/text_metrics.h"

namespace zyr::lessons_test {

void PrintTo(const SymbolGap& g, std::ostream* os) {
    *os << g.what;
}

namespace {

struct Box {
    int left, right, top, bottom;
};

TextMetrics& metrics() {
    static TextMetrics m{ZYR_TEST_DRIVER_DIRECTORY};
    return m;
}

Box ink_box(const std::vector<CharSpan>& spans) {
    Box box{1 << 30, -(1 << 30), 1 << 30, -(1 << 30)};
    for (const CharSpan& c : spans) {
        if (!c.inked()) continue;
        box = {std::min(box.left, c.ink_left), std::max(box.right, c.ink_right), std::min(box.top, c.ink_top),
               std::max(box.bottom, c.ink_bottom)};
    }
    return box;
}

Box symbol_box(const SymbolGap& g) {
    const Point p = g.where;
    switch (g.mark) {
        case Mark::delta:
            return {p.x, p.x + 8, p.y - 10, p.y};
        case Mark::raised_o:
            return ink_box(metrics().spans(g.style, p, "o"));
        default:
            return {p.x - g.radius, p.x + g.radius, p.y - g.radius, p.y + g.radius};
    }
}

// The capitals' rows of the line's style at its point: the top of "H" and the baseline it stands on.
struct CapRows {
    int top, baseline;
    double middle() const { return (top + baseline) / 2.0; }
};

CapRows cap_rows(const SymbolGap& g) {
    const Box h = ink_box(metrics().spans(g.style, g.at, "H"));
    return {h.top, h.bottom};
}

class LessonSymbols : public ::testing::TestWithParam<SymbolGap> {};

TEST_P(LessonSymbols, SitsInTheBlankItsLineLeaves) {
    const SymbolGap& g = GetParam();
    ASSERT_EQ(g.style, metrics().face(g.style).style)
        << "font file missing from " << ZYR_TEST_DRIVER_DIRECTORY;
    const Box s = symbol_box(g);
    const BlankRun blank = metrics().blank_after(g.style, g.at, g.line, g.needle, g.occurrence);
    EXPECT_TRUE(blank.holds(s.left, s.right))
        << g.what << ": symbol columns " << s.left << ".." << s.right << ", blank after \"" << g.needle
        << "\" in \"" << g.line << "\" is " << blank.first << ".." << blank.last;
}

TEST_P(LessonSymbols, StandsAtTheHeightOfItsRole) {
    const SymbolGap& g = GetParam();
    const Box s = symbol_box(g);
    const CapRows caps = cap_rows(g);
    const double centre = (s.top + s.bottom) / 2.0;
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

// A text drawn into another text's blank in the same row must not touch the ink on either side.
TEST(LessonLayout, MassLine4FillsTheGapOfLine3) {
    const std::string_view line_3 = "   Masa ciala                                      nie za- ";
    const std::string_view line_4 = "w przeciwienstwie do ciezaru ciala,";
    const BlankRun blank = metrics().blank_after(triplex_1, {30, 115}, line_3, "ciala");
    const Box ink = ink_box(metrics().spans(triplex_1, {160, 115}, line_4));
    EXPECT_TRUE(blank.holds(ink.left, ink.right))
        << "line 4 ink " << ink.left << ".." << ink.right << ", blank of line 3 " << blank.first << ".."
        << blank.last;
}

}  // namespace
}  // namespace zyr::lessons_test
