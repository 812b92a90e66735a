// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/screen_kit.h"
#include "lessons/calorimeter_figure.h"
#include "lessons/lesson_figures.h"
#include "lessons/lessons.h"
#include "platform/console.h"
#include "platform/graphics.h"

namespace zyr {

namespace {

// Leads through heat exchange in three linked pages: an everyday example, the balance equation,
// and a calorimeter built up step by step. A page draws a part, sounds a double chime, waits for
// Enter and draws the next part over or beside it. The closing key loop picks the next screen:
// PgUp goes forward, PgDn back, Esc to the calorimetry menu. Colour, font and line style carry
// over from call to call, and the pause itself changes the font, so moving a call can change how
// later text looks.
void chime_and_wait_for_enter() {
    page_chime();
    page_chime();
    wait_for_enter();
}

}  // namespace

screen_id heat_exchange_page() {
    draw_lesson_frame();
    setcolor(LIGHTMAGENTA);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    outtextxy(240, 25, "Zyrkonada ");
    line(230, 50, 385, 50);

    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    setcolor(YELLOW);
    outtextxy(30, 65, "   W zyciu codziennym bardzo czesto spotykamy sie ze zjawi-");
    outtextxy(20, 90, "skiem wyrownywania sie temperatur.");

    chime_and_wait_for_enter();
    erase_button_area(400, BLACK);

    // The pause has left another font behind, so the sans serif is set again before the text
    // continues.
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    setcolor(63);
    outtextxy(30, 115, "   Gdy zimny makaron na talerzu zalejemy goraca zupa, to");
    outtextxy(20, 140, "po krotkim czasie zupa i makaron osiagna jednakowa tempe-");
    outtextxy(20, 165, "rature. W procesie tym zupa przekazuje energie makarono-");
    outtextxy(20, 190, "wi (i talerzowi).");

    setcolor(YELLOW);
    outtextxy(30, 215, "   Zgodnie z zasada zachowania energii energia wewnetrzna");
    outtextxy(20, 240, "goracej zupy zmalala dokladnie o tyle, o ile wzrosly lacz-");
    outtextxy(20, 265, "nie energie wewnetrzne cial, z ktorymi zupa sie stykala");
    outtextxy(20, 290, "(makaronu, talerza i powietrza).");

    outtextxy(30, 315, "   Na podstawie tego stwierdzenia mozemy sporzadzic tzw.");
    outtextxy(25, 340, "                                                     przez");
    outtextxy(25, 365, "poszczegolne ciala.");
    // The term fills the start of the line whose last word is already drawn in yellow.
    setcolor(LIGHTMAGENTA);
    outtextxy(25, 340, "zyrkonada - \"rachunek zyskow\" i \"strat\" energii");

    draw_esc_button();
    draw_next_button();
    key_loop({key_esc, key_pgup});
    page_chime();
    // page_chime() reads no key, so last_key() still holds the byte that ended the loop. The loop
    // accepts just Esc and PgUp, so a byte other than PgUp means Esc here.
    return last_key() == key_pgup ? screen_id::heat_equation_page : screen_id::calorimetry_menu;
}

// Subscripts are small-font texts set into the blanks of the lines; the heat taken in is Q2 = c2 m2 (t - t2),
// so its last "2" follows the second t.
screen_id heat_equation_page() {
    draw_lesson_frame();

    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    setcolor(YELLOW);
    outtextxy(30, 40, "   Ilosc ciepla oddanego przez cialo o wyzszej temperaturze przy");
    outtextxy(20, 65, "ostyganiu do temperatury koncowej t wynosi:");
    setcolor(LIGHTMAGENTA);
    outtextxy(430, 65, "Q = c m (t  - t)");
    // A subscript stands 8 pixels below the y of its line: 65 + 8 = 73 here, 140 + 8 = 148 for the
    // second formula, 220 + 8 = 228 and 250 + 8 = 258 in the red box. Moving a formula means
    // moving its subscripts by the same amount.
    settextstyle(SMALL_FONT, HORIZ_DIR, 6);
    outtextxy(443, 73, "1");
    outtextxy(483, 73, "1");
    outtextxy(509, 73, "1");
    outtextxy(533, 73, "1");

    // The legend keeps the size 6 font of the subscripts above. Its rows leave y 335 to 365 free,
    // and the three symbols of the colder body are put there after the next pause.
    outtextxy(20, 290, "t  - temperatura poczatkowa ciala cieplejszego,");
    outtextxy(20, 305, "m  - masa cila cieplejszego,");
    outtextxy(20, 320, "c  - cieplo wlasciwe ciala cieplejszego,");
    outtextxy(20, 380, "t  - temperatura koncowa obydwu cial, ktora ustali sie po wy-");
    outtextxy(20, 395, "mianie ciepla,");
    settextstyle(SMALL_FONT, HORIZ_DIR, 4);
    outtextxy(30, 298, "1");
    outtextxy(34, 313, "1");  // at x 30 the "1" touches the last stem of the "m"
    outtextxy(30, 328, "1");

    chime_and_wait_for_enter();
    erase_button_area(400, BLACK);

    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    setcolor(YELLOW);
    outtextxy(30, 115, "   W ten sam sposob obliczamy ilosc ciepla pobranego przez");
    outtextxy(20, 140, "cialo o nizszej temperaturze:");
    setcolor(LIGHTMAGENTA);
    outtextxy(430, 140, "Q = c m (t  - t )");
    settextstyle(SMALL_FONT, HORIZ_DIR, 6);
    outtextxy(443, 148, "2");
    outtextxy(483, 148, "2");
    outtextxy(509, 148, "2");
    outtextxy(580, 148, "2");

    outtextxy(20, 335, "t  - temperatura poczatkowa ciala zimniejszego,");
    outtextxy(20, 350, "m  - masa ciala zimniejszego,");
    outtextxy(20, 365, "c  - cieplo wlasciwe ciala zimniejszego,");
    settextstyle(SMALL_FONT, HORIZ_DIR, 4);
    outtextxy(30, 343, "2");
    outtextxy(34, 358, "2");  // at x 30 the "2" runs into the last stem of the "m"
    outtextxy(30, 373, "2");

    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    setcolor(WHITE);
    outtextxy(115, 185, "Mozemy napisac rownanie zyrkonada:");

    chime_and_wait_for_enter();
    erase_button_area(400, BLACK);

    setcolor(RED);
    rectangle(160, 215, 450, 280);
    setfillstyle(SOLID_FILL, RED);
    // The fill stops at RED pixels, so the outline must already be closed in that colour, and the
    // seed must lie inside (160, 215)-(450, 280).
    floodfill(200, 230, RED);
    setcolor(WHITE);
    // In the TRIPLEX_FONT size 1 that the Enter button left.
    outtextxy(270, 220, "Q  =Q ");
    settextstyle(SMALL_FONT, HORIZ_DIR, 6);
    outtextxy(283, 228, "1");
    outtextxy(325, 228, "2");  // 4 px from its Q, as the "1" stands from its own
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    outtextxy(180, 250, "c m (t - t) = c m (t - t )");
    settextstyle(SMALL_FONT, HORIZ_DIR, 6);
    outtextxy(190, 258, "1");
    outtextxy(215, 258, "1");
    outtextxy(238, 258, "1");
    outtextxy(326, 258, "2");  // at x 324 the "2" touches the end of the "c"
    outtextxy(350, 258, "2");
    outtextxy(413, 258, "2");  // at x 410 the "2" runs into the hook of the "t"

    // The tune has 300 tones of 40 ms, with gaps shrinking from 300 ms to 1 ms. The delays add up
    // to 12 000 + 45 150 ms, about 57 seconds, and the key buttons appear after that.
    farewell_tune();

    draw_esc_button();
    draw_next_button();
    draw_back_button();
    key_loop({key_esc, key_pgup, key_pgdn});
    page_chime();
    if (last_key() == key_pgup) return screen_id::calorimeter_page;
    return last_key() == key_pgdn ? screen_id::heat_exchange_page : screen_id::calorimetry_menu;
}

// Builds a cross-section in layers that stay on the screen: outer vessel, cork pads, inner vessel,
// water, lid, thermometer. The explanations change in the panel above y 150, so the figure below
// keeps growing undisturbed. Thick lines draw the vessels, lid and thermometer, and the style goes
// back to thin before the label lines are drawn.
screen_id calorimeter_page() {
    draw_lesson_frame();

    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    setcolor(YELLOW);
    outtextxy(30, 20, "   Wyniki doswiadczen roznia sie zwykle od wynikow oblicza-");
    outtextxy(20, 45, "nych ze wzoru. Przyczyna sa straty ciepla spowodowane ogrze-");
    outtextxy(20, 70, "waniem otaczajacego powietrza, ogrzewaniem naczynia itp.");
    outtextxy(20, 95, "Aby zmniejszyc te straty, w doswiadczeniach nalezy uzywac");
    outtextxy(20, 120, "przyrzadu zwanego kalorymetrem.");

    chime_and_wait_for_enter();
    erase_button_area(400, BLACK);
    text_panel(BLUE, 15, 15, 620, 150, 100, 50);
    setlinestyle(SOLID_LINE, 0, LineWidth{0});

    // In the TRIPLEX_FONT size 1 that the Enter button left.
    setcolor(WHITE);
    outtextxy(30, 20, "   Kalorymetr sklada sie z dwoch naczyn: zewnetrznego i we-");
    outtextxy(20, 45, "wnetrznego. Naczynie wewnetrzne stoi na podkladkach korko-");
    outtextxy(20, 70, "wych. Warstwa powietrza miedzy naczyniami chroni przed wy-");
    outtextxy(20, 95, "miana ciepla z otoczeniem.");

    chime_and_wait_for_enter();
    setcolor(WHITE);
    outtextxy(220, 165, "Budowa kalorymetru");
    erase_button_area(400, BLACK);

    setlinestyle(SOLID_LINE, 1, THICK_WIDTH);
    setcolor(LIGHTCYAN);
    // Three sides of a box: the top stays open at y 250, where the lid is drawn later.
    line(80, 250, 80, 390);
    line(80, 390, 220, 390);
    line(220, 390, 220, 250);
    setlinestyle(SOLID_LINE, 0, LineWidth{0});
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    setcolor(WHITE);
    line(222, 265, 422, 265);
    outtextxy(270, 250, "naczynie zewnetrzne");
    page_chime();
    delay(1000);

    setcolor(BROWN);
    // The pads come before the inner vessel, because its corners at (100, 370) and (200, 370)
    // overlap them and have to end up on top.
    rectangle(82, 368, 102, 388);
    setfillstyle(CLOSE_DOT_FILL, BROWN);
    floodfill(90, 380, BROWN);
    rectangle(198, 368, 218, 388);
    floodfill(210, 380, BROWN);
    setcolor(WHITE);
    line(210, 375, 407, 375);
    outtextxy(270, 360, "podkladki korkowe");

    setlinestyle(SOLID_LINE, 1, THICK_WIDTH);
    setcolor(LIGHTGREEN);
    line(100, 250, 100, 370);
    line(100, 370, 200, 370);
    line(200, 370, 200, 250);
    setlinestyle(SOLID_LINE, 0, LineWidth{0});
    setcolor(WHITE);
    line(200, 295, 425, 295);
    outtextxy(270, 280, "naczynie wewnetrzne");
    page_chime();
    delay(1000);

    wait_for_enter();
    // Uses the same rectangle as the blue panel, so the red one replaces it exactly, text
    // included.
    text_panel(RED, 15, 15, 620, 150, 100, 50);
    setcolor(WHITE);
    outtextxy(30, 20, "   W cwiczeniach szkolnych do kalorymetru wlewa sie");
    outtextxy(20, 45, "najczesciej wode.");
    erase_button_area(400, BLACK);
    delay(50);
    chime_and_wait_for_enter();
    // fill_with_water() draws in the current line style, so the dashes are set before the call. It
    // leaves its last tone sounding, which is why nosound() follows at once. The limit of 280
    // keeps the water 30 pixels below the rims at y 250.
    setlinestyle(DASHED_LINE, 0, LineWidth{0});
    fill_with_water(280);
    nosound();
    delay(1000);
    setlinestyle(SOLID_LINE, 0, LineWidth{0});
    erase_button_area(400, BLACK);
    setcolor(WHITE);
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    line(190, 340, 307, 340);
    outtextxy(270, 325, "woda");
    delay(500);

    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    setcolor(WHITE);
    // Continues the red panel's paragraph under the lines at y 20 and 45, so no new panel is
    // drawn.
    outtextxy(20, 70, "Kalorymetr zamyka sie szczelnie przykrywka, w ktorej tkwi");
    outtextxy(20, 95, "termometr.");
    delay(50);
    chime_and_wait_for_enter();

    setlinestyle(SOLID_LINE, 1, THICK_WIDTH);
    setcolor(LIGHTMAGENTA);
    // The lid is two pieces with a gap from x 108 to 118, through which the thermometer passes at
    // x 111 to 115.
    line(77, 250, 108, 250);
    line(118, 250, 223, 250);
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    setlinestyle(SOLID_LINE, 0, LineWidth{0});
    setcolor(WHITE);
    line(180, 250, 200, 235);
    line(200, 235, 355, 235);
    outtextxy(270, 220, "przykrywka");
    page_chime();
    delay(1000);

    setlinestyle(SOLID_LINE, 1, THICK_WIDTH);
    setcolor(YELLOW);
    rectangle(111, 150, 115, 340);
    setcolor(RED);
    rectangle(112, 335, 114, 340);
    // The column takes the current colour and line style, so RED and the thick line must be set by
    // now. It starts at y 338, inside the red foot just drawn from 335 to 340.
    thermometer_rise(338, 240);
    setlinestyle(SOLID_LINE, 0, LineWidth{0});
    setcolor(WHITE);
    line(17, 215, 105, 215);
    outtextxy(20, 200, " termometr ");
    page_chime();
    erase_button_area(400, BLACK);
    delay(1000);

    draw_esc_button();
    draw_back_button();
    // This is the last page of the three, so PgUp is not accepted and the loop ignores it.
    key_loop({key_esc, key_pgdn});
    page_chime();
    return last_key() == key_pgdn ? screen_id::heat_equation_page : screen_id::calorimetry_menu;
}

}  // namespace zyr
