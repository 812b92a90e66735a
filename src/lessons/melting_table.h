// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The melting points in C and heats of fusion in kJ/kg of eight substances, as the melting table page draws
// them: the value texts placed one by one to stand roughly right-aligned.
#pragma once

#include <array>
#include <string_view>

namespace zyr {

struct MeltingRow {
    std::string_view name;  // at x 80
    int name_y;
    std::string_view melting_point;
    int melting_point_x;
    std::string_view heat_of_fusion;
    int heat_of_fusion_x;
    int values_y;  // the last row's values stand 5 pixels above its name
};

inline constexpr int melting_name_x = 80;

inline constexpr std::array<MeltingRow, 8> melting_rows{{
    {"Alkohol etylowy", 161, "-114", 290, "105", 477, 161},
    {"Rtec", 187, "-39", 298, "12", 484, 187},
    {"Lod (Woda)", 213, "0", 315, "334", 477, 213},
    {"Naftalen", 239, "80", 307, "149", 477, 239},
    {"Olow", 265, "327", 298, "25", 484, 265},
    {"Zloto", 291, "1063", 290, "64", 484, 291},
    {"Zelazo", 317, "1535", 290, "270", 477, 317},
    {"Wolfram", 348, "3380", 290, "193", 477, 343},
}};

}  // namespace zyr
