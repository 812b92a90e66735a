// The symbols the heat, mass, specific heat and temperature scale pages draw into gaps of their texts, with
// the line leaving each gap. Shared by the layout test (is each symbol inside its blank?) and the page
// scenarios (does the page draw that line?).
#pragma once

#include <array>
#include <string_view>

#include "platform/types.h"

namespace zyr::lessons_test {

enum class Mark {
    degree,     // circle standing at the top of the capitals
    subscript,  // circle in the lower half of the line
    dot,        // multiplication dot: circle of radius 1 between the capitals' top and the baseline
    delta,      // triangle 8 wide and 10 high on the baseline: `where` is the left end of its base
    raised_o,   // the letter "o" drawn on its own, in the line's style, at `where`
};

struct SymbolGap {
    const char* what;
    const char* screen;
    TextStyle style;
    Point at;
    int colour;
    std::string_view line;
    std::string_view needle;  // the gap is the blank after the occurrence-th (from 0) needle
    int occurrence;
    Mark mark;
    Point where;     // circle centre; delta base's left end; raised o's text point
    int radius = 0;  // circles only
};

inline constexpr TextStyle triplex_1{TRIPLEX_FONT, HORIZ_DIR, 1};
inline constexpr TextStyle triplex_2{TRIPLEX_FONT, HORIZ_DIR, 2};
inline constexpr TextStyle sans_1{SANS_SERIF_FONT, HORIZ_DIR, 1};
inline constexpr TextStyle small_4{SMALL_FONT, HORIZ_DIR, 4};
inline constexpr TextStyle small_5{SMALL_FONT, HORIZ_DIR, 5};

inline constexpr std::string_view heat_line_10 =
    "Zaleznosc ta wyraza rownanie: Q = c m(t-t )  w [J-dzulach] ";
inline constexpr std::string_view unit_denominator = "kg  C ";

// clang-format off
inline constexpr std::array<SymbolGap, 24> symbol_gaps{{
    {"heat line 6: degree sign of 30 C", "heat_page", triplex_1, {20, 190}, 63,
     "wiecej ciepla niz wiadro wody w temp. 30 C.", "30", 0, Mark::degree, {403, 195}, 2},
    {"heat line 9: subscript zero of dt=t-t0", "heat_page", triplex_1, {20, 265}, 14,
     "rostu temp. dt=t-t  , a zalezy takze od rodzaju ciala.", "t-t", 0, Mark::subscript, {202, 280}, 3},
    {"heat line 10: subscript zero of t0", "heat_page", triplex_1, {20, 290}, 13,
     heat_line_10, "t-t", 0, Mark::subscript, {420, 305}, 3},
    {"heat line 11: subscript zero of t0 in the legend", "heat_page", triplex_1, {20, 315}, 13,
     "gdzie : t  - temp. poczatkowa  t - temp.koncowa", ": t", 0, Mark::subscript, {102, 330}, 3},
    {"heat line 10: dot between c and m", "heat_page", triplex_1, {20, 290}, 13,
     heat_line_10, "= c", 0, Mark::dot, {360, 302}, 1},
    {"mass line 9: dot between m and g", "mass_page", triplex_1, {20, 245}, 63,
     "\t                  \tF = m  g\t", "m", 0, Mark::dot, {248, 258}, 1},
    {"specific heat numerator: delta before E", "specific_heat_page", sans_1, {275, 128}, 4,
     "   E", " ", 2, Mark::delta, {286, 145}},
    {"specific heat denominator: delta before t", "specific_heat_page", sans_1, {275, 152}, 4,
     "m  t", "m", 0, Mark::delta, {296, 168}},
    {"specific heat legend: delta before E", "specific_heat_page", sans_1, {75, 210}, 5,
     " E - dostarczona energia", " ", 0, Mark::delta, {70, 227}},
    {"specific heat legend: delta before t", "specific_heat_page", sans_1, {75, 260}, 5,
     " t - roznica temperatur", " ", 0, Mark::delta, {70, 277}},
    {"specific heat unit: dot between kg and C", "specific_heat_page", sans_1, {455, 152}, 57,
     "kg   C", "kg", 0, Mark::dot, {480, 166}, 1},
    {"specific heat unit: degree sign before C", "specific_heat_page", sans_1, {455, 152}, 57,
     "kg   C", "kg", 0, Mark::degree, {496, 160}, 3},
    {"table title: raised o of 20 C", "specific_heat_table_page", triplex_2, {85, 25}, 13,
     "Cieplo wlasciwe substancji (w temp. 20  C )   ", "20", 0, Mark::raised_o, {492, 18}},
    {"table footnote: degree sign of 0 C", "specific_heat_table_page", small_5, {30, 365}, 63,
     "  **  W temperaturze  nieco  ponizej  0   C ", "0", 0, Mark::degree, {350, 370}, 3},
    {"unit heading of group 1: dot", "specific_heat_table_page", small_4, {125, 128}, 63,
     unit_denominator, "kg", 0, Mark::dot, {140, 134}, 1},
    {"unit heading of group 1: degree sign", "specific_heat_table_page", small_4, {125, 128}, 63,
     unit_denominator, "kg", 0, Mark::degree, {145, 133}, 2},
    {"unit heading of group 2: dot", "specific_heat_table_page", small_4, {270, 128}, 63,
     unit_denominator, "kg", 0, Mark::dot, {285, 134}, 1},
    {"unit heading of group 2: degree sign", "specific_heat_table_page", small_4, {270, 128}, 63,
     unit_denominator, "kg", 0, Mark::degree, {290, 133}, 2},
    {"unit heading of group 3: dot", "specific_heat_table_page", small_4, {415, 128}, 63,
     unit_denominator, "kg", 0, Mark::dot, {430, 134}, 1},
    {"unit heading of group 3: degree sign", "specific_heat_table_page", small_4, {415, 128}, 63,
     unit_denominator, "kg", 0, Mark::degree, {435, 133}, 2},
    {"unit heading of group 4: dot", "specific_heat_table_page", small_4, {555, 128}, 63,
     unit_denominator, "kg", 0, Mark::dot, {570, 134}, 1},
    {"unit heading of group 4: degree sign", "specific_heat_table_page", small_4, {555, 128}, 63,
     unit_denominator, "kg", 0, Mark::degree, {575, 133}, 2},
    {"celsius last line: degree sign of 45 C", "celsius_page", sans_1, {23, 365}, 63,
     "Temp. w skali Celsjusza oznaczamy np. 45 C.", "45", 0, Mark::degree, {404, 370}, 3},
    {"fahrenheit last line: degree sign of 32 F", "fahrenheit_page", sans_1, {35, 265}, 63,
     "Temp. w skali Fahrenheita oznaczamy np. 32 F", "32", 0, Mark::degree, {437, 267}, 3},
}};
// clang-format on

}  // namespace zyr::lessons_test
