// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of specific heats in J/(kg*C) at 20 C, as the table page draws it: eighteen substances in four
// groups.
#pragma once

#include <array>
#include <string_view>

namespace zyr {

// One column pair of the table: where its title, heading, names, values and unit fraction stand.
struct SpecificHeatGroup {
    std::string_view title;
    int title_x;
    int heading_x;
    int name_x;
    int value_x;
    int unit_bar_x;     // "-----" at y 122
    int unit_joule_x;   // "J" at y 115
    int unit_dot_x;     // the dot between kg and C, at y 134
    int unit_degree_x;  // the degree sign before C, at y 133
};

inline constexpr int group_title_y = 85;
inline constexpr int heading_y = 122;
inline constexpr int unit_bar_y = 122;
inline constexpr int unit_joule_y = 115;
inline constexpr int unit_denominator_y = 128;
inline constexpr int unit_dot_y = 134;
// Low enough for the circle to leave a blank row under the fraction bar (row 129).
inline constexpr int unit_degree_y = 133;

inline constexpr std::array<SpecificHeatGroup, 4> specific_heat_groups{{
    {"Ciala  stale ", 60, 38, 40, 130, 125, 135, 140, 145},
    {"Ciala  stale ", 210, 180, 182, 270, 270, 280, 285, 290},
    {"Ciecze ", 363, 325, 327, 415, 415, 425, 430, 435},
    {"Gazy *", 515, 467, 469, 555, 555, 565, 570, 575},
}};

inline constexpr std::array<int, 5> substance_row_y{170, 205, 240, 275, 310};

// A substance in its group and row; a two-word name has its second word drawn 10 pixels lower.
struct Substance {
    int group;  // 0-3
    int row;    // 0-4
    std::string_view name;
    std::string_view value;
    std::string_view second_word = {};
};

inline constexpr int second_word_drop = 10;

// Group by group, as the values are drawn.
inline constexpr std::array<Substance, 18> substances{{
    {0, 0, "zloto ", "129 "},
    {0, 1, "olow  ", "129 "},
    {0, 2, "miedz ", "385 "},
    {0, 3, "zelazo ", "452 "},
    {0, 4, "aluminium ", "896 "},
    {1, 0, "szklo  ", "880 "},
    {1, 1, "drewno  ", "2400 ", "(debowe) "},
    {1, 2, "granit ", "750 "},
    {1, 3, "glina ", "850 "},
    {1, 4, "lod ** ", "2100 "},  // ice just below 0 C; 2400 is oak's
    {2, 0, "rtec  ", "139 "},
    {2, 1, "nafta  ", "2100 "},
    {2, 2, "alkohol ", "2403 ", "etylowy "},
    {2, 3, "woda ", "4186 "},
    {3, 0, "tlen  ", "916 "},
    {3, 1, "azot  ", "1050 "},
    {3, 2, "hel ", "5250 "},
    {3, 3, "wodor ", "14300 "},
}};

}  // namespace zyr
