// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/screen_kit.h"
#include "platform/graphics.h"

namespace zyr {

// Paints the two backdrops that screens are drawn on: the menu's hatched panel with its shadow and
// titled border, and the lesson's black page with a double outline. Both clear the viewport and
// set it to 640 by 480 before drawing. Both also return with their last colour and fill style
// still in force, so a caller sets its own before it draws.
void draw_menu_frame(int panel_colour, int gap_end_x, int title_colour, int title_size,
                     std::string_view title) {
    clearviewport();
    setviewport(0, 0, 640, 480, 1);
    setfillstyle(SOLID_FILL, 1);
    floodfill(5, 5, 1);

    setcolor(0);
    rectangle(50, 70, 600, 420);
    setfillstyle(SOLID_FILL, 0);
    floodfill(55, 75, 0);

    setcolor(panel_colour);
    rectangle(25, 50, 580, 390);
    setfillstyle(XHATCH_FILL, panel_colour);
    floodfill(32, 55, panel_colour);

    setcolor(14);
    line(30, 68, 260, 68);
    line(35, 72, 260, 72);
    line(30, 68, 30, 385);
    line(35, 72, 35, 381);
    line(35, 381, 570, 381);
    line(30, 385, 575, 385);
    line(575, 385, 575, 68);
    line(570, 381, 570, 72);
    // The top border stops at x 260 and resumes at gap_end_x to leave room for the title, which
    // starts at x 265. Nothing measures the text, so gap_end_x has to suit its length and
    // title_size.
    line(570, 72, gap_end_x, 72);
    line(575, 68, gap_end_x, 68);

    setcolor(title_colour);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, title_size);
    outtextxy(265, 60, title);
}

void draw_lesson_frame() {
    clearviewport();
    setviewport(0, 0, 640, 480, 1);
    // On the black screen the seed is already border-coloured: this only leaves the fill style behind.
    setfillstyle(SOLID_FILL, 0);
    floodfill(5, 5, 0);

    setcolor(11);
    rectangle(5, 5, 630, 470);
    rectangle(8, 8, 627, 467);
}

}  // namespace zyr
