// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/menus.h"

#include "kit/screen_kit.h"
#include "platform/graphics.h"

namespace zyr {

// Draws the list of topics, waits for one of the listed keys and returns the screen to show next.
// It opens no screen itself.
screen_id main_menu() {
    draw_menu_frame(5, 352, 9, 1, "* Menu *");

    // No font is set here, unlike in the other two menus, so the lines use the one that
    // draw_menu_frame leaves.
    setcolor(14);
    menu_line(100, 80, "F1 -  Cieplo ", PcKey::f1);
    menu_line(100, 110, "F2 -  Temperatura ", PcKey::f2);
    menu_line(100, 140, "F3 -  Masa ", PcKey::f3);
    menu_line(100, 170, "F4 -  Cieplo wlasciwe ", PcKey::f4);
    menu_line(100, 200, "F5 -  Cieplo topnienia i temp. topnienia", PcKey::f5);
    menu_line(100, 230, "F6 -  Cieplo parowania i temp. wrzenia", PcKey::f6);
    menu_line(100, 260, "F7 -  Cieplny rownowaznik pracy", PcKey::f7);
    menu_line(100, 290, "F8 -  Zyrkonada / Cwiczenia /", PcKey::f8);
    menu_line(100, 320, "F9 -  Test", PcKey::f9);
    menu_line(100, 350, "Esc - W Y J S C I E ", PcKey::escape);

    // Keep this list in step with the lines above and with main_menu_topics: a key added only here
    // would index past the topics.
    key_loop({key_esc, key_f1, key_f2, key_f3, key_f4, key_f5, key_f6, key_f7, key_f8, key_f9});

    // Esc has no entry among the topics, so it must be handled before the subtraction below.
    if (last_key() == key_esc) return screen_id::end_of_program;
    // F1 gives index 0 and F9 index 8. This needs consecutive key codes and topics in the order of
    // the menu.
    return main_menu_topics[last_key() - key_f1];
}

// Leads to the three scale pages, which return here on Esc, so the scales can be read in turn.
screen_id temperature_menu() {
    draw_menu_frame(6, 352, 9, 1, "* Menu *");

    setcolor(14);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
    menu_line(100, 150, "F1 -  Temperatura Celsjusza ", PcKey::f1);
    menu_line(100, 200, "F2 -  Temperatura Kelvina", PcKey::f2);
    menu_line(100, 250, "F3 -  Temperatura Fahrenheita ", PcKey::f3);
    menu_line(100, 340, "Esc -  WYJSCIE DO MENU GLOWNEGO ", PcKey::escape);

    key_loop({key_esc, key_f1, key_f2, key_f3});
    page_chime();

    // clang-format off
    switch (last_key()) {
        case key_f1: return screen_id::celsius_page;
        case key_f2: return screen_id::kelvin_page;
        case key_f3: return screen_id::fahrenheit_page;
        // Esc is the only other key the loop was given, so it ends up here.
        default: return screen_id::main_menu;
    }
    // clang-format on
}

// Offers the theory page and the exercises. As in the temperature menu, Esc falls to the default
// case and returns to the main menu.
screen_id calorimetry_menu() {
    draw_menu_frame(6, 385, 9, 2, " * Menu * ");

    setcolor(14);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    menu_line(100, 150, " F1 - Teoria - zyrkonada ", PcKey::f1);
    menu_line(100, 200, " F2 - Cwiczenia ", PcKey::f2);
    menu_line(100, 250, " Esc - Wyjscie do menu GLOWNEGO ", PcKey::escape);

    key_loop({key_esc, key_f1, key_f2});
    page_chime();

    // clang-format off
    switch (last_key()) {
        case key_f1: return screen_id::heat_exchange_page;
        case key_f2: return screen_id::calorimeter_exercise;
        default: return screen_id::main_menu;
    }
    // clang-format on
}

}  // namespace zyr
