// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/screen_kit.h"
#include "lessons/lessons.h"
#include "lessons/thermometer.h"
#include "lessons/thermometer_scales.h"
#include "platform/graphics.h"

namespace zyr {

namespace {

// An open trapezoid of water, light blue up to its surface line; the thermometers then stand in it.
void draw_water_vessel() {
    // The outline and the surface line share one colour because the fill below stops only at
    // GREEN.
    setcolor(GREEN);
    line(480, 400, 510, 460);
    line(510, 460, 570, 460);
    line(570, 460, 600, 400);
    // The surface meets the walls exactly: ten pixels below the rim the sloping sides have moved
    // in by five, to x 485 and 595. This closes the open top; a gap here would let the fill spill
    // over the page.
    line(485, 410, 595, 410);
    setfillstyle(SOLID_FILL, LIGHTBLUE);
    // The seed must lie inside the closed shape. At y 420 the walls stand at x 490 and 590, so 515
    // is well within.
    floodfill(515, 420, GREEN);
}

// Goes between drawing a thermometer and raising its column, so the reader starts the movement
// with Enter.
void pause_and_erase_button() {
    wait_for_enter();
    erase_button_area(400, BLACK);
}

// Draws the frame, so it must come before everything else on a page. It leaves LIGHTMAGENTA and
// the title font current, which is why each page sets its own colour and font next.
void draw_scale_page_title(int x, std::string_view title, int underline_x1, int underline_x2) {
    draw_lesson_frame();
    setcolor(LIGHTMAGENTA);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    outtextxy(x, 25, title);
    line(underline_x1, 50, underline_x2, 50);
}

// The yellow caption reading upward along the left side of a thermometer.
void draw_vertical_caption(int x, std::string_view caption) {
    setcolor(YELLOW);
    settextstyle(SMALL_FONT, VERT_DIR, 4);
    outtextxy(x, 50, caption);
}

// Common ending of the three scale pages. Esc is the only key given to the loop, so the result
// needs no look at last_key().
screen_id leave_to_temperature_menu() {
    draw_esc_button();
    key_loop({key_esc});
    page_chime();
    return screen_id::temperature_menu;
}

}  // namespace

screen_id celsius_page() {
    draw_scale_page_title(200, " Skala Celsjusza", 205, 360);

    setcolor(63);
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    outtextxy(30, 65, " W zyciu codziennym najczesciej stosowana jest");
    outtextxy(20, 90, "miedzynarodowa skala temperatur, zwana skala");
    outtextxy(20, 115, "Celsjusza. Na tej skali temperaturze topnienia");
    outtextxy(20, 140, "lodu odpowiada punkt 0, a temperaturze wrzenia");
    outtextxy(20, 165, "wody punkt 100, pod warunkiem, ze lod topnieje,");
    outtextxy(20, 190, "a woda wrze pod normalnym cisnieniem atmosfe-");
    outtextxy(20, 215, "rycznym (760 mm Hg). Odstep miedzy tymi dwoma");
    outtextxy(20, 240, "punktami podzielono na 100 rownych czesci, zwa-");
    outtextxy(20, 265, "nych stopniami temperatury w skali Celsjusza.");
    outtextxy(20, 290, "Skale te mozna przedluzyc poza oba punkty");
    outtextxy(20, 315, "stale, a temperatury ponizej punktu zero");
    outtextxy(20, 340, "sa ujemne.");
    outtextxy(23, 365, "Temp. w skali Celsjusza oznaczamy np. 45 C.");
    circle(404, 370, 3);  // centred in the blank the font leaves between "45" and "C"

    draw_thermometer(0, BLUE, DARKGRAY, celsius_page_scale);
    pause_and_erase_button();
    // With 0 at y 350 and 3 pixels a degree, y 210 stands for (350 - 210) / 3, or about 47
    // degrees. The climb takes 400 ms a pixel, so a top 10 pixels higher lengthens it by 4
    // seconds. The column ends with a 500 Hz tone.
    raise_thermometer_column(0, 210, 500);
    return leave_to_temperature_menu();
}

// Shows the Kelvin thermometer first and, once its column has risen, a Celsius one beside it. Both
// columns stop at y 250, so the reader sees 273,15 K and 0 C at the same height.
screen_id kelvin_page() {
    draw_scale_page_title(200, " Skala Kelvina", 205, 360);

    setcolor(63);
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 2);
    outtextxy(20, 65, "Jednostka temperatury przyjeta w ukladzie SI");
    outtextxy(20, 90, "jako jednostka podstawowa jest kelwin (K).");
    outtextxy(20, 115, "Jest to jednostka termometrycznej skali");
    outtextxy(20, 140, "Kelvina, zwanej tez skala temperatur bez-");
    outtextxy(20, 165, "wzglednych. Punkt zerowy tej skali, zwany");
    outtextxy(20, 190, "zerem bezwzglednym, odpowiada punktowi");
    outtextxy(20, 215, "-273,15 skali Celsjusza. Stopnie obu skal");
    outtextxy(20, 240, "sa rowne, wiec punktowi 0 skali");
    outtextxy(20, 265, "Celsjusza odpowiada punkt 273,15 skali");
    outtextxy(20, 290, "Kelvina.");
    outtextxy(35, 315, "Temp. w skali Kelvina oznaczamy np. 273 K");

