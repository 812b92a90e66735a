// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/lesson_figures.h"

#include "kit/screen_kit.h"
#include "platform/console.h"
#include "platform/graphics.h"

namespace zyr {

// Draws the figures and layouts that several lessons repeat, with texts, colours and positions
// passed in. Some of the functions deliberately leave a colour and font set for the text their
// caller draws next, so that text has to follow directly. For a heating curve the axes come first,
// then the traces, with a paragraph panel before a trace where the text changes.
void text_panel(int colour, int x1, int y1, int x2, int y2, int seed_x, int seed_y) {
    setcolor(colour);
    rectangle(x1, y1, x2, y2);
    setfillstyle(SOLID_FILL, colour);
    // The fill stops only at pixels of this colour, so it runs over old letters in other colours.
    // Letters already in the panel's colour would act as a border and could leave spots unfilled.
    floodfill(seed_x, seed_y, colour);
}

void heating_curve_axes(std::string_view level_label, int arrow_left_x) {
    setlinestyle(SOLID_LINE, 0, LineWidth{0});
    setcolor(LIGHTBLUE);
    line(200, 180, 200, 400);
    line(200, 400, 500, 400);
    line(arrow_left_x, 190, 200, 180);
    line(205, 190, 200, 180);
    line(490, 395, 500, 400);
    line(490, 405, 500, 400);

    setcolor(RED);
    setlinestyle(DOTTED_LINE, 1, NORM_WIDTH);
    line(180, 300, 520, 300);

    setcolor(WHITE);
    settextstyle(SMALL_FONT, VERT_DIR, 5);
    outtextxy(180, 190, "temperatura");
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    outtextxy(455, 405, "czas");
    outtextxy(250, 280, level_label);
    setlinestyle(SOLID_LINE, 0, LineWidth{0});
}

void heating_curve_trace(Point first, int pixels, int rise_y) {
    wait_for_enter();
    page_chime();
    erase_button_area(410, BLACK);
    setlinestyle(CENTER_LINE, 2, LineWidth{2});
    for (int k = 0; k < pixels; ++k) {
        // Screen y grows downwards, so subtracting makes the curve rise. From (201, 399) with 99
        // pixels and rise_y 1, the last k is 98 and the trace ends at (299, 301). A rise_y of 0
        // gives a level stretch.
        putpixel(first.x + k, first.y - k * rise_y, YELLOW);
        delay(50);
    }
    page_chime();
    setlinestyle(SOLID_LINE, 0, LineWidth{0});
}

void paragraph_panel(int colour, int bottom) {
    wait_for_enter();
    text_panel(colour, 25, 20, 610, bottom, 80, 80);
    erase_button_area(410, BLACK);
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    setcolor(WHITE);
}

void substance_table(const SubstanceTableHeaders& headers) {
    setcolor(CYAN);
    rectangle(50, 80, 585, 380);
    line(50, 150, 585, 150);
    line(220, 80, 220, 380);
    line(400, 80, 400, 380);

    setcolor(63);
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    outtextxy(95, 110, headers.h1);
    outtextxy(230, 100, headers.h2);
    outtextxy(290, 118, headers.h2_unit);
    circle(headers.degree_x, 121, 2);
    outtextxy(433, 90, headers.h3);
    outtextxy(465, 114, headers.h3_unit);
    outtextxy(headers.fraction_x, 103, "kJ");
    outtextxy(headers.fraction_x, 122, "kg");
}

void draw_delta(int left_x, int base_y) {
    line(left_x, base_y, left_x + 8, base_y);
    line(left_x, base_y, left_x + 4, base_y - 10);
    line(left_x + 8, base_y, left_x + 4, base_y - 10);
}

}  // namespace zyr
