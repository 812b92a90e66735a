// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/screen_kit.h"
#include "lessons/lessons.h"
#include "platform/graphics.h"

namespace zyr {

// Shows the page on heat and temperature in one pass: chime, frame, title and first paragraph, a
// pause for Enter, the remaining text, then a wait for Esc that leads to the main menu. Text
// stands at fixed pixel positions, and small circles drawn afterwards supply signs for which the
// strings leave blanks.
screen_id heat_page() {
    // The cue runs 50 beats of 80 ms tone and 80 ms silence, so by its delays the previous screen
    // stays up for 8 seconds.
    page_chime();
    draw_lesson_frame();
    setcolor(LIGHTMAGENTA);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    outtextxy(240, 25, "Cieplo ");
    line(230, 50, 300, 50);

    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    setcolor(YELLOW);
    outtextxy(30, 65, "   Cieplo i temperatura sa to dwa rozne pojecia, ktorych nie ");
    outtextxy(20, 90, "nalezy utozsamiac.");

    // The Enter button leaves TRIPLEX_FONT size 1 behind: the rest of the page is drawn in it.
    wait_for_enter();
    erase_button_area(400, BLACK);

    setcolor(63);
    outtextxy(30, 115, "  Gdy zetkniemy ze soba dwa ciala o roznej temperatu-");
    outtextxy(20, 140, "rze, to cialo zimne ogrzewa sie, a cialo gorace ostyga. Kubek");
    outtextxy(20, 165, "wrzacej wody, stygnac do temperatury pokojowej, moze oddac");
    outtextxy(20, 190, "wiecej ciepla niz wiadro wody w temp. 30 C.");
    // The degree sign for "30 C" in the line at y 190.
    circle(403, 195, 2);

    setcolor(YELLOW);
    outtextxy(20, 215, "  Ilosc ciepla Q pobrana przez cialo przy ogrzewaniu jest");
    outtextxy(20, 240, "wprost proporcjonalna do jego masy m i do uzyskanego przy-");
    outtextxy(20, 265, "rostu temp. dt=t-t  , a zalezy takze od rodzaju ciala.");
    // The subscript zero of the starting temperature. It takes the paragraph's yellow, so it has
    // to come before the next setcolor().
    circle(202, 280, 3);

    setcolor(LIGHTMAGENTA);
    outtextxy(20, 290, "Zaleznosc ta wyraza rownanie: Q = c m(t-t )  w [J-dzulach] ");
    circle(420, 305, 3);
    outtextxy(20, 315, "gdzie : t  - temp. poczatkowa  t - temp.koncowa");
    outtextxy(25, 340, "          c - cieplo wlasciwe     m - masa ciala ");
    circle(102, 330, 3);
    circle(360, 302, 1);

    draw_esc_button();
    key_loop({key_esc});
    page_chime();
    return screen_id::main_menu;
}

}  // namespace zyr
