// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise's symbols, number fields and lines as the finished page draws them, measured with the small
// font's layout: each subscript, "o", degree circle and field box in the blank its line leaves for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/number_field.h"
#include "replay_log.h"
#include "support/text_metrics.h"
#include "text_ink.h"

namespace zyr {
namespace {

// All the page's running lines are measured in size 5. Size 3 is for the mass and temperature
// subscripts of the labels, size 4 for the subscripts of the formula.
constexpr TextStyle small_3{SMALL_FONT, HORIZ_DIR, 3};
constexpr TextStyle small_4{SMALL_FONT, HORIZ_DIR, 4};
constexpr TextStyle small_5{SMALL_FONT, HORIZ_DIR, 5};

// The runs of blanks in these lines are the gaps that the symbols and fields are drawn into later.
// The strings have to match the drawn text character for character, because page_drew looks for
// them in the log and blank_after measures the gaps from them.
constexpr const char* statement_1 = "  Do kalorymetru zawierajacego m1 kg wody o temp. t   C wrzucono m2 kg ";
constexpr const char* statement_2 = "miedzi o temp. 100  C.  Jaka temperatura ustali sie w kalorymetrze ? . ";
constexpr const char* copper_mass = "masa miedzi m  =      kg ";
constexpr const char* copper_temp = "temperatura poczatkowa miedzi t  =       C ";
constexpr const char* water_mass = "masa wody m  =      kg ";
constexpr const char* water_temp = "temp. poczatkowa wody w kalorymetrze t  =       C ";
constexpr const char* final_temp = "temp. koncowa wody w kalorymetrze t  =   ?   C";
constexpr const char* heat_water = "przyjeto cieplo wl. wody c = 4186 J/kg  C";
constexpr const char* heat_copper = "przyjeto cieplo wl. miedzi c = 385 J/kg  C";
// Letters repeat here, so a needle may need an occurrence number: "- t" number 0 is the one closed
// at once by ")", and number 1, near the end, has the blank that takes the subscript 2.
constexpr const char* formula = "c m (t - t) = c m (t - t ) ";

enum class Mark {
    text,    // `symbol` drawn in `symbol_style` at `at`
    circle,  // circle of `radius` centred at `at`
    cells,   // five text cells of a number field from pixel column at.x
};

// A mark set into the blank after the occurrence-th (from 0) needle of a SMALL_FONT size 5 line.
struct SymbolGap {
    const char* what;
    Point line_at;
    const char* line;
    const char* needle;
    // Counts matches of the needle from 0, so "c" with 1 in the formula means the c after the
    // equals sign.
    int occurrence;
    Mark mark;
    Point at;
    // Style and symbol matter for Mark::text alone, and radius for Mark::circle alone; the other
    // kinds leave them at their defaults.
    TextStyle symbol_style = small_5;
    const char* symbol = "";
    int radius = 0;
    // Applies to the line as well as to its mark, so both have to be drawn in the same colour for
    // an entry to pass.
    int colour = LIGHTMAGENTA;
};

// Turns a text cell counted from 1 into its top left pixel, with cells 8 wide and 16 high: column
// 70, row 13 gives 8 * 69 = 552 and 16 * 12 = 192.
constexpr Point field_cells(int column, int row) {
    return {8 * (column - 1), 16 * (row - 1)};
}
// Only the start of the field is taken from its definition; its width is the fixed five cells in
// mark_columns.
constexpr Point cells_of(const number_field& f) {
    return field_cells(f.first_column, f.row);
}

// clang-format off
const SymbolGap symbol_gaps[] = {
    {"statement: subscript o of t0", {30, 40}, statement_1, "temp. t", 0, Mark::text, {425, 42}, small_5, "o", 0, YELLOW},
    {"statement: degree o before C", {30, 40}, statement_1, "temp. t", 0, Mark::text, {441, 35}, small_5, "o", 0, YELLOW},
    {"statement: degree o of 100 C", {20, 55}, statement_2, "100", 0, Mark::text, {164, 50}, small_5, "o", 0, YELLOW},
    {"label: subscript of copper mass m1", {420, 160}, copper_mass, "miedzi m", 0, Mark::text, {522, 166}, small_3, " 1 "},
    {"label: subscript of copper temperature t1", {283, 195}, copper_temp, "miedzi t", 0, Mark::text, {522, 201}, small_3, " 1 "},
    {"label: subscript of water mass m2", {432, 228}, water_mass, "wody m", 0, Mark::text, {522, 234}, small_3, " 2 "},
    {"label: subscript of water temperature t2", {229, 260}, water_temp, "kalorymetrze t", 0, Mark::text, {522, 266}, small_3, " 2 "},
    {"label: copper mass field", {420, 160}, copper_mass, "=", 0, Mark::cells, cells_of(copper_mass_field)},
    {"label: copper temperature field", {283, 195}, copper_temp, "=", 0, Mark::cells, field_cells(70, 13)},
    {"label: water mass field", {432, 228}, water_mass, "=", 0, Mark::cells, cells_of(water_mass_field)},
    {"label: water temperature field", {229, 260}, water_temp, "=", 0, Mark::cells, cells_of(water_temp_field)},
    {"label: degree sign of the copper temperature", {283, 195}, copper_temp, "=", 0, Mark::circle, {598, 195}, small_5, "", 2},
    {"label: degree sign of the water temperature", {229, 260}, water_temp, "=", 0, Mark::circle, {598, 260}, small_5, "", 2},
    {"label: degree sign of the final temperature", {252, 292}, final_temp, "?", 0, Mark::circle, {598, 292}, small_5, "", 2},
    {"specific heats: subscript of c2 of water", {280, 315}, heat_water, "wody c", 0, Mark::text, {468, 320}, small_5, "2", 0, YELLOW},
    {"specific heats: subscript of c1 of copper", {280, 335}, heat_copper, "miedzi c", 0, Mark::text, {480, 340}, small_5, "1", 0, YELLOW},
    {"specific heats: degree sign of J/kg C for water", {280, 315}, heat_water, "kg", 0, Mark::circle, {583, 317}, small_5, "", 2, YELLOW},
    {"specific heats: degree sign of J/kg C for copper", {280, 335}, heat_copper, "kg", 0, Mark::circle, {587, 337}, small_5, "", 2, YELLOW},
    {"formula: c1", {280, 75}, formula, "c", 0, Mark::text, {288, 81}, small_4, "1", 0, YELLOW},
    {"formula: m1", {280, 75}, formula, "m", 0, Mark::text, {306, 81}, small_4, "1", 0, YELLOW},
    {"formula: t1", {280, 75}, formula, "(t", 0, Mark::text, {326, 81}, small_4, "1", 0, YELLOW},
    {"formula: c2", {280, 75}, formula, "c", 1, Mark::text, {401, 81}, small_4, "2", 0, YELLOW},
    {"formula: m2", {280, 75}, formula, "m", 1, Mark::text, {421, 81}, small_4, "2", 0, YELLOW},
    {"formula: t2", {280, 75}, formula, "- t", 1, Mark::text, {474, 81}, small_4, "2", 0, YELLOW},
};
// clang-format on

const testing::Replay& finished_page() {
    // The replay runs once, on the first call, and every test here reads that same result, so none
    // of them may depend on changing it. The shot is taken before the Esc keys leave the page.
    static const testing::Replay run = testing::replay(
        "F8 F2 Enter \"1\" Enter \"20\" Enter \"1\" Enter Enter Enter \"25\" Enter Enter shot:finished "
        "Esc Esc Esc");
    return run;
}

// Position, style, colour and text all go into the log line searched for, so a change to one of
// them makes this false. It tells that the text was drawn at some time in the run, not that it is
// still visible.
bool page_drew(TextStyle style, Point at, int colour, std::string_view text) {
    const std::string line = testing::text_line(at, style, colour, text);
    return testing::find_line(finished_page().log_events, line) >= 0;
}

struct Columns {
    int left, right;
};

// Gives the first and last pixel column a mark occupies, both inclusive. A circle at x 598 with
// radius 2 takes 596..600, and a field starting at 552 takes 552..591.
Columns mark_columns(const SymbolGap& g) {
    switch (g.mark) {
        case Mark::circle:
            return {g.at.x - g.radius, g.at.x + g.radius};
        case Mark::cells:
            return {g.at.x, g.at.x + 5 * 8 - 1};
        default:
            // Text is measured by its ink and not from its origin, so the blanks around the digit
            // in " 1 " don't count as part of the subscript.
            return {testing::font_metrics().ink_left(g.symbol_style, g.at, g.symbol),
                    testing::font_metrics().ink_right(g.symbol_style, g.at, g.symbol)};
    }
}

TEST(CalorimeterExerciseLayout, SymbolsAndFieldsSitInTheGapsOfTheirLines) {
    // Stops the test before anything is measured if the metrics hold a face of another style,
    // since the gaps computed from it would say nothing about this font.
    ASSERT_EQ(testing::font_metrics().face(small_5).style, small_5)
        << "font file missing from " << ZYR_TEST_DRIVER_DIRECTORY;
    const Framebuffer& shot = finished_page().shot("finished");
    for (const SymbolGap& g : symbol_gaps) {
        SCOPED_TRACE(g.what);
        EXPECT_TRUE(page_drew(small_5, g.line_at, g.colour, g.line)) << "line not drawn: " << g.line;
        if (g.mark == Mark::text) {
            EXPECT_TRUE(page_drew(g.symbol_style, g.at, g.colour, g.symbol)) << "symbol not drawn";
        } else if (g.mark == Mark::circle) {
            // One pixel stands for the whole circle: for the centre 598,195 and radius 2 it is
            // 598,193. Entries of kind cells have no drawing check and are tested by their columns
            // alone.
            EXPECT_EQ(shot.at({g.at.x, g.at.y - g.radius}), g.colour) << "top of the circle";
        }
        const Columns c = mark_columns(g);
        // Several marks may share one blank. After the "=" of the copper temperature both the
        // field, 552..591, and the degree circle, 596..600, have to fit before the "C".
        const BlankRun gap =
            testing::font_metrics().blank_after(small_5, g.line_at, g.line, g.needle, g.occurrence);
        EXPECT_TRUE(gap.holds(c.left, c.right))
            << "columns " << c.left << ".." << c.right << ", blank after \"" << g.needle << "\" in \""
            << g.line << "\" is " << gap.first << ".." << gap.last;
    }
}

// The result box (outline 550..590) covers the "?" of the last label and nothing else, and holds 100.0.
TEST(CalorimeterExerciseLayout, ResultBoxCoversOnlyTheQuestionMark) {
    // The columns strictly between the outlines at 550 and 590, so ink that touches an outline
    // fails.
    const BlankRun inside{551, 589};
    const BlankRun after_equals = testing::font_metrics().blank_after(small_5, {252, 292}, final_temp, "=");
    const BlankRun after_question = testing::font_metrics().blank_after(small_5, {252, 292}, final_temp, "?");
    // The blank after "=" must have begun by the left outline and the blank after "?" must last to
    // the right one; together they keep the box off both neighbours.
    EXPECT_LE(after_equals.first, 550) << "\"=\" ends at " << after_equals.first - 1;
    EXPECT_GE(after_question.last, 590) << "\"C\" starts at " << after_question.last + 1;
    // The spans are indexed by character position, so the label must contain a "?" for this lookup
    // to be valid.
    const CharSpan question = testing::font_metrics().spans(
        small_5, {252, 292}, final_temp)[std::string_view(final_temp).find('?')];
    EXPECT_TRUE(inside.holds(question.ink_left, question.ink_right))
        << "\"?\" ink " << question.ink_left << ".." << question.ink_right;
    const int left = testing::font_metrics().ink_left(small_5, {552, 291}, "100.0");
    const int right = testing::font_metrics().ink_right(small_5, {552, 291}, "100.0");
    EXPECT_TRUE(inside.holds(left, right)) << "100.0 ink " << left << ".." << right;
}

// Picks by font only, whatever the size, and from the log of the whole run rather than from the
// final picture.
std::vector<testing::DrawnText> small_texts_drawn() {
    std::vector<testing::DrawnText> small;
    for (const testing::DrawnText& t : testing::texts(finished_page().log_events))
        if (t.style.font == SMALL_FONT) small.push_back(t);
    return small;
}

// Every small-font text of the page, labels, symbols and typed values alike, ends inside the lesson frame.
TEST(CalorimeterExerciseLayout, EveryTextEndsInsideTheFrame) {
    const std::vector<testing::DrawnText> texts = small_texts_drawn();
    // Without a minimum, a log with no small texts would pass the loop below without checking
    // anything.
    ASSERT_GT(texts.size(), std::size(symbol_gaps)) << "no small texts in the log";
    for (const testing::DrawnText& t : texts) {
        const int right = testing::font_metrics().ink_right(t.style, t.at, t.text);
        EXPECT_LE(right, 626) << "size " << t.style.size << " at " << t.at.x << "," << t.at.y << " \""
                              << t.text << "\" ink ends at " << right;
    }
}

// Texts that continue a row, and the answer field beside its prompt, start right of what stands before them.
TEST(CalorimeterExerciseLayout, RowsContinueRightOfTheirFirstText) {
    struct Row {
        Point first_at;
        const char* first;
        int next_left;  // first column of what follows in the row
    };
    // The left edge is taken from the ink because some continuing texts begin with blanks: "
    // wyrownania temperatur," is placed at 423 but its first letter stands further right.
    const int formula_left = testing::font_metrics().ink_left(small_5, {280, 75}, formula);
    const int wyrownania_left =
        testing::font_metrics().ink_left(small_5, {423, 95}, "  wyrownania temperatur,");
    const int wnioski_left = testing::font_metrics().ink_left(small_5, {440, 130}, "  odpowiednie wnioski.");
    // These texts and positions are only measured, not looked up in the log, so they need to be
    // kept in step with the page by hand. The answer field counts from the edge of its first cell,
    // not from the ink typed into it.
    const Row rows[] = {
        {{30, 75}, "Do obliczen zastosowano wzor: ", formula_left},
        {{15, 95}, " Oblicz temp., ktora ustali sie w kalorymetrze w wyniku", wyrownania_left},
        {{15, 110}, " Wpisz wynik w stopniach Celsjusza ", cells_of(answer_field).x},
        {{15, 130}, "  Porownaj swoj wynik z wynikiem z komputera i wyciagnij  ", wnioski_left},
    };
    for (const Row& r : rows) {
        const int right = testing::font_metrics().ink_right(small_5, r.first_at, r.first);
        // The comparison is strict: the ink may end in the column just before the next text but
        // may not share its first column.
        EXPECT_LT(right, r.next_left) << "\"" << r.first << "\" ink ends at " << right;
    }
}

}  // namespace
}  // namespace zyr
