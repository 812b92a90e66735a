#include <array>
#include <cstddef>

#include "exercise/exercise.h"
#include "knowledge_test/knowledge_test.h"
#include "lessons/lessons.h"
#include "platform/platform.h"
#include "shell/screens.h"

namespace zyr {

namespace {

using screen_procedure = screen_id (*)();

struct Screen {
    screen_id id;
    std::string_view name;       // as the replay log writes it
    screen_procedure procedure;  // nullptr: not built yet
    screen_id menu;              // the menu that offers it, where a screen not built yet sends the pupil back
};

using enum screen_id;

// One row per screen in the order of screen_id; a new screen puts its procedure in its row.
// clang-format off
constexpr std::array screens = {
    Screen{main_menu,                  "main_menu",                  zyr::main_menu,                main_menu},
    Screen{temperature_menu,           "temperature_menu",           zyr::temperature_menu,         main_menu},
    Screen{calorimetry_menu,           "calorimetry_menu",           zyr::calorimetry_menu,         main_menu},
    Screen{heat_page,                  "heat_page",                  zyr::heat_page,                main_menu},
    Screen{temperature_page,           "temperature_page",           zyr::temperature_page,         main_menu},
    Screen{celsius_page,               "celsius_page",               zyr::celsius_page,             temperature_menu},
    Screen{kelvin_page,                "kelvin_page",                zyr::kelvin_page,              temperature_menu},
    Screen{fahrenheit_page,            "fahrenheit_page",            zyr::fahrenheit_page,          temperature_menu},
    Screen{mass_page,                  "mass_page",                  zyr::mass_page,                main_menu},
    Screen{specific_heat_page,         "specific_heat_page",         zyr::specific_heat_page,       main_menu},
    Screen{specific_heat_table_page,   "specific_heat_table_page",   zyr::specific_heat_table_page, main_menu},
    Screen{melting_page,               "melting_page",               zyr::melting_page,             main_menu},
    Screen{melting_table_page,         "melting_table_page",         zyr::melting_table_page,       main_menu},
    Screen{vaporisation_page,          "vaporisation_page",          zyr::vaporisation_page,        main_menu},
    Screen{vaporisation_table_page,    "vaporisation_table_page",    zyr::vaporisation_table_page,  main_menu},
    Screen{mechanical_equivalent_page, "mechanical_equivalent_page", zyr::mechanical_equivalent_page, main_menu},
    Screen{heat_exchange_page,         "heat_exchange_page",         zyr::heat_exchange_page,       calorimetry_menu},
    Screen{heat_equation_page,         "heat_equation_page",         zyr::heat_equation_page,       calorimetry_menu},
    Screen{calorimeter_page,           "calorimeter_page",           zyr::calorimeter_page,         calorimetry_menu},
    Screen{calorimeter_exercise,       "calorimeter_exercise",       zyr::calorimeter_exercise,     calorimetry_menu},
    Screen{test_run,                   "test_run",                   zyr::test_run,                 main_menu},
    Screen{end_of_program,             "end_of_program",             nullptr,                       main_menu},
};
// clang-format on

constexpr bool rows_in_enum_order() {
    for (std::size_t i = 0; i < screens.size(); ++i)
        if (screens[i].id != static_cast<screen_id>(i)) return false;
    return screens.back().id == end_of_program;
}
static_assert(rows_in_enum_order(), "one row per screen_id, in its order");

const Screen& row(screen_id id) {
    return screens[static_cast<std::size_t>(id)];
}

}  // namespace

std::string_view screen_name(screen_id id) {
    return row(id).name;
}

void run_screens(screen_id first) {
    screen_id current = first;
    while (current != end_of_program) {
        const Screen& screen = row(current);
        if (screen.procedure == nullptr) {
            current = screen.menu;
            continue;
        }
        platform().host.on_screen(screen.name);
        current = screen.procedure();
    }
}

}  // namespace zyr
