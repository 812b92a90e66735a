// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/number_field.h"

#include "exercise/text_to_number.h"
#include "kit/screen_kit.h"
#include "platform/console.h"
#include "platform/graphics.h"

namespace zyr {

namespace {

// Reads a line in a one-row text window, converts it and repeats until the value is within bounds;
// only then is the text drawn on the graphics screen.
void set_field_window(const number_field& field) {
    window(field.first_column, field.row, field.last_column, field.row);
}

}  // namespace

number_entry read_number_field(const number_field& field) {
    for (;;) {
        set_field_window(field);
        textcolor(WHITE);
        clrscr();
        std::string text = read_string();
        read_line();
        if (field.after_line == field_after_line::cleared_black) {
            set_field_window(field);
            textcolor(BLACK);
            clrscr();
        }
        // Malformed text converts to 0, which rejects refuses in every field, so an empty line or
        // "2x" is asked again without a check of its own.
        double value = text_to_number(text);
        if (!rejects(field, value)) {
            setcolor(field.text_colour);
            settextstyle(SMALL_FONT, HORIZ_DIR, 5);
            outtextxy(field.text_at.x, field.text_at.y, text);
            return {text, value};
        }
        error_beep();
    }
}

}  // namespace zyr
