// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The boiling points in C and heats of vaporisation in kJ/kg of eight substances, as the vaporisation table
// page draws them: every value four characters wide, right-aligned by spaces, one row every 26 pixels.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zyr {

struct VaporisationRow {
    std::string_view name;
    std::string_view boiling_point;
    std::string_view heat_of_vaporisation;
};

// Row r (from 0) stands at y 161 + 26 r.
constexpr int vaporisation_row_y(std::size_t r) {
    return 161 + 26 * static_cast<int>(r);
}
inline constexpr int vaporisation_name_x = 80;
inline constexpr int boiling_point_x = 290;
inline constexpr int heat_of_vaporisation_x = 480;

// Water's 2256 kJ/kg is the measured value; a swapped-digit "2556" would be wrong.
inline constexpr std::array<VaporisationRow, 8> vaporisation_rows{{
    {"Hel", "-269", "  25"},
    {"Wodor", "-253", " 465"},
    {"Tlen", "-183", " 213"},
    {"Alkohol etylowy", "  78", " 854"},
    {"Woda", " 100", "2256"},
    {"Rtec", " 356", " 285"},
    {"Olow", "1750", " 871"},
    {"Zelazo", "2800", "6320"},
}};

}  // namespace zyr
