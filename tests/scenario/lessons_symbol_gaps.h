// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The symbols the heat, mass, specific heat and temperature scale pages draw into gaps of their texts: which
// line leaves the gap, after which needle, and the symbol's role. Where a page draws its line and its symbols
// is read from the page's own drawing in the replay log.
#pragma once

#include <array>
#include <string_view>

namespace zyr::lessons_test {

enum class Mark {
    degree,     // circle of radius 2 or more standing at the top of the capitals
    subscript,  // circle of radius 2 or more in the lower half of the line
    dot,        // multiplication dot: circle of radius 1 between the capitals' top and the baseline
    delta,      // triangle of three lines standing on the baseline
    raised_o,   // the letter "o" drawn on its own, in the line's style
};

struct SymbolGap {
    const char* what;
    const char* screen;
    std::string_view line;    // drawn once on its screen
    std::string_view needle;  // the gap is the blank after the occurrence-th (from 0) needle
    int occurrence;
    Mark mark;
};

inline constexpr std::string_view heat_line_10 =
    "Zaleznosc ta wyraza rownanie: Q = c m(t-t )  w [J-dzulach] ";
inline constexpr std::string_view unit_denominator = "kg  C ";

// clang-format off
inline constexpr std::array<SymbolGap, 24> symbol_gaps{{
    {"heat line 6: degree sign of 30 C", "heat_page",
     "wiecej ciepla niz wiadro wody w temp. 30 C.", "30", 0, Mark::degree},
    {"heat line 9: subscript zero of dt=t-t0", "heat_page",
     "rostu temp. dt=t-t  , a zalezy takze od rodzaju ciala.", "t-t", 0, Mark::subscript},
    {"heat line 10: subscript zero of t0", "heat_page",
     heat_line_10, "t-t", 0, Mark::subscript},
    {"heat line 11: subscript zero of t0 in the legend", "heat_page",
     "gdzie : t  - temp. poczatkowa  t - temp.koncowa", ": t", 0, Mark::subscript},
    {"heat line 10: dot between c and m", "heat_page",
     heat_line_10, "= c", 0, Mark::dot},
    {"mass line 9: dot between m and g", "mass_page",
     "\t                  \tF = m  g\t", "m", 0, Mark::dot},
    {"specific heat numerator: delta before E", "specific_heat_page",
     "   E", " ", 2, Mark::delta},
    {"specific heat denominator: delta before t", "specific_heat_page",
     "m  t", "m", 0, Mark::delta},
    {"specific heat legend: delta before E", "specific_heat_page",
     " E - dostarczona energia", " ", 0, Mark::delta},
    {"specific heat legend: delta before t", "specific_heat_page",
     " t - roznica temperatur", " ", 0, Mark::delta},
    {"specific heat unit: dot between kg and C", "specific_heat_page",
     "kg   C", "kg", 0, Mark::dot},
    {"specific heat unit: degree sign before C", "specific_heat_page",
     "kg   C", "kg", 0, Mark::degree},
    {"table title: raised o of 20 C", "specific_heat_table_page",
     "Cieplo wlasciwe substancji (w temp. 20  C )   ", "20", 0, Mark::raised_o},
    {"table footnote: degree sign of 0 C", "specific_heat_table_page",
     "  **  W temperaturze  nieco  ponizej  0   C ", "0", 0, Mark::degree},
    {"unit heading of group 1: dot", "specific_heat_table_page",
     unit_denominator, "kg", 0, Mark::dot},
    {"unit heading of group 1: degree sign", "specific_heat_table_page",
     unit_denominator, "kg", 0, Mark::degree},
    {"unit heading of group 2: dot", "specific_heat_table_page",
     unit_denominator, "kg", 0, Mark::dot},
    {"unit heading of group 2: degree sign", "specific_heat_table_page",
     unit_denominator, "kg", 0, Mark::degree},
    {"unit heading of group 3: dot", "specific_heat_table_page",
     unit_denominator, "kg", 0, Mark::dot},
    {"unit heading of group 3: degree sign", "specific_heat_table_page",
     unit_denominator, "kg", 0, Mark::degree},
    {"unit heading of group 4: dot", "specific_heat_table_page",
     unit_denominator, "kg", 0, Mark::dot},
    {"unit heading of group 4: degree sign", "specific_heat_table_page",
     unit_denominator, "kg", 0, Mark::degree},
    {"celsius last line: degree sign of 45 C", "celsius_page",
     "Temp. w skali Celsjusza oznaczamy np. 45 C.", "45", 0, Mark::degree},
    {"fahrenheit last line: degree sign of 32 F", "fahrenheit_page",
     "Temp. w skali Fahrenheita oznaczamy np. 32 F", "32", 0, Mark::degree},
}};
// clang-format on

}  // namespace zyr::lessons_test
