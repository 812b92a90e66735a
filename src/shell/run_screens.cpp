/*
 * Runs the program as a loop over screen ids: a screen is a function that returns the id of the
 * screen to show next. Screens therefore do not call one another, and the call stack does not grow
 * however long the pupil moves about. procedure_of turns an id into its function, and
 * menu_offering supplies a menu when there is none. The loop ends when the current id is
 * end_of_program.
 */
#include "exercise/exercise.h"
#include "lessons/lessons.h"
#include "platform/platform.h"
#include "shell/screens.h"
#include "test/knowledge_test.h"

namespace zyr {

namespace {

using screen_procedure = screen_id (*)();

// One line per screen; nullptr marks a screen not built yet.
screen_procedure procedure_of(screen_id id) {
    // clang-format off
    switch (id) {
        case screen_id::main_menu: return main_menu;
        case screen_id::temperature_menu: return temperature_menu;
        case screen_id::calorimetry_menu: return calorimetry_menu;
        case screen_id::heat_page: return heat_page;
        case screen_id::temperature_page: return nullptr;
        case screen_id::celsius_page: return nullptr;
        case screen_id::kelvin_page: return nullptr;
        case screen_id::fahrenheit_page: return nullptr;
        case screen_id::mass_page: return mass_page;
        case screen_id::specific_heat_page: return specific_heat_page;
        case screen_id::specific_heat_table_page: return specific_heat_table_page;
        case screen_id::melting_page: return nullptr;
        case screen_id::melting_table_page: return nullptr;
        case screen_id::vaporisation_page: return nullptr;
        case screen_id::vaporisation_table_page: return nullptr;
        case screen_id::mechanical_equivalent_page: return nullptr;
        case screen_id::heat_exchange_page: return nullptr;
        case screen_id::heat_equation_page: return nullptr;
        case screen_id::calorimeter_page: return nullptr;
        case screen_id::calorimeter_exercise: return calorimeter_exercise;
        case screen_id::test_run: return test_run;
        // Has no function because run_screens tests for this id before looking one up; has_screen
        // is false for it.
        case screen_id::end_of_program: return nullptr;
    }
    // clang-format on
    return nullptr;
}

// Where a screen not built yet sends the pupil: back to the menu that offers it.
screen_id menu_offering(screen_id id) {
    // clang-format off
    switch (id) {
        case screen_id::celsius_page:
        case screen_id::kelvin_page:
        case screen_id::fahrenheit_page: return screen_id::temperature_menu;
        case screen_id::heat_exchange_page:
        case screen_id::heat_equation_page:
        case screen_id::calorimeter_page:
        case screen_id::calorimeter_exercise: return screen_id::calorimetry_menu;
        // Each menu returned here must have a function in procedure_of. If one had none,
        // run_screens would keep replacing it without ever calling a screen.
        default: return screen_id::main_menu;
    }
    // clang-format on
}

}  // namespace

// Derived from the table, so giving an id a function there is enough to make it count as present.
bool has_screen(screen_id id) {
    return procedure_of(id) != nullptr;
}

// F2 in the main menu yields temperature_page; its entry is nullptr, so current becomes main_menu
// and the menu is drawn again.
void run_screens(screen_id first) {
    screen_id current = first;
    while (current != screen_id::end_of_program) {
        if (!has_screen(current)) {
            current = menu_offering(current);
            continue;
        }
        // The host learns the name before the screen draws or waits. Ids replaced by a menu are
        // not reported.
        platform().host.on_screen(screen_name(current));
        current = procedure_of(current)();
    }
}

}  // namespace zyr
