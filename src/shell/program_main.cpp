// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "kit/graphics_start.h"
#include "kit/screen_kit.h"
#include "kit/settings.h"
#include "menus/menus.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "shell/screens.h"

namespace zyr {

namespace {

[[noreturn]] void end_of_lesson() {
    platform().host.on_end_screen();
    show_end_screen();
    farewell_tune();
    delay(300);
    closegraph();
    end_program(0);
}

}  // namespace

void program_main() {
    graph_driver() = DETECT;
    initgraph(graph_driver(), graph_mode(), driver_directory);
    show_title_screen();
    run_screens(screen_id::main_menu);
    end_of_lesson();
}

// The main menu is drawn as always and finds the topic's function key waiting, as a pupil would have typed
// it: the topic opens over the menu, and Esc there leads back to it.
void program_main_at(screen_id topic) {
    graph_driver() = DETECT;
    initgraph(graph_driver(), graph_mode(), driver_directory);
    const auto at = std::find(main_menu_topics.begin(), main_menu_topics.end(), topic);
    platform().keys.push(0);
    platform().keys.push(static_cast<std::uint8_t>(key_f1 + (at - main_menu_topics.begin())));
    run_screens(screen_id::main_menu);
    end_of_lesson();
}

void show_title_screen() {
    setviewport(0, 0, 640, 480, 1);
    setfillstyle(SOLID_FILL, 1);
    floodfill(5, 5, 1);

    setcolor(0);
    rectangle(40, 40, 630, 470);
    setfillstyle(SOLID_FILL, 0);
    floodfill(55, 75, 0);

    setcolor(4);
    rectangle(15, 15, 610, 440);
    setfillstyle(XHATCH_FILL, 4);
    floodfill(32, 55, 4);

    setcolor(14);
    rectangle(23, 23, 602, 432);

    setcolor(14);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 3);
    outtextxy(187, 80, " Program edukacyjny ");

    setcolor(11);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    outtextxy(150, 185, "   ZYRKONADA         ");

    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    setcolor(14);
    outtextxy(237, 375, credit_line_1);
    outtextxy(250, 390, credit_line_2);

    setcolor(13);
    rectangle(475, 385, 585, 420);
    setfillstyle(SOLID_FILL, 13);
    floodfill(500, 400, 13);

    setcolor(2);
    rectangle(470, 380, 580, 415);
    setfillstyle(SOLID_FILL, 2);
    floodfill(500, 400, 2);

    setcolor(9);
    line(472, 413, 472, 382);
    line(472, 382, 500, 382);

    setcolor(14);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
    outtextxy(477, 385, "< ENTER >");
    key_area(470, 380, 585, 420, PcKey::enter);

    // The key is left in the queue: the main menu reads it.
    while (!key_pressed()) {
    }
    page_chime();
}

// The text below uses the triplex font at size 2 left by draw_menu_frame.
void show_end_screen() {
    draw_menu_frame(9, 358, 4, 2, " KONIEC ");
    setcolor(14);
    outtextxy(200, 200, " KONIEC  PROGRAMU ");
}

}  // namespace zyr
