// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/web/screen_titles.h"

#include <array>

namespace zyr {

namespace {

// clang-format off
constexpr std::array titles = {
    ScreenTitle{"main_menu",                  "Menu główne",                              "Menu główne: tematy pod klawiszami F1–F9"},
    ScreenTitle{"temperature_menu",           "Temperatura",                              "Temperatura: wybór skali"},
    ScreenTitle{"calorimetry_menu",           "Zyrkonada i ćwiczenia",                    "Zyrkonada i ćwiczenia: menu"},
    ScreenTitle{"heat_page",                  "Ciepło",                                   "Ciepło"},
    ScreenTitle{"temperature_page",           "Temperatura",                              "Temperatura"},
    ScreenTitle{"celsius_page",               "Temperatura",                              "Temperatura Celsjusza"},
    ScreenTitle{"kelvin_page",                "Temperatura",                              "Temperatura Kelvina"},
    ScreenTitle{"fahrenheit_page",            "Temperatura",                              "Temperatura Fahrenheita"},
    ScreenTitle{"mass_page",                  "Masa",                                     "Masa"},
    ScreenTitle{"specific_heat_page",         "Ciepło właściwe",                          "Ciepło właściwe"},
    ScreenTitle{"specific_heat_table_page",   "Ciepło właściwe",                          "Ciepło właściwe: tabela"},
    ScreenTitle{"melting_page",               "Ciepło topnienia i temperatura topnienia", "Ciepło topnienia i temperatura topnienia"},
    ScreenTitle{"melting_table_page",         "Ciepło topnienia i temperatura topnienia", "Ciepło topnienia i temperatura topnienia: tabela"},
    ScreenTitle{"vaporisation_page",          "Ciepło parowania i temperatura wrzenia",   "Ciepło parowania i temperatura wrzenia"},
    ScreenTitle{"vaporisation_table_page",    "Ciepło parowania i temperatura wrzenia",   "Ciepło parowania i temperatura wrzenia: tabela"},
    ScreenTitle{"mechanical_equivalent_page", "Cieplny równoważnik pracy",                "Cieplny równoważnik pracy"},
    ScreenTitle{"heat_exchange_page",         "Zyrkonada",                                "Zyrkonada: wymiana ciepła"},
    ScreenTitle{"heat_equation_page",         "Zyrkonada",                                "Zyrkonada: bilans cieplny"},
    ScreenTitle{"calorimeter_page",           "Zyrkonada",                                "Zyrkonada: kalorymetr"},
    ScreenTitle{"calorimeter_exercise",       "Ćwiczenia",                                "Ćwiczenie z kalorymetrem"},
    ScreenTitle{"test_run",                   "Test",                                     "Test: dziesięć pytań"},
};
// clang-format on

}  // namespace

// Returns a reference into the constexpr table or to title_screen, both of which last as long as
// the program, so a caller may keep it. The views in each row cover whole string literals, which
// end in a zero byte; WebHost::on_screen depends on that when it hands topic.data() and
// label.data() to the page as C strings. A row built from a substring would break this.
const ScreenTitle& screen_title(std::string_view screen) {
    // Compares the full name, byte for byte and case-sensitively, in table order: "heat_page" is
    // found at the fourth row, and "temperature_page" does not stop at "temperature_menu". If two
    // rows had the same name, the earlier one would win.
    for (const ScreenTitle& t : titles)
        if (t.screen == screen) return t;
    // An unlisted name is not reported as an error: the page then gets the same topic and label
    // that the WebHost constructor sets at start. A new screen therefore needs its own row, or it
    // is announced as the title page.
    return title_screen;
}

}  // namespace zyr
