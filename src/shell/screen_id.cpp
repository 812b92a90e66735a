/*
 * Maps each screen_id to the text of its enumerator through one switch, with "unknown" as the
 * answer for a value that matches no case.
 */
#include "shell/screen_id.h"

namespace zyr {

// The switch has no default on purpose of coverage: a compiler that warns about unhandled
// enumerators can then name a new screen without a case. The return after it serves values cast
// from a number outside the enumeration, such as 22 when end_of_program is 21. The views point at
// string literals, so they stay valid for the whole run.
std::string_view screen_name(screen_id id) {
    // clang-format off
    switch (id) {
        case screen_id::main_menu: return "main_menu";
        case screen_id::temperature_menu: return "temperature_menu";
        case screen_id::calorimetry_menu: return "calorimetry_menu";
        case screen_id::heat_page: return "heat_page";
        case screen_id::temperature_page: return "temperature_page";
        case screen_id::celsius_page: return "celsius_page";
        case screen_id::kelvin_page: return "kelvin_page";
        case screen_id::fahrenheit_page: return "fahrenheit_page";
        case screen_id::mass_page: return "mass_page";
        case screen_id::specific_heat_page: return "specific_heat_page";
        case screen_id::specific_heat_table_page: return "specific_heat_table_page";
        case screen_id::melting_page: return "melting_page";
        case screen_id::melting_table_page: return "melting_table_page";
        case screen_id::vaporisation_page: return "vaporisation_page";
        case screen_id::vaporisation_table_page: return "vaporisation_table_page";
        case screen_id::mechanical_equivalent_page: return "mechanical_equivalent_page";
        case screen_id::heat_exchange_page: return "heat_exchange_page";
        case screen_id::heat_equation_page: return "heat_equation_page";
        case screen_id::calorimeter_page: return "calorimeter_page";
        case screen_id::calorimeter_exercise: return "calorimeter_exercise";
        case screen_id::test_run: return "test_run";
        case screen_id::end_of_program: return "end_of_program";
    }
    // clang-format on
    return "unknown";
}

}  // namespace zyr