    draw_water_vessel();
    draw_thermometer(0, LIGHTMAGENTA, LIGHTBLUE, kelvin_scale);
    setcolor(YELLOW);
    line(445, 250, 495, 250);
    // The scale left SMALL_FONT size 4 current.
    outtextxy(447, 238, "273,15 K");
    // Must follow the 273,15 K label, since it switches the text direction to vertical and would
    // turn that label as well.
    draw_vertical_caption(485, "termometr ze skala Kelvina");
    pause_and_erase_button();
    // 273.15 K lies 33.15 degrees above the 240 K mark: 350 - 3 * 33.15 is about 250, the level of
    // the yellow line.
    raise_thermometer_column(0, 250, std::nullopt);

    // The offset has to be 60 because the labels of this scale already include it. With another
    // value the body would move and the labels would stay behind.
    draw_thermometer(60, BLUE, DARKGRAY, celsius_beside_kelvin_scale);
    draw_vertical_caption(545, " termometr ze skala Celsjusza");
    pause_and_erase_button();
    raise_thermometer_column(60, 250, std::nullopt);
    return leave_to_temperature_menu();
}

screen_id fahrenheit_page() {
    draw_scale_page_title(180, "Skala Fahrenheita", 185, 380);

    setcolor(63);
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    outtextxy(30, 65, " W krajach anglojezycznych stosuje sie nie-");
    outtextxy(20, 90, "kiedy skale temperatur Fahrenheita, na kto-");
    outtextxy(20, 115, "rej temperature topnienia lodu oznaczono");
    outtextxy(20, 140, "punktem 32, a temperature wrzenia wody");
    outtextxy(20, 165, "punktem 212. Punkt zerowy skali Fahrenheita");
    outtextxy(20, 190, "odpowiada temperaturze krzepniecia wodnego");
    outtextxy(20, 215, "roztworu salmiaku.");
    outtextxy(35, 265, "Temp. w skali Fahrenheita oznaczamy np. 32 F");
    // The degree sign is placed by hand in the gap before the F, so a change to the text or font
    // above means finding its position again.
    circle(437, 267, 3);

    draw_water_vessel();
    draw_thermometer(0, LIGHTMAGENTA, LIGHTBLUE, fahrenheit_scale);
    draw_vertical_caption(485, "termometr ze skala Fahrenheita");
    pause_and_erase_button();
    // The lowest mark, 29 F, is at y 340. Three marks of 30 pixels higher is 32 F, at y 250.
    raise_thermometer_column(0, 250, std::nullopt);

    draw_thermometer(60, BLUE, DARKGRAY, celsius_beside_fahrenheit_scale);
    draw_vertical_caption(545, "termometr ze skala Celsjusza");
    pause_and_erase_button();
    // On this scale 0 C is three marks above -30 at y 340, again y 250, so the melting point of
    // ice stands level on both thermometers.
    raise_thermometer_column(60, 250, std::nullopt);
    return leave_to_temperature_menu();
}

}  // namespace zyr
