// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string_view>

#include "kit/screen_kit.h"
#include "lessons/lessons.h"
#include "lessons/thermometer.h"
#include "lessons/thermometer_scales.h"
#include "platform/graphics.h"

namespace zyr {

namespace {

// Names the part of the figure just drawn, after a chime, and waits for Enter (the button stays).
void show_figure_caption(int x1, int y, int x2, std::string_view caption, int text_x, int text_y) {
    // Colour and font are set on every call, because the drawing steps and pauses between captions
    // change them. The scale, for example, leaves WHITE current.
    setcolor(YELLOW);
    page_chime();
    line(x1, y, x2, y);
    settextstyle(SMALL_FONT, HORIZ_DIR, 4);
    outtextxy(text_x, text_y, caption);
    wait_for_enter();
}

}  // namespace

// Shows the text first, then builds one thermometer piece by piece. Every piece gets its caption
// and a wait for Enter before the next is drawn, so the order of the calls is the order of the
// explanation.
screen_id temperature_page() {
    draw_lesson_frame();
    setcolor(LIGHTMAGENTA);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    outtextxy(200, 25, " Temperatura ");
    line(205, 50, 350, 50);

    setcolor(63);
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    outtextxy(30, 65, " Przedmioty, ktore nas otaczaja, moga byc gorace,");
    outtextxy(20, 80, "cieple, chlodne lub zimne. Dotykajac ich, mozemy");
    outtextxy(20, 95, "okreslic, ktore z nich sa cieplejsze, a ktore chlod-");
    outtextxy(20, 110, "niejsze, lecz taki sposob okreslania temperatury");
    outtextxy(20, 125, "jest zawodny i niedokladny.");
    outtextxy(30, 155, " Doswiadczenia wykazuja, ze wraz ze zmiana temperatury ciala");
    outtextxy(20, 170, "zmienia sie wiele jego wlasciwosci, np. jego objetosc. Zmiane");
    outtextxy(20, 185, "te wykorzystano do budowy przyrzadow sluzacych do dokladnego");
    outtextxy(20, 200, "pomiaru temperatury, zwanych termometrami.");
    outtextxy(30, 230, " Najbardziej rozpowszechnione sa termometry cieczowe. Zasada");
    outtextxy(20, 245, "ich budowy polega na ustaleniu na skali termometrycznej punk-");
    outtextxy(20, 260, "tow stalych, odpowiadajacych zjawiskom, ktore zachodza zawsze");
    outtextxy(20, 275, "w tej samej temperaturze.");
    outtextxy(20, 290, "  Ciecz termometryczna w bance termometru rozszerza sie pod-");
    outtextxy(20, 305, "czas ogrzewania i podnosi sie w cienkiej rurce, tzw. kapila-");
    outtextxy(20, 320, "rze. Wysokosc slupka cieczy wskazuje temperature na odpo-");
    outtextxy(20, 335, "wiedniej skali.");

    wait_for_enter();

    draw_thermometer_body(0, BLUE);
    show_figure_caption(525, 150, 610, "obudowa term. ", 530, 138);
    // The border colour repeats the BLUE the body was drawn in, so the two must be changed
    // together.
    fill_thermometer_strip(0, DARKGRAY, BLUE);
    // The marks run from y 350 to y 50 in steps of 30, which gives (350 - 50) / 30 + 1 = 11 marks,
    // one for each of the labels 0 to 100.
    draw_thermometer_scale(0, celsius_0_100_scale);
    show_figure_caption(525, 250, 600, "skala term. ", 530, 238);
    // Drawn after the scale, the capillary runs through the middle of every mark.
    draw_thermometer_capillary(0);
    show_figure_caption(515, 60, 590, "kapilara", 540, 48);
    draw_thermometer_bulb(0);
    show_figure_caption(520, 432, 615, "banka z ciecza", 525, 420);

    page_chime();
    // The last pause leaves TRIPLEX_FONT size 1 behind.
    setcolor(LIGHTMAGENTA);
    // These lines start at y 350, below the last text line at y 335, so the whole explanation
    // stays readable beside the finished figure.
    outtextxy(20, 350, "Rozrozniamy trzy rodzje skal : ");
    outtextxy(20, 370, "Celsjusza, Kelvina i Farhenheita. ");

    draw_esc_button();
    draw_next_button();
    key_loop({key_esc, key_pgup});
    page_chime();
    // PgUp leads to the menu of the three scales named above, not straight to one of their pages.
    // Esc skips that menu and goes to the main one.
    return last_key() == key_pgup ? screen_id::temperature_menu : screen_id::main_menu;
}

}  // namespace zyr
