// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/screen_kit.h"
#include "lessons/lessons.h"
#include "platform/graphics.h"

namespace zyr {

// Shows the page on mass and weight in one pass: title and opening sentence, a double chime and a
// pause for Enter, then the remaining text with the weight formula and its legend. Pieces in
// different colours are fitted together by fixed coordinates, so a changed string can collide with
// its neighbours. At the end the page waits for Esc and hands back the main menu.
screen_id mass_page() {
    draw_lesson_frame();
    setcolor(LIGHTMAGENTA);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    outtextxy(263, 25, "Masa");
    line(255, 50, 315, 50);

    setcolor(YELLOW);
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    outtextxy(30, 65, "   Ciezar i masa ciala to dwie rozne wielkosci,ktorych nie ");
    outtextxy(20, 90, "nalezy mylic. ");

    page_chime();
    page_chime();
    // The Enter button leaves TRIPLEX_FONT size 1 behind: the rest of the page is drawn in it.
    wait_for_enter();
    erase_button_area(400, BLACK);

    setcolor(63);
    // The long run of blanks is the place for the phrase drawn next at x 160 in another colour. If
    // either text changes length, the gap has to change with it.
    outtextxy(30, 115, "   Masa ciala                                      nie za- ");
    setcolor(LIGHTMAGENTA);
    outtextxy(160, 115, "w przeciwienstwie do ciezaru ciala,");
    setcolor(63);
    outtextxy(20, 140, "lezy od polozenia ciala na powierzchni Ziemi. Masa jest nie-");
    outtextxy(20, 165, "zmienna cecha ciala i miara jego bezwladnosci.");
    outtextxy(20, 190, "    Miedzy masa a ciezarem ciala istnieje prosta zaleznosc,");
    outtextxy(20, 215, "ktora wynika ze wzoru :");
    outtextxy(20, 245, "\t                  \tF = m  g\t");
    outtextxy(20, 280, "  Gdy masa pierwszego ciala jest np. 3 razy wieksza od");
    outtextxy(20, 305, "masy drugiego ciala, to ciezar pierwszego ciala w tym sa-");
    outtextxy(20, 330, "mym miejscu kuli ziemskiej jest rowniez 3 razy wiekszy od");
    outtextxy(20, 355, "ciezaru drugiego ciala.");
    outtextxy(35, 380, "Postawowa jednostka masy w ukladzie SI jest 1kg. ");
    // The multiplication dot, set into the blanks between m and g.
    circle(248, 258, 1);

    setcolor(LIGHTMAGENTA);
    outtextxy(320, 225, "F - ciezar ciala");
    outtextxy(320, 240, "m - masa ciala");
    outtextxy(320, 255, "g - przyspieszenie ziemskie");

    draw_esc_button();
    key_loop({key_esc});
    page_chime();
    return screen_id::main_menu;
}

}  // namespace zyr
