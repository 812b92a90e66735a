// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The three menus: the main one and the two of topics with pages of their own.
#pragma once

#include <array>

#include "kit/screen_id.h"

namespace zyr {

// The main menu's topics, behind F1 to F9 in this order.
inline constexpr std::array<screen_id, 9> main_menu_topics = {
    screen_id::heat_page,
    screen_id::temperature_page,
    screen_id::mass_page,
    screen_id::specific_heat_page,
    screen_id::melting_page,
    screen_id::vaporisation_page,
    screen_id::mechanical_equivalent_page,
    screen_id::calorimetry_menu,
    screen_id::test_run,
};

screen_id main_menu();
screen_id temperature_menu();
screen_id calorimetry_menu();

}  // namespace zyr
