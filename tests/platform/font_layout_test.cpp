// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The scale table's calibration: texts the screens set at fixed points, with what must hold around them.
// Each row names a screen and a text; a page adding a symbol into a text's gap adds a row of the same kind.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/text_metrics.h"

namespace zyr {
namespace {

// Checks that texts drawn at fixed points keep their ink where the rest of a screen needs it. Each
// table row becomes one run of the parameterised test, which measures the text with the shared
// TextMetrics and applies the row's Rule to its leftmost and rightmost ink or to a blank inside
// it. The plain tests below measure words set into caption gaps, neighbouring letters and line
// spacing, each with a TextMetrics of its own. Nothing is drawn on a platform here: all numbers
// come from TextMetrics and the font files in the driver directory.
constexpr TextStyle triplex(int size) {
    return {TRIPLEX_FONT, HORIZ_DIR, size};
}
constexpr TextStyle small(int size) {
    return {SMALL_FONT, HORIZ_DIR, size};
}
constexpr TextStyle sans(int size) {
    return {SANS_SERIF_FONT, HORIZ_DIR, size};
}

// The rule decides what a and b mean. For centred, a is a tolerance in pixels, not a column, and
// only within and blank_holds read b.
enum class Rule {
    ends_before,  // all ink left of column a
    within,       // all ink strictly between columns a and b
    blank_holds,  // columns a..b lie in the blank after `needle` (the occurrence-th, from 0)
    centred,      // the ink's middle within a of the screen's middle, x 320
};

// Rows are filled by position, so the field order is part of the table. The defaults let a row
// stop after a when its rule needs no more.
struct LayoutCase {
    const char* where;
    TextStyle style;
    Point at;
    const char* text;
    Rule rule;
    int a;
    int b = 0;
    const char* needle = "";
    int occurrence = 0;
};

const LayoutCase layout_cases[] = {
    {"main menu title in the frame gap", triplex(1), {265, 60}, "* Menu *", Rule::within, 260, 352},
    {"calorimetry menu title in the frame gap", triplex(2), {265, 60}, " * Menu * ", Rule::within, 260, 385},
    {"end screen title in the frame gap", triplex(2), {265, 60}, " KONIEC ", Rule::within, 260, 358},
    {"Esc button caption in its face", triplex(1), {35, 420}, " < Esc - wyjscie > ", Rule::within, 25, 210},
    {"PgUp button caption in its face", triplex(1), {225, 420}, " < PgUp -        >", Rule::within, 225, 410},
    {"PgDn button caption in its face", triplex(1), {425, 420}, " < PgDn -        >", Rule::within, 425, 610},
    {"Enter button caption in its face",
     triplex(1),
     {225, 420},
     " <wcisnij - ENTER>",
     Rule::within,
     225,
     410},
    {"title screen key box caption", triplex(1), {477, 385}, "< ENTER >", Rule::within, 470, 580},
    {"heat line 10: dot between c and m",
     triplex(1),
     {20, 290},
     "Zaleznosc ta wyraza rownanie: Q = c m(t-t )  w [J-dzulach] ",
     Rule::blank_holds,
     359,
     361,
     "= c"},
    {"heat line 10: subscript of t0",
     triplex(1),
     {20, 290},
     "Zaleznosc ta wyraza rownanie: Q = c m(t-t )  w [J-dzulach] ",
     Rule::blank_holds,
     417,
     423,
     "t-t"},
    {"heat line 11: subscript of t0",
     triplex(1),
     {20, 315},
     "gdzie : t  - temp. poczatkowa  t - temp.koncowa",
     Rule::blank_holds,
     99,
     105,
     ": t"},
    {"specific heat numerator: delta before E",
     sans(1),
     {275, 128},
     "   E",
     Rule::blank_holds,
     286,
     294,
     " ",
     2},
    {"specific heat legend: delta before E",
     sans(1),
     {75, 210},
     " E - dostarczona energia",
     Rule::blank_holds,
     70,
     78,
     " "},
    {"mass formula: dot between m and g",
     triplex(1),
     {20, 245},
     "\t                  \tF = m  g\t",
     Rule::blank_holds,
     247,
     249,
     "m"},
    {"mass formula left of its legend",
     triplex(1),
     {20, 245},
     "\t                  \tF = m  g\t",
     Rule::ends_before,
     320},
    {"heat line 1 inside the lesson frame",
     sans(1),
     {30, 65},
     "   Cieplo i temperatura sa to dwa rozne pojecia, ktorych nie ",
     Rule::ends_before,
     627},
    {"main menu F5 line inside the panel",
     triplex(1),
     {100, 0},
     "F5 -  Cieplo topnienia i temp. topnienia",
     Rule::ends_before,
     570},
    {"title screen: ZYRKONADA centred", triplex(4), {150, 185}, "   ZYRKONADA         ", Rule::centred, 8},
    {"test title: T E S T centred", triplex(7), {150, 155}, "T  E  S  T       ", Rule::centred, 8},
    {"title screen: Program edukacyjny centred",
     triplex(3),
     {187, 80},
     " Program edukacyjny ",
     Rule::centred,
     8},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LayoutCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.where;
}

class FontLayout : public ::testing::TestWithParam<LayoutCase> {
  protected:
    // GoogleTest builds a new fixture object for each row; being static, this one TextMetrics
    // serves them all.
    static inline TextMetrics metrics{ZYR_TEST_DRIVER_DIRECTORY};
};

// Lists the inked letters with their columns for the failure message, in the form "m 230..241; ".
// Blanks are left out, as they have no ink columns to show.
std::string ink_of(const std::vector<CharSpan>& spans) {
    std::string out;
    for (const CharSpan& c : spans)
        if (c.inked())
            out += std::string(1, c.ch) + " " + std::to_string(c.ink_left) + ".." +
                   std::to_string(c.ink_right) + "; ";
    return out;
}

TEST_P(FontLayout, TextFitsItsPlace) {
    const LayoutCase& c = GetParam();
    // Stops the row when the face found is not the one asked for, since columns measured in
    // another font would say nothing about this layout.
    ASSERT_EQ(metrics.face(c.style).style, c.style) << "font file missing from " << ZYR_TEST_DRIVER_DIRECTORY;
    auto spans = metrics.spans(c.style, c.at, c.text);
    const int left = metrics.ink_left(c.style, c.at, c.text);
    const int right = metrics.ink_right(c.style, c.at, c.text);
    // The trace is attached to any failure in the switch below, so the checks there need not
    // repeat the text or its columns.
    SCOPED_TRACE(std::string(c.where) + ": \"" + c.text + "\" ink " + std::to_string(left) + ".." +
                 std::to_string(right) + "\n" + ink_of(spans));
    switch (c.rule) {
        case Rule::ends_before:
            // The bound itself is not allowed: with a at 320, ink ending at 319 passes and at 320
            // fails.
            EXPECT_LT(right, c.a);
            break;
        case Rule::within:
            // Both bounds are excluded. For the main menu title, 260 and 352 leave columns 261 to
            // 351 for the ink.
            EXPECT_GT(left, c.a);
            EXPECT_LT(right, c.b);
            break;
        // The braces are needed: without them the jump to the next case label would skip the
        // initialisation of gap, which C++ rejects.
        case Rule::blank_holds: {
            BlankRun gap = metrics.blank_after(c.style, c.at, c.text, c.needle, c.occurrence);
            EXPECT_TRUE(gap.holds(c.a, c.b)) << "blank after \"" << c.needle << "\" is " << gap.first << ".."
                                             << gap.last << ", needed " << c.a << ".." << c.b;
            break;
        }
        case Rule::centred:
            // left + right - 640 is twice the middle's distance from 320, so the tolerance is
            // doubled too and an odd sum loses no half pixel. With a = 8, ink 200..450 gives 10
            // and passes; ink 210..448 gives 18, a middle of 329, and fails.
            EXPECT_LE(std::abs(left + right - 640), 2 * c.a) << "middle " << (left + right) / 2.0;
            break;
    }
}

// Turns each row into a test named by its index, so inserting a row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Screens, FontLayout, ::testing::ValuesIn(layout_cases));

// The small words of the PgUp and PgDn buttons sit in the eight spaces of the caption.
struct WordInCaption {
    const char* caption;
    // Only the x positions vary; the test sets captions at y 420 and words at y 419.
    int caption_x;
    const char* word;
    int word_x;
};

TEST(FontLayout, ButtonWordsFillTheCaptionSpaces) {
    // A plain TEST does not derive from the FontLayout fixture despite the shared name, so it
    // needs its own metrics.
    TextMetrics metrics{ZYR_TEST_DRIVER_DIRECTORY};
    const WordInCaption cases[] = {
        {" < PgUp -        >", 225, "strona", 328},
        {" < PgUp -        >", 225, "nastepna", 328},
        {" < PgDn -        >", 425, "strona", 538},
        {" < PgDn -        >", 425, "wstecz", 538},
    };
    for (const auto& c : cases) {
        // The first "-" is the one after the key's name, so the blank measured is the run of
        // spaces before ">".
        BlankRun gap = metrics.blank_after(triplex(1), {c.caption_x, 420}, c.caption, "-");
        int left = metrics.ink_left(small(5), {c.word_x, 419}, c.word);
        int right = metrics.ink_right(small(5), {c.word_x, 419}, c.word);
        EXPECT_TRUE(gap.holds(left, right)) << c.word << " ink " << left << ".." << right << " in \""
                                            << c.caption << "\" blank " << gap.first << ".." << gap.last;
    }
}

// Neighbouring letters of the triplex font do not share a pixel column (rowmant's "J" once had no width).
TEST(FontLayout, TriplexLettersStandApart) {
    TextMetrics metrics{ZYR_TEST_DRIVER_DIRECTORY};
    struct Text {
        const char* where;
        Point at;
        const char* text;
    };
    for (const Text& t :
         {Text{"main menu Esc line", {100, 350}, "Esc - W Y J S C I E "},
          Text{"heat line 10", {20, 290}, "Zaleznosc ta wyraza rownanie: Q = c m(t-t )  w [J-dzulach] "}}) {
        const auto spans = metrics.spans(triplex(1), t.at, t.text);
        // Starting at -1 lets the first letter begin at column 0.
        int last_right = -1;
        char last = ' ';
        for (const CharSpan& c : spans) {
            // Skipping a blank keeps last_right, so the letters on both sides of a space are
            // compared with each other.
            if (!c.inked()) continue;
            EXPECT_LT(last_right, c.ink_left) << t.where << ": \"" << last << "\" ink ends at " << last_right
                                              << ", \"" << c.ch << "\" starts at " << c.ink_left;
            last_right = c.ink_right, last = c.ch;
        }
    }
}

// Lines set at the screens' spacing: the lowest ink of one line stays above the highest ink of the next.
TEST(FontLayout, LinesAtTheirSpacingDoNotCollide) {
    TextMetrics metrics{ZYR_TEST_DRIVER_DIRECTORY};
    std::string every_glyph;
    // The printable ASCII characters without the space, which would add no ink.
    for (int c = 33; c <= 126; ++c) every_glyph += static_cast<char>(c);
    struct Spacing {
        TextStyle style;
        int step;
    };
    for (const Spacing& s : {Spacing{sans(1), 25}, Spacing{triplex(1), 25}, Spacing{small(5), 15}}) {
        // top starts far below any real row, so the first glyph replaces it.
        int bottom = -1, top = 1 << 30;
        for (const CharSpan& c : metrics.spans(s.style, {0, 0}, every_glyph)) {
            bottom = std::max(bottom, c.ink_bottom);
            top = std::min(top, c.ink_top);
        }
        // The next line's highest ink lies at step + top. With top 2 and step 25 that is row 27,
        // so a bottom of 26 passes and 27 fails.
        EXPECT_LT(bottom, s.step + top) << "font " << int(s.style.font) << " size " << s.style.size
                                        << ": ink rows " << top << ".." << bottom << " at step " << s.step;
    }
}

}  // namespace
}  // namespace zyr
