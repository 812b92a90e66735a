// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/screen_kit.h"
#include "lessons/lesson_figures.h"
#include "lessons/lessons.h"
#include "lessons/vaporisation_table.h"
#include "platform/console.h"
#include "platform/graphics.h"

namespace zyr {

// Explains boiling in three stages: an introduction with the axes and the first part of the
// heating curve, a blue panel with the second part, and a red panel with the definition and
// formula. PgUp then opens the table, Esc the main menu.
screen_id vaporisation_page() {
    clrscr();
    draw_lesson_frame();
    setcolor(LIGHTMAGENTA);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    outtextxy(110, 25, "Cieplo parowania i temperatura wrzenia");
    line(100, 50, 530, 50);

    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    setcolor(WHITE);
    outtextxy(50, 65, "Wrzenie wszyscy znamy z codziennego zycia, najczesciej spo-");
    outtextxy(30, 90, "tykamy sie z wrzeniem wody. Podczas ogrzewania cieczy jej");
    outtextxy(30, 115, "temperatura rosnie tak dlugo, az osiagnie temperature");
    outtextxy(30, 140, "wrzenia.");

    heating_curve_axes("temperatura wrzenia", 196);

    // The numbers of the two traces belong together: 399 - 99 = 300, the y at which the second one
    // starts. That one has 0 instead of 1 as its last argument, for the temperature that stays
    // constant during boiling.
    heating_curve_trace({201, 399}, 99, 1);

    paragraph_panel(BLUE, 160);
    // Both panels put their text at y 40, 65 and 90, so each panel has to be drawn before its own
    // lines. No font is set here; the text uses whatever is current after the panel call.
    outtextxy(50, 40, "Po osiagnieciu temperatury wrzenia ciecz zaczyna gwaltownie");
    outtextxy(30, 65, "zamieniac sie w pare. Podczas wrzenia temperatura pozostaje");
    outtextxy(30, 90, "stala, dopoki cala ciecz nie wyparuje.");
    heating_curve_trace({299, 300}, 123, 0);

    paragraph_panel(RED, 170);
    outtextxy(50, 40, "Wielkosc fizyczna, ktora okresla, jaka trzeba dostarczyc");
    outtextxy(30, 65, "ilosc energii  E, aby m = 1 kg cieczy w temperaturze wrzenia");
    outtextxy(30, 90, "zamienic w pare, zwiemy cieplem parowania q  w temp. wrzenia.");
    settextstyle(SMALL_FONT, HORIZ_DIR, 6);
    outtextxy(440, 96, "w");
    draw_delta(141, 81);  // on the baseline, 4 px before its E

    setcolor(YELLOW);
    // The subscript of the formula is drawn before its q because the small font is still current
    // here. The next line switches back to the large one for the rest.
    outtextxy(262, 139, "w");
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    // Three strings make up the fraction: the bar at y 130, E ten pixels above it and m ten below.
    // Their leading blanks line them up, so they depend on this font.
    outtextxy(250, 130, "q =  ---");
    outtextxy(253, 120, "        E");
    outtextxy(253, 140, "      m");
    draw_delta(313, 136);  // on the E's baseline, 4 px before it

    draw_esc_button();
    draw_next_button();
    key_loop({key_esc, key_pgup});
    page_chime();
    return last_key() == key_pgup ? screen_id::vaporisation_table_page : screen_id::main_menu;
}

// Draws the empty table first, then fills it column by column: names, boiling points, heats. PgDn
// goes back to the explanation, Esc to the main menu.
screen_id vaporisation_table_page() {
    draw_lesson_frame();
    setcolor(LIGHTMAGENTA);
    settextstyle(SMALL_FONT, HORIZ_DIR, 6);
    outtextxy(20, 35, " Temp. wrzenia i ciepla parowania substancji w temp. wrzenia");
    line(25, 55, 600, 55);

    // The unit texts' leading space moves their blanks one space on: the degree sign and kJ/kg follow.
    substance_table(
        {"Substancja", "Temperatura wrzenia", " (w  C)", "Cieplo parowania", " (w ---)", 320, 498});
    // The loops set no font or colour, so they rely on what substance_table leaves. The eighth
    // row, r = 7, lands at y 161 + 26 * 7 = 343.
    for (std::size_t r = 0; r < vaporisation_rows.size(); ++r) {
        outtextxy(vaporisation_name_x, vaporisation_row_y(r), vaporisation_rows[r].name);
    }
    for (std::size_t r = 0; r < vaporisation_rows.size(); ++r) {
        outtextxy(boiling_point_x, vaporisation_row_y(r), vaporisation_rows[r].boiling_point);
    }
    for (std::size_t r = 0; r < vaporisation_rows.size(); ++r) {
        outtextxy(heat_of_vaporisation_x, vaporisation_row_y(r), vaporisation_rows[r].heat_of_vaporisation);
    }

    draw_esc_button();
    draw_back_button();
    key_loop({key_esc, key_pgdn});
    page_chime();
    return last_key() == key_pgdn ? screen_id::vaporisation_page : screen_id::main_menu;
}

}  // namespace zyr
