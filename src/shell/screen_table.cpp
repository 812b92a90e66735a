// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cstddef>

#include "exercise/exercise.h"
#include "lessons/lessons.h"
#include "menus/menus.h"
#include "platform/platform.h"
#include "quiz/quiz_run.h"
#include "shell/screens.h"

namespace zyr {

namespace {

using screen_procedure = screen_id (*)();

// Ties a screen's id to its name and its procedure. The procedure runs the screen until the user
// leaves it and returns the id of the screen to show next.
struct Screen {
    screen_id id;
    std::string_view name;       // as the replay log writes it
    screen_procedure procedure;  // none for end_of_program, which ends run_screens
};

using enum screen_id;

// One row per screen in the order of screen_id.
// clang-format off
constexpr std::array screens = {
    Screen{main_menu,                  "main_menu",                  zyr::main_menu},
    Screen{temperature_menu,           "temperature_menu",           zyr::temperature_menu},
    Screen{calorimetry_menu,           "calorimetry_menu",           zyr::calorimetry_menu},
    Screen{heat_page,                  "heat_page",                  zyr::heat_page},
    Screen{temperature_page,           "temperature_page",           zyr::temperature_page},
    Screen{celsius_page,               "celsius_page",               zyr::celsius_page},
    Screen{kelvin_page,                "kelvin_page",                zyr::kelvin_page},
    Screen{fahrenheit_page,            "fahrenheit_page",            zyr::fahrenheit_page},
    Screen{mass_page,                  "mass_page",                  zyr::mass_page},
    Screen{specific_heat_page,         "specific_heat_page",         zyr::specific_heat_page},
    Screen{specific_heat_table_page,   "specific_heat_table_page",   zyr::specific_heat_table_page},
    Screen{melting_page,               "melting_page",               zyr::melting_page},
    Screen{melting_table_page,         "melting_table_page",         zyr::melting_table_page},
    Screen{vaporisation_page,          "vaporisation_page",          zyr::vaporisation_page},
    Screen{vaporisation_table_page,    "vaporisation_table_page",    zyr::vaporisation_table_page},
    Screen{mechanical_equivalent_page, "mechanical_equivalent_page", zyr::mechanical_equivalent_page},
    Screen{heat_exchange_page,         "heat_exchange_page",         zyr::heat_exchange_page},
    Screen{heat_equation_page,         "heat_equation_page",         zyr::heat_equation_page},
    Screen{calorimeter_page,           "calorimeter_page",           zyr::calorimeter_page},
    Screen{calorimeter_exercise,       "calorimeter_exercise",       zyr::calorimeter_exercise},
    Screen{test_run,                   "test_run",                   zyr::test_run},
    Screen{end_of_program,             "end_of_program",             nullptr},
};
// clang-format on

constexpr bool rows_in_enum_order() {
    // Compares each row's id with its index, so swapping heat_page and temperature_page would
    // already fail at index 3.
    for (std::size_t i = 0; i < screens.size(); ++i)
        if (screens[i].id != static_cast<screen_id>(i)) return false;
    // The loop alone would accept a table whose last rows are left out, since the remaining ones
    // still match their indexes. Requiring end_of_program at the end catches that.
    return screens.back().id == end_of_program;
}
static_assert(rows_in_enum_order(), "one row per screen_id, in its order");

// Indexes the table directly, without a range check, which is right only because the assertion
// above ties row order to the enum. The id must be one of the enumerators.
const Screen& row(screen_id id) {
    return screens[static_cast<std::size_t>(id)];
}

}  // namespace

// The view points at a string literal in the table, so it stays valid for the whole program.
std::string_view screen_name(screen_id id) {
    return row(id).name;
}

// Compares whole names, case included. A screen that has a row but is not in main_menu_topics
// gives nullopt.
std::optional<screen_id> main_menu_topic_named(std::string_view name) {
    for (const screen_id topic : main_menu_topics)
        if (screen_name(topic) == name) return topic;
    return std::nullopt;
}

std::string main_menu_topic_names() {
    std::string names;
    for (const screen_id topic : main_menu_topics)
        names += (names.empty() ? "" : ", ") + std::string(screen_name(topic));
    return names;
}

// Screens do not call each other: each returns to this loop before the next starts, so moving back
// and forth does not deepen the stack. The end is tested before the row is used, because the
// procedure of end_of_program is null; starting with that id returns at once.
void run_screens(screen_id first) {
    screen_id current = first;
    while (current != end_of_program) {
        const Screen& screen = row(current);
        // The name is recorded and the host told before the procedure runs, as the procedure
        // returns only when its screen is over. A screen that returns its own id is announced
        // again.
        platform().screen = screen.name;
        platform().host.on_screen(screen.name);
        current = screen.procedure();
    }
}

}  // namespace zyr
