// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/screen_kit.h"
#include "lessons/lesson_figures.h"
#include "lessons/lessons.h"
#include "lessons/melting_table.h"
#include "platform/console.h"
#include "platform/graphics.h"

namespace zyr {

namespace {

// A particle: a disc in its colour, filled from the seed, with a white highlight to the lower right.
void draw_particle(int x, int y, int colour, Point seed) {
    setcolor(colour);
    circle(x, y, 14);
    setfillstyle(SOLID_FILL, colour);
    // The fill runs out to the ring just drawn in the same colour, so the seed must lie inside
    // that ring of radius 14. A seed outside would paint the surrounding field instead.
    floodfill(seed.x, seed.y, colour);
    setcolor(WHITE);
    circle(x + 5, y + 5, 1);
}

void draw_lattice_particle(int x, int y, int colour) {
    draw_particle(x, y, colour, {x + 2, y + 2});
}

// Neighbours 28 pixels apart touch and always differ in colour: the reds first, then the blues.
void draw_lattice() {
    // The lattice is 5 by 5, in steps of 28 from (150, 250). Counting rows and columns from 0,
    // reds take the places where both numbers are even or both odd, 9 + 4 = 13, and blues the
    // other 12.
    for (int y : {250, 306, 362}) {
        for (int x : {150, 206, 262}) draw_lattice_particle(x, y, RED);
    }
    for (int y : {278, 334}) {
        for (int x : {178, 234}) draw_lattice_particle(x, y, RED);
    }
    for (int y : {278, 334}) {
        for (int x : {150, 206, 262}) draw_lattice_particle(x, y, BLUE);
    }
    for (int y : {250, 306, 362}) {
        for (int x : {178, 234}) draw_lattice_particle(x, y, BLUE);
    }
}

// Reseeded from the time of day before every particle: particles drawn before the clock moves on coincide.
void draw_liquid_heap() {
    for (int m = 1; m <= 151; ++m) {
        const int p = m % 2 == 1 ? RED : BLUE;
        randomize();
        const int rx = random(120);
        const int ry = random(120);
        // random(120) gives 0 to 119, so centres lie within x 300 to 419 and y 250 to 369. With
        // the radius of 14 the heap stays right of the dividing line at x 280 and above the button
        // area at y 410.
        const int x = 300 + rx;
        const int y = 250 + ry;
        draw_particle(x, y, p, {x, y});
        // Pitch and duration grow together, from 20 Hz for 10 ms to 3020 Hz for 1510 ms. The
        // delays add up to 10 * 151 * 152 / 2 = 114 760 ms, so the heap takes nearly two minutes
        // to build.
        sound(20 * m);
        delay(10 * m);
        nosound();
    }
}

}  // namespace

// Explains melting in two halves on one screen. First a heating curve grows in three traces, with
// the paragraph above it changing between them; then a gray panel replaces the graph and shows the
// particles, solid on the left and liquid on the right. A last panel defines the heat of fusion.
screen_id melting_page() {
    draw_lesson_frame();
    setcolor(LIGHTMAGENTA);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    outtextxy(200, 25, "Cieplo topnienia");
    line(180, 50, 380, 50);

    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    setcolor(WHITE);
    outtextxy(50, 65, "Dostarczanie energii sprawia, ze temperatura badanej sub-");
    outtextxy(30, 90, "stancji rosnie. Wzrost temperatury trwa tak dlugo, az sub-");
    outtextxy(30, 115, "stancja osiagnie swoja temperature topnienia.");

    heating_curve_axes("temperatura topnienia", 195);

    heating_curve_trace({201, 399}, 99, 1);

    paragraph_panel(BLUE, 150);
    outtextxy(50, 40, "Po osiagnieciu temperatury topnienia ogrzewana substancja");
    outtextxy(30, 65, "zaczyna przechodzic w ciecz, a jej temperatura pozostaje stala");
    outtextxy(30, 90, "dopoty, dopoki cala substancja sie nie stopi.");
    // This stretch runs level on the dotted line at y 300. Its 123 pixels cover x 299 to 421, and
    // the third trace begins at (421, 299), so the curve continues without a break.
    heating_curve_trace({299, 300}, 123, 0);

    paragraph_panel(RED, 150);
    outtextxy(50, 40, "Gdy cala substancja sie stopi, temperatura otrzymanej cieczy");
    outtextxy(30, 65, "znowu zaczyna rosnac.");
    heating_curve_trace({421, 299}, 81, 1);

    wait_for_enter();
    // Reaches down to y 455 to hide the graph too, whose axes end at y 400. The field under the
    // buttons is now gray, so later erasing uses DARKGRAY instead of BLACK.
    text_panel(DARKGRAY, 25, 20, 610, 455, 80, 80);
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    setcolor(WHITE);
    outtextxy(50, 40, "Topnienie polega na niszczeniu regularnego ulozenia czastek");
    outtextxy(30, 65, "ciala stalego, ktore przechodzi w mniej uporzadkowane ulo-");
    outtextxy(30, 90, "zenie, wlasciwe cieczy.");
    wait_for_enter();
    erase_button_area(410, DARKGRAY);
    draw_lattice();
    delay(200);
    page_chime();
    setcolor(YELLOW);
    line(280, 220, 280, 400);
    setcolor(WHITE);
    line(140, 200, 230, 200);
    line(230, 200, 240, 230);
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    outtextxy(145, 185, "cialo stale");

    wait_for_enter();
    erase_button_area(410, DARKGRAY);
    setcolor(WHITE);
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    draw_liquid_heap();
    setcolor(WHITE);
    line(330, 230, 340, 200);
    line(340, 200, 385, 200);
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    outtextxy(345, 185, "ciecz");

    wait_for_enter();
    // Ends at y 180, just above the two labels at y 185, so the paragraph is replaced while the
    // particle picture stays in view.
    text_panel(BLUE, 25, 20, 610, 180, 80, 80);
    erase_button_area(400, DARKGRAY);
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    setcolor(WHITE);
    outtextxy(50, 65, "Wielkosc fizyczna okreslajaca, ile energii nalezy dostarczyc,");
    outtextxy(30, 90, "aby stopic jednostke masy danej substancji");
    outtextxy(30, 115, "w temperaturze topnienia, okreslamy jako cieplo topnienia q .");
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    // Two pixels above 132: lower, this font's t would start below the q's tail and touch the line under it.
    outtextxy(559, 130, "t");
    line(380, 145, 565, 145);

    draw_esc_button();
    draw_next_button();
    key_loop({key_esc, key_pgup});
    page_chime();
    return last_key() == key_pgup ? screen_id::melting_table_page : screen_id::main_menu;
}

screen_id melting_table_page() {
    clrscr();
    draw_lesson_frame();
    setcolor(LIGHTMAGENTA);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    outtextxy(90, 35, "Temperatury i ciepla topnienia substancji ");
    line(80, 60, 545, 60);

    substance_table(
        {"Substancje", "Temperatura topnienia", "(w  C)", "Cieplo topnienia", "(w ---)", 312, 490});
    // The rows are walked three times, so the table fills column by column: names, melting points,
    // heats of fusion. The texts rely on the colour and font that substance_table() leaves set.
    for (const MeltingRow& row : melting_rows) outtextxy(melting_name_x, row.name_y, row.name);
    for (const MeltingRow& row : melting_rows)
        outtextxy(row.melting_point_x, row.values_y, row.melting_point);
    for (const MeltingRow& row : melting_rows)
        outtextxy(row.heat_of_fusion_x, row.values_y, row.heat_of_fusion);

    draw_esc_button();
    draw_back_button();
    key_loop({key_esc, key_pgdn});
    page_chime();
    // PgDn runs the melting page again from its first paragraph, since that page keeps no record
    // of how far it had got.
    return last_key() == key_pgdn ? screen_id::melting_page : screen_id::main_menu;
}

}  // namespace zyr
