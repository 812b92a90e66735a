// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/screen_kit.h"
#include "lessons/lesson_figures.h"
#include "lessons/lessons.h"
#include "lessons/specific_heat_table.h"
#include "platform/graphics.h"

namespace zyr {

// Draws the explanation with the formula and its unit, then waits for a key. PgUp opens the table
// page and Esc the main menu. The page keeps no state, so coming back from the table draws it
// again from the start.
screen_id specific_heat_page() {
    draw_lesson_frame();
    setcolor(LIGHTMAGENTA);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    outtextxy(200, 25, " Cieplo wlasciwe ");
    line(210, 50, 380, 50);

    setcolor(63);
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    outtextxy(50, 65, " Cieplo wlasciwe jest wielkoscia charakterystyczna dla danej");
    outtextxy(30, 90, "substancji.");

    setcolor(RED);
    outtextxy(230, 140, "c = ----");
    outtextxy(275, 128, "   E");
    outtextxy(275, 152, "m  t");
    // The delta signs are not part of the strings. Each is drawn about 17 pixels below the y of
    // its text line, in a blank left before the letter: 145 for the E at y 128, 168 for the t at y
    // 152. Moving a string means moving its sign too.
    draw_delta(286, 145);
    draw_delta(296, 168);

    setcolor(MAGENTA);
    outtextxy(75, 185, "c  - cieplo wlalciwe");
    outtextxy(75, 210, " E - dostarczona energia");
    outtextxy(75, 235, "m  - masa ciala");
    outtextxy(75, 260, " t - roznica temperatur");
    draw_delta(70, 227);
    draw_delta(70, 277);

    setcolor(63);
    outtextxy(30, 290, "Wzor ten pozwala okreslic cieplo wlasciwe i jego jednostki.");
    outtextxy(30, 315, "Energie wyrazamy najczesciej w dzulach, mase w kilogramach,");
    outtextxy(30, 340, "a temperature w stopniach Celsjusza. Wzor na cieplo wlasciwe");
    outtextxy(30, 365, "przedstawiono powyzej:");

    setcolor(57);
    // The unit is a fraction made of separate pieces around the bar at y 140. The three blanks in
    // "kg   C" hold the two circles: radius 1 is the multiplication dot, radius 3 the degree sign.
    outtextxy(450, 140, "-----");
    outtextxy(470, 128, " J");
    outtextxy(455, 152, "kg   C");
    circle(480, 166, 1);
    circle(496, 160, 3);

    draw_esc_button();
    draw_next_button();
    key_loop({key_esc, key_pgup});
    page_chime();
    // The key is read after the chime, so last_key() must still give the one that ended the loop.
    return last_key() == key_pgup ? screen_id::specific_heat_table_page : screen_id::main_menu;
}

screen_id specific_heat_table_page() {
    draw_lesson_frame();
    setcolor(LIGHTMAGENTA);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    outtextxy(85, 25, "Cieplo wlasciwe substancji (w temp. 20  C )   ");
    // This raised "o" is the degree sign for the gap in "20  C", so it depends on the font size
    // and on the title's x.
    outtextxy(492, 18, "o");
    line(75, 50, 540, 50);

    setcolor(CYAN);
    // The lines from y 80 separate the four groups. Those from y 100 start below the group titles
    // and split each group into names and values.
    rectangle(30, 80, 605, 340);
    line(317, 80, 317, 340);
    line(175, 80, 175, 340);
    line(460, 80, 460, 340);
    line(30, 100, 605, 100);
    line(30, 160, 605, 160);
    line(105, 100, 105, 340);
    line(245, 100, 245, 340);
    line(390, 100, 390, 340);
    line(531, 100, 531, 340);

    setcolor(63);
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    outtextxy(30, 350, "   *  Pod stalym  cisnieniem ");
    outtextxy(30, 365, "  **  W temperaturze  nieco  ponizej  0   C ");
    circle(350, 370, 3);
    for (const SpecificHeatGroup& group : specific_heat_groups) {
        outtextxy(group.title_x, group_title_y, group.title);
    }

    settextstyle(SMALL_FONT, HORIZ_DIR, 4);
    for (const SpecificHeatGroup& group : specific_heat_groups) {
        outtextxy(group.heading_x, heading_y, "Substancja ");
    }
    for (const SpecificHeatGroup& group : specific_heat_groups) {
        outtextxy(group.unit_bar_x, unit_bar_y, "-----");
        outtextxy(group.unit_joule_x, unit_joule_y, "J");
        outtextxy(group.unit_bar_x, unit_denominator_y, "kg  C ");
        circle(group.unit_dot_x, unit_dot_y, 1);
    }

    // Names appear across the table, row by row: zloto, szklo, rtec, tlen, then the next row. In
    // the last row only the first two groups have a substance, so the others stay blank.
    for (std::size_t row = 0; row < substance_row_y.size(); ++row) {
        for (const Substance& substance : substances) {
            if (substance.row == static_cast<int>(row)) {
                outtextxy(specific_heat_groups[substance.group].name_x, substance_row_y[row], substance.name);
            }
        }
    }
    for (const Substance& substance : substances) {
        if (!substance.second_word.empty()) {
            outtextxy(specific_heat_groups[substance.group].name_x,
                      substance_row_y[substance.row] + second_word_drop, substance.second_word);
        }
    }
    // Group and row index the position arrays unchecked, so a new entry must stay within 0-3 and
    // 0-4. Woda, with group 2 and row 3, puts its value at x 415, y 275.
    for (const Substance& substance : substances) {
        outtextxy(specific_heat_groups[substance.group].value_x, substance_row_y[substance.row],
                  substance.value);
    }

    for (const SpecificHeatGroup& group : specific_heat_groups) {
        circle(group.unit_degree_x, unit_degree_y, 2);
    }

    draw_esc_button();
    draw_back_button();
    key_loop({key_esc, key_pgdn});
    page_chime();
    return last_key() == key_pgdn ? screen_id::specific_heat_page : screen_id::main_menu;
}

}  // namespace zyr
