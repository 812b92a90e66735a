// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The one-row number entry field over the graphics screen: its four uses and the read that checks the bounds.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace zyr {

// How the upper end of a field's range is tested against its limit.
enum class upper_bound : std::uint8_t { below, at_most };

// What the field's cells show once the line has been read.
enum class field_after_line : std::uint8_t { cleared_black, stays_white };

struct number_field {
    int first_column;  // text cells of the one-row window
    int last_column;
    int row;
    double limit;  // every field also rejects values <= 0
    upper_bound bound;
    field_after_line after_line;
    Point text_at;  // where the accepted text is drawn, SMALL_FONT size 5
    int text_colour;
};

inline constexpr number_field water_mass_field{
    70, 74, 15, 10000, upper_bound::below, field_after_line::cleared_black, {555, 228}, YELLOW};
inline constexpr number_field water_temp_field{
    70, 74, 17, 100, upper_bound::at_most, field_after_line::cleared_black, {555, 260}, YELLOW};
inline constexpr number_field copper_mass_field{
    70, 74, 11, 10000, upper_bound::below, field_after_line::cleared_black, {555, 160}, YELLOW};
inline constexpr number_field answer_field{
    36, 40, 8, 100, upper_bound::at_most, field_after_line::stays_white, {283, 113}, BLACK};

// The comparisons that decide both the beep and the repetition.
constexpr bool rejects(const number_field& field, double value) {
    if (value <= 0) return true;
    return field.bound == upper_bound::below ? value >= field.limit : value > field.limit;
}

struct number_entry {
    std::string text;  // exactly as typed, leading blanks included
    double value;
};

// Blocks until an entry within the field's bounds is typed; each rejected one sounds error_beep.
number_entry read_number_field(const number_field& field);

}  // namespace zyr
