// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/screen_kit.h"
#include "lessons/lesson_figures.h"
#include "lessons/lessons.h"
#include "platform/graphics.h"

namespace zyr {

// Explains the mechanical equivalent of heat in two stages: a paragraph on friction, then, after a
// pause, a blue panel over it with the law and its ratio, and a note on units on the black below.
// Esc leads to the main menu, while PgDn returns this page's own id and so replays both stages.
screen_id mechanical_equivalent_page() {
    draw_lesson_frame();
    setcolor(LIGHTMAGENTA);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    outtextxy(150, 25, "Cieplny rownowaznik pracy ");
    line(140, 50, 430, 50);

    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    setcolor(63);
    outtextxy(50, 65, "W przyrodzie i w technice czesto spotykamy sie z prze-");
    outtextxy(30, 90, "mianami energii mechanicznej w cieplo. Wiadomo, ze ciala");
    outtextxy(30, 115, "ogrzewaja sie wskutek tarcia. Sily zewnetrzne, pokonujac");
    outtextxy(30, 140, "tarcie, wykonuja prace, a praca ta zamienia sie w cieplo,");
    outtextxy(30, 165, "poniewaz jej bezposrednim skutkiem jest wzrost tempera-");
    outtextxy(30, 190, "tury tych cial, a wiec takze wzrost ich energii we-");
    outtextxy(30, 215, "wnetrznej.");

    wait_for_enter();
    // From y 20 to 260 the panel covers the title at y 25 as well as the old paragraph, whose last
    // line is at y 215. The closing text at y 290 stays clear of it.
    text_panel(BLUE, 25, 20, 610, 260, 80, 80);
    erase_button_area(410, BLACK);

    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    setcolor(63);
    outtextxy(50, 65, "Energia mechaniczna zamienia sie w cieplo zawsze w tym");
    outtextxy(30, 90, "samym stosunku ilosciowym, bez wzgledu na sposob, w jaki");
    outtextxy(30, 115, "ta przemiana zachodzi. Wartosc tego stalego stosunku,");
    outtextxy(30, 140, "nazywana mechanicznym rownowaznikiem");
    outtextxy(30, 165, "ciepla wynosi :");

    setcolor(RED);
    // The fraction is made of three texts: the dashes at y 190 are the bar, with W 12 pixels
    // higher at 178 and Q 12 lower at 202.
    outtextxy(230, 190, "J = --");
    outtextxy(275, 178, "W");
    outtextxy(275, 202, "Q");

    setcolor(WHITE);
    outtextxy(50, 290, "W miedzynarodowym ukladzie jednostek SI zarowno cieplo,");
    outtextxy(30, 315, "jak i prace wyrazamy w dzulach.");

    draw_esc_button();
    draw_back_button();
    key_loop({key_esc, key_pgdn});
    page_chime();
    // The dispatcher draws this page again from its start: nothing stays open behind it.
    return last_key() == key_pgdn ? screen_id::mechanical_equivalent_page : screen_id::main_menu;
}

}  // namespace zyr
