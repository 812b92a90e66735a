// The calorimeter exercise's symbols and number fields at their literal points, checked against the small
// font's layout: each subscript, raised "o", degree circle and field box inside the blank its line leaves.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "platform/text_metrics.h"

namespace zyr {
namespace {

// Checks by measurement that marks drawn separately over a line of small-font text do not run into
// its letters. Each row of the table names a line, a piece of text in it and a mark; mark_columns
// works out the mark's pixel columns, TextMetrics finds the blank run after that piece of text,
// and the run must hold both ends of the mark. Only columns are compared, so a mark moved up or
// down is not noticed. The last test does the same for the box that receives the result.
constexpr TextStyle small(int size) {
    return {SMALL_FONT, HORIZ_DIR, size};
}

// The runs of spaces in these strings are the blanks being measured. Adding or removing one shifts
// all that follows on the line, and the marks are at fixed points that do not follow.
constexpr const char* statement_1 = "  Do kalorymetru zawierajacego m1 kg wody o temp. t   C wrzucono m2 kg ";
constexpr const char* statement_2 = "miedzi o temp. 100  C.  Jaka temperatura ustali sie w kalorymetrze ? . ";
constexpr const char* copper_temp = "temperatura poczatkowa miedzi t  =       C ";
constexpr const char* copper_mass = "masa miedzi m  =      kg ";
constexpr const char* water_mass = "masa wody m  =      kg ";
constexpr const char* water_temp = "temp. poczatkowa wody w kalorymetrze t  =       C ";
constexpr const char* final_temp = "temp. koncowa wody w kalorymetrze t  =   ?   C";
constexpr const char* formula = "c m (t - t) = c m (t - t ) ";

enum class Mark {
    text,    // `text` drawn in `mark_style` at `at`
    circle,  // circle of `radius` centred at `at`
    cells,   // the text cells of a number field, pixel columns at.x..at.x + 39
};

struct Placement {
    const char* what;
    // Where the line is drawn; the blank's columns depend on it, so it has to agree with the place
    // the mark was chosen for.
    Point line_at;
    const char* line;  // SMALL_FONT size 5
    // The blank run that must hold the mark is the one following this text.
    const char* needle;
    // Which match of needle is meant, counted from 0: "c" occurs twice in the formula and its row
    // takes the first.
    int occurrence;
    Mark mark;
    Point at;
    // Matters only to Mark::text, as does text; circle and cells get their width from numbers
    // alone. Both come before radius, so a circle row has to spell them out to reach it.
    TextStyle mark_style = small(5);
    const char* text = "";
    int radius = 0;
};

// clang-format off
const Placement placements[] = {
    {"statement: subscript o of t0", {30, 40}, statement_1, "temp. t", 0, Mark::text, {425, 42}, small(5), "o"},
    {"statement: degree o before C", {30, 40}, statement_1, "temp. t", 0, Mark::text, {441, 35}, small(5), "o"},
    {"statement: degree o of 100 C", {20, 55}, statement_2, "100", 0, Mark::text, {164, 50}, small(5), "o"},
    {"label: subscript of copper mass m1", {420, 160}, copper_mass, "miedzi m", 0, Mark::text, {522, 166}, small(3), " 1 "},
    {"label: subscript of copper temperature t1", {283, 195}, copper_temp, "miedzi t", 0, Mark::text, {522, 201}, small(3), " 1 "},
    {"label: subscript of water mass m2", {432, 228}, water_mass, "wody m", 0, Mark::text, {522, 234}, small(3), " 2 "},
    {"label: subscript of water temperature t2", {229, 260}, water_temp, "kalorymetrze t", 0, Mark::text, {522, 266}, small(3), " 2 "},
    {"label: copper temperature field", {283, 195}, copper_temp, "=", 0, Mark::cells, {552, 192}},
    {"label: water temperature field", {229, 260}, water_temp, "=", 0, Mark::cells, {552, 256}},
    {"label: degree sign of the copper temperature", {283, 195}, copper_temp, "=", 0, Mark::circle, {598, 195}, small(5), "", 2},
    {"label: degree sign of the water temperature", {229, 260}, water_temp, "=", 0, Mark::circle, {598, 260}, small(5), "", 2},
    {"label: degree sign of the final temperature", {252, 292}, final_temp, "?", 0, Mark::circle, {598, 292}, small(5), "", 2},
    {"formula: subscript of c1", {280, 75}, formula, "c", 0, Mark::text, {288, 81}, small(4), "1"},
};
// clang-format on

void PrintTo(const Placement& p, std::ostream* os) {
    *os << p.what;
}

TextMetrics& metrics() {
    // Built at the first call and then shared by the tests in this file.
    static TextMetrics m{ZYR_TEST_DRIVER_DIRECTORY};
    return m;
}

// Both ends belong to the mark, which is why widths are turned into a right edge with - 1.
struct Columns {
    int left, right;
};

Columns mark_columns(const Placement& p) {
    switch (p.mark) {
        case Mark::circle:
            // A circle of radius 2 centred at 598 covers columns 596..600.
            return {p.at.x - p.radius, p.at.x + p.radius};
        case Mark::cells:
            // Five text cells of 8 pixels: a field starting at 552 ends at 552 + 40 - 1 = 591.
            return {p.at.x, p.at.x + 5 * 8 - 1};
        default:
            return {metrics().ink_left(p.mark_style, p.at, p.text),
                    metrics().ink_right(p.mark_style, p.at, p.text)};
    }
}

class ExercisePlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(ExercisePlacement, SitsInTheBlankItsLineLeaves) {
    const Placement& p = GetParam();
    // Compares the style of the face obtained with the one asked for and stops on a mismatch,
    // since columns measured in another font would say nothing about this layout.
    ASSERT_EQ(metrics().face(small(5)).style, small(5))
        << "font file missing from " << ZYR_TEST_DRIVER_DIRECTORY;
    const Columns c = mark_columns(p);
    const BlankRun blank = metrics().blank_after(small(5), p.line_at, p.line, p.needle, p.occurrence);
    EXPECT_TRUE(blank.holds(c.left, c.right))
        << p.what << ": columns " << c.left << ".." << c.right << ", blank after \"" << p.needle << "\" in \""
        << p.line << "\" is " << blank.first << ".." << blank.last;
}

// Turns each row of placements into a test of its own, so a new mark needs only a new row.
INSTANTIATE_TEST_SUITE_P(Calorimeter, ExercisePlacement, ::testing::ValuesIn(placements));

// The result box (550..590) covers the "?" of the last label and nothing else, and holds the widest result.
TEST(ExerciseLayout, ResultBoxCoversOnlyTheQuestionMark) {
    const BlankRun before = metrics().blank_after(small(5), {252, 292}, final_temp, "=");
    const BlankRun after = metrics().blank_after(small(5), {252, 292}, final_temp, "?");
    // Spans are indexed by character position in the line, so the index of "?" in the string picks
    // its span.
    const CharSpan question =
        metrics().spans(small(5), {252, 292}, final_temp)[std::string_view(final_temp).find('?')];
    // One pixel in from each side of the box, so ink that passes does not touch the border columns
    // 550 and 590.
    const BlankRun inside{551, 589};
    // The blank after "=" must have begun by the box's left edge; otherwise the box would cut into
    // the sign.
    EXPECT_LE(before.first, 550) << "\"=\" ends at " << before.first - 1;
    // The blank after "?" must last through column 590, so "C" starts at 591 or later.
    EXPECT_GE(after.last, 590) << "\"C\" starts at " << after.last + 1;
    EXPECT_TRUE(inside.holds(question.ink_left, question.ink_right))
        << "\"?\" ink " << question.ink_left << ".." << question.ink_right;
    // Measured where the result is drawn, two pixels right of the box's left edge.
    const int left = metrics().ink_left(small(5), {552, 291}, "100.0");
    const int right = metrics().ink_right(small(5), {552, 291}, "100.0");
    EXPECT_TRUE(inside.holds(left, right)) << "100.0 ink " << left << ".." << right;
}

}  // namespace
}  // namespace zyr
