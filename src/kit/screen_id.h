// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen of the lesson, spelled like its procedure, and the end of the program
// (src/shell/screen_table.cpp holds every screen's row).
#pragma once

#include <cstdint>

namespace zyr {

enum class screen_id : std::uint8_t {
    main_menu,
    temperature_menu,
    calorimetry_menu,
    heat_page,
    temperature_page,
    celsius_page,
    kelvin_page,
    fahrenheit_page,
    mass_page,
    specific_heat_page,
    specific_heat_table_page,
    melting_page,
    melting_table_page,
    vaporisation_page,
    vaporisation_table_page,
    mechanical_equivalent_page,
    heat_exchange_page,
    heat_equation_page,
    calorimeter_page,
    calorimeter_exercise,
    test_run,
    end_of_program,
};

}  // namespace zyr
