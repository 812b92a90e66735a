// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>

#include "exercise/exercise.h"
#include "exercise/number_field.h"
#include "kit/screen_kit.h"
#include "lessons/calorimeter_figure.h"
#include "platform/console.h"
#include "platform/graphics.h"

namespace zyr {

namespace {

// Runs the calorimeter exercise from its statement to the computed answer. calorimeter_exercise
// calls the drawing steps in a fixed order; they share the screen and its current colour, line and
// text styles, so a step may rely on what the one before left set. read_data gathers three checked
// entries in an exercise_data, which show_result passes to final_temperature. prompt_panel
// repaints the strip under the statement for a new prompt, while the figure and its labels stay
// below.
struct exercise_data {
    double m_water = 0;
    double t_water = 0;
    double m_copper = 0;
};

void two_chimes() {
    page_chime();
    page_chime();
}

void draw_problem_statement() {
    draw_lesson_frame();
    setcolor(BLUE);
    rectangle(15, 15, 620, 70);
    setfillstyle(SOLID_FILL, BLUE);
    floodfill(100, 50, BLUE);
    setcolor(YELLOW);
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    outtextxy(270, 20, "CWICZENIE");
    line(260, 35, 340, 35);
    outtextxy(30, 40, "  Do kalorymetru zawierajacego m1 kg wody o temp. t   C wrzucono m2 kg ");
    outtextxy(20, 55, "miedzi o temp. 100  C.  Jaka temperatura ustali sie w kalorymetrze ? . ");
    // The texts leave gaps for these. The o at y 35 and the one at y 50 stand 5 above their lines
    // (40 and 55) as degree signs; the one at y 42 is the subscript of t.
    outtextxy(441, 35, "o");
    outtextxy(425, 42, "o");
    outtextxy(164, 50, "o");
    two_chimes();
    wait_for_enter();
}

void draw_calorimeter_figure() {
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    setcolor(LIGHTCYAN);
    line(80, 250, 80, 390);
    line(80, 390, 220, 390);
    line(220, 390, 220, 250);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setcolor(BROWN);
    rectangle(82, 368, 102, 388);
    setfillstyle(CLOSE_DOT_FILL, BROWN);
    floodfill(90, 380, BROWN);
    rectangle(198, 368, 218, 388);
    floodfill(210, 380, BROWN);
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    setcolor(LIGHTGREEN);
    line(100, 250, 100, 370);
    line(100, 370, 200, 370);
    line(200, 370, 200, 250);
    setlinestyle(DASHED_LINE, 0, NORM_WIDTH);
    fill_with_water(265);
    nosound();
    delay(1000);
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    setcolor(LIGHTMAGENTA);
    // The lid is drawn in two parts: the gap from x 108 to 118 lets the thermometer, 111 to 115,
    // pass through.
    line(77, 250, 108, 250);
    line(118, 250, 223, 250);
    setcolor(YELLOW);
    rectangle(111, 155, 115, 340);
    setcolor(RED);
    rectangle(112, 335, 114, 340);
    thermometer_rise(338, 240);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
}

// The subscripts and degree signs here and below sit in the gaps the small font leaves in the texts; where a
// gap lies beside the usual point, the symbol stands at the gap's nearest end, one clear column from the ink.
void draw_figure_labels() {
    setcolor(LIGHTMAGENTA);
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    // The rows at y 160, 228 and 260 match text_at in copper_mass_field, water_mass_field and
    // water_temp_field, which puts each accepted entry at x 555, before its unit. Row 195 gets the
    // given copper temperature. Move a label and its value together.
    outtextxy(420, 160, "masa miedzi m  =      kg ");
    outtextxy(283, 195, "temperatura poczatkowa miedzi t  =       C ");
    outtextxy(432, 228, "masa wody m  =      kg ");
    outtextxy(229, 260, "temp. poczatkowa wody w kalorymetrze t  =       C ");
    outtextxy(252, 292, "temp. koncowa wody w kalorymetrze t  =   ?   C");
    circle(598, 195, 2);
    circle(598, 260, 2);
    circle(598, 292, 2);
    settextstyle(SMALL_FONT, HORIZ_DIR, 3);
    // In the labels, as in the formula, 1 marks copper and 2 water.
    outtextxy(522, 166, " 1 ");
    outtextxy(522, 201, " 1 ");
    outtextxy(522, 234, " 2 ");
    outtextxy(522, 266, " 2 ");
}

exercise_data read_data() {
    exercise_data data;
    prompt_panel(RED, 140, SANS_SERIF_FONT, 1);
    outtextxy(30, 90, "  Podaj mase wody w kalorymetrze w kilogramach. ");
    two_chimes();
    draw_enter_button();
    // Only the value is kept: read_number_field has already drawn the typed text beside its label.
    data.m_water = read_number_field(water_mass_field).value;
    prompt_panel(GREEN, 140, SANS_SERIF_FONT, 1);
    outtextxy(30, 90, "  Podaj temp.  poczatkowa wody w kalorymetrze w C , ");
    two_chimes();
    draw_enter_button();
    data.t_water = read_number_field(water_temp_field).value;
    prompt_panel(LIGHTMAGENTA, 140, SANS_SERIF_FONT, 1);
    outtextxy(30, 90, "   Podaj mase miedzi w kilogramach. ");
    two_chimes();
    draw_enter_button();
    data.m_copper = read_number_field(copper_mass_field).value;
    return data;
}

void draw_copper_block() {
    setcolor(LIGHTRED);
    rectangle(150, 340, 180, 365);
    setfillstyle(SOLID_FILL, LIGHTRED);
    floodfill(160, 360, LIGHTRED);
}

// The copper temperature is given, not asked: its field turns black and shows 100.0.
void show_copper_temperature() {
    prompt_panel(BROWN, 140, SANS_SERIF_FONT, 1);
    outtextxy(30, 95, " Temp. poczatkowa miedzi zgodnie z trescia zadania 100 C. ");
    two_chimes();
    draw_enter_button();
    // Row 13 goes white, then black, like the cells of an entry field, but no line is read.
    window(70, 13, 74, 13);
    textcolor(WHITE);
    clrscr();
    textcolor(BLACK);
    window(70, 13, 74, 13);
    clrscr();
    setcolor(YELLOW);
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    outtextxy(555, 195, tenths_text(t_copper));
    // The next pauses echo into this black corner of the figure.
    window(70, 24, 74, 24);
    clrscr();
    erase_button_area();
    two_chimes();
    delay(200);
    wait_for_enter();
}

// Drawn in the yellow that the Enter button left.
void show_specific_heats() {
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    // The heats are typed into these texts, so they must change together with heat_water and
    // heat_copper.
    outtextxy(280, 315, "przyjeto cieplo wl. wody c = 4186 J/kg  C");
    outtextxy(280, 335, "przyjeto cieplo wl. miedzi c = 385 J/kg  C");
    outtextxy(468, 320, "2");
    outtextxy(480, 340, "1");
    circle(583, 317, 2);
    circle(587, 337, 2);
    two_chimes();
    wait_for_enter();
}

void show_formula() {
    // This panel reaches y 150, not 140, because read_answer and show_result go on writing in it,
    // at y 95, 110 and 130, without a new prompt_panel.
    prompt_panel(RED, 150, SMALL_FONT, 5);
    outtextxy(30, 75, "Do obliczen zastosowano wzor: ");
    setcolor(YELLOW);
    outtextxy(280, 75, "c m (t - t) = c m (t - t ) ");
    settextstyle(SMALL_FONT, HORIZ_DIR, 4);
    outtextxy(288, 81, "1");
    outtextxy(306, 81, "1");
    outtextxy(326, 81, "1");
    outtextxy(401, 81, "2");
    outtextxy(421, 81, "2");
    outtextxy(474, 81, "2");
    erase_button_area();
    two_chimes();
    delay(300);
    // Drawn last, since erase_button_area would remove it; read_answer draws no button before it
    // reads.
    draw_enter_button();
}

// The answer is only drawn; the next pause echoes into four black cells of the figure, which stay set.
void read_answer() {
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    setcolor(WHITE);
    outtextxy(15, 95, " Oblicz temp., ktora ustali sie w kalorymetrze w wyniku");
    outtextxy(423, 95, "  wyrownania temperatur,");
    outtextxy(15, 110, " Wpisz wynik w stopniach Celsjusza ");
    // The entry is not compared with the result: show_result asks the pupil to do that. The field
    // still repeats until the number is above 0 and at most 100.
    read_number_field(answer_field);
    textcolor(BLACK);
    window(25, 12, 28, 12);
    erase_button_area();
    two_chimes();
    wait_for_enter();
}

void show_result(const exercise_data& data) {
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    setcolor(RED);
    thermometer_rise(280, 190);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    // The box lies on the final temperature's row and ends at x 590, short of the degree circle
    // around x 598.
    rectangle(550, 290, 590, 305);
    setfillstyle(SOLID_FILL, RED);
    floodfill(580, 300, RED);
    double t_final = final_temperature(data.m_water, data.t_water, data.m_copper);
    setcolor(WHITE);
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    outtextxy(552, 291, tenths_text(t_final));
    erase_button_area();
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    setcolor(YELLOW);
    outtextxy(15, 130, "  Porownaj swoj wynik z wynikiem z komputera i wyciagnij  ");
    outtextxy(440, 130, "  odpowiednie wnioski.");
    draw_esc_button();
}

}  // namespace

void prompt_panel(int colour, int bottom_y, Font font, int size) {
    setcolor(colour);
    rectangle(15, 75, 620, bottom_y);
    setfillstyle(SOLID_FILL, colour);
    // The fill spreads from (100, 80) until it meets the outline's colour, so bottom_y must lie
    // below that point on the screen. Pixels already in that colour stop it too, so a panel needs
    // another colour than the one it covers: the calls go red, green, light magenta, brown, red.
    floodfill(100, 80, colour);
    erase_button_area();
    settextstyle(font, HORIZ_DIR, size);
    setcolor(WHITE);
}

// Every accepted mass is above 0, so no divisor is zero; in double the largest intermediate the bounds allow
// (ratio * t_water, about 1e70 for 1e-63 kg of copper) stays finite, and the result tends to t_water.
double final_temperature(double m_water, double t_water, double m_copper) {
    double a = heat_copper * m_copper;
    double b = heat_water * m_water;
    // The heat balance a * (t_copper - t) = b * (t - t_water), divided by a and solved for t. For
    // 1 kg of water at 20 C and 1 kg of copper, ratio is about 10.873, d -11.873 and f -317.45,
    // which gives about 26.74.
    double ratio = b / a;
    double d = -1 - ratio;
    double e = ratio * t_water;
    double f = -t_copper - e;
    return f / d;
}

std::string tenths_text(double value) {
    // With no buffer, snprintf only returns the length without the final null, 5 for "100.0". The
    // second call's extra 1 makes room for that null, which lands on the string's own terminator.
    int length = std::snprintf(nullptr, 0, "%3.1f", value);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%3.1f", value);
    return text;
}

screen_id calorimeter_exercise() {
    draw_problem_statement();
    draw_calorimeter_figure();
    draw_figure_labels();
    exercise_data data = read_data();
    draw_copper_block();
    show_copper_temperature();
    show_specific_heats();
    show_formula();
    read_answer();
    show_result(data);
    do {
        // The key is stored through last_key(), so the Esc that ends the loop is still there after
        // the return.
        last_key() = read_key();
    } while (last_key() != key_esc);
    page_chime();
    return screen_id::calorimetry_menu;
}

}  // namespace zyr
