// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/thermometer.h"

#include "platform/console.h"
#include "platform/graphics.h"

namespace zyr {

// The inner lines at 502 and 518 and the rectangle's top and bottom enclose the strip that
// fill_thermometer_strip paints. The taper below y 350 lies outside it and stays unfilled.
void draw_thermometer_body(int dx, int colour) {
    setcolor(colour);
    rectangle(498 + dx, 30, 522 + dx, 350);
    line(500 + dx, 28, 520 + dx, 28);
    line(502 + dx, 26, 518 + dx, 26);
    line(502 + dx, 30, 502 + dx, 350);
    line(518 + dx, 30, 518 + dx, 350);
    line(502 + dx, 350, 505 + dx, 430);
    line(505 + dx, 430, 515 + dx, 430);
    line(515 + dx, 430, 518 + dx, 350);
}

// The border must be the colour the body was drawn in, or the fill runs past the strip.
void fill_thermometer_strip(int dx, int fill, int border) {
    setfillstyle(SOLID_FILL, fill);
    floodfill(515 + dx, 200, border);
}

void draw_thermometer_capillary(int dx) {
    setcolor(GREEN);
    line(509 + dx, 50, 509 + dx, 432);
    line(510 + dx, 50, 510 + dx, 432);
    line(511 + dx, 50, 511 + dx, 432);
}

void draw_thermometer_scale(int dx, const thermometer_scale& scale) {
    setcolor(WHITE);
    // Both ends are included: 350 down to 50 gives 11 marks. They span 503 to 517, just inside the
    // strip's borders.
    for (int y = scale.first_mark_y; y >= scale.last_mark_y; y -= 30) line(503 + dx, y, 517 + dx, y);
    settextstyle(SMALL_FONT, HORIZ_DIR, 4);
    // dx is not added here, because labels hold final screen points; a scale therefore fits one
    // offset only.
    for (const scale_label& label : scale.labels) outtextxy(label.x, label.y, label.text);
}

void draw_thermometer_bulb(int dx) {
    setcolor(RED);
    circle(510 + dx, 432, 6);
    setfillstyle(SOLID_FILL, RED);
    // The seed is 5 right of and 2 above the centre, inside the radius of 6. Only red stops the
    // fill, so it covers the ends of the capillary and body.
    floodfill(515 + dx, 430, RED);
}

void draw_thermometer(int dx, int body_colour, int strip_colour, const thermometer_scale& scale) {
    draw_thermometer_body(dx, body_colour);
    fill_thermometer_strip(dx, strip_colour, body_colour);
    draw_thermometer_capillary(dx);
    draw_thermometer_scale(dx, scale);
    draw_thermometer_bulb(dx);
}

void raise_thermometer_column(int dx, int top_y, std::optional<int> closing_tone_hz) {
    setcolor(RED);
    std::int16_t column_top_y = 430;
    // The three lines cover the capillary's own columns. Each pass redraws them from y 430, one
    // pixel longer.
    do {
        --column_top_y;
        line(509 + dx, 430, 509 + dx, column_top_y);
        line(510 + dx, 430, 510 + dx, column_top_y);
        line(511 + dx, 430, 511 + dx, column_top_y);
        delay(400);
        sound(100);
    } while (column_top_y > top_y);  // a top at or below the bulb still takes its one step
    // With no closing tone the hum is left sounding through the last delay, until nosound() ends
    // it.
    if (closing_tone_hz) sound(*closing_tone_hz);
    delay(600);
    nosound();
}

}  // namespace zyr
