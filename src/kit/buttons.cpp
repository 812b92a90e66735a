// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/screen_kit.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/pc_keys.h"

namespace zyr {

namespace {

// One slot of the button row: the shadow 5 pixels right of and below the face, both with their fill seeds.
struct ButtonSlot {
    int left, top;  // the face's top-left corner; face and shadow are 185 x 35 pixels
    int shadow_seed_x;
    int face_seed_x;
};

constexpr ButtonSlot left_slot{25, 415, 40, 35};
constexpr ButtonSlot middle_slot{225, 415, 235, 230};
constexpr ButtonSlot right_slot{425, 415, 435, 430};

// Shadow, face and the two highlight lines 2 pixels inside the face's left and top edges.
void draw_button_body(const ButtonSlot& s, int face_colour, int highlight_colour) {
    setcolor(13);
    rectangle(s.left + 5, s.top + 5, s.left + 190, s.top + 40);
    setfillstyle(SOLID_FILL, 13);
    floodfill(s.shadow_seed_x, s.top + 15, 13);

    setcolor(face_colour);
    rectangle(s.left, s.top, s.left + 185, s.top + 35);
    setfillstyle(SOLID_FILL, face_colour);
    floodfill(s.face_seed_x, s.top + 5, face_colour);

    setcolor(highlight_colour);
    line(s.left + 2, s.top + 2, s.left + 2, s.top + 33);
    line(s.left + 2, s.top + 2, s.left + 70, s.top + 2);
}

// The face and its shadow answer for the key.
void mark_button(const ButtonSlot& s, PcKey key) {
    key_area(s.left, s.top, s.left + 190, s.top + 40, key);
}

}  // namespace

void draw_esc_button() {
    draw_button_body(left_slot, 4, 9);
    setcolor(14);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
    outtextxy(35, 420, " < Esc - wyjscie > ");
    mark_button(left_slot, PcKey::escape);
}

void draw_next_button() {
    draw_button_body(middle_slot, 9, 10);
    setcolor(14);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
    outtextxy(225, 420, " < PgUp -        >");
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    outtextxy(328, 419, "strona");
    outtextxy(328, 431, "nastepna");
    mark_button(middle_slot, PcKey::page_up);
}

void draw_back_button() {
    draw_button_body(right_slot, 9, 10);
    setcolor(14);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
    outtextxy(425, 420, " < PgDn -        >");
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    outtextxy(538, 419, "strona");
    outtextxy(538, 431, "wstecz");
    mark_button(right_slot, PcKey::page_down);
}

void draw_enter_button() {
    // Highlight in the face colour: the Enter button shows no highlight.
    draw_button_body(middle_slot, 9, 9);
    setcolor(14);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
    outtextxy(225, 420, " <wcisnij - ENTER>");
    mark_button(middle_slot, PcKey::enter);
}

void menu_line(int x, int y, std::string_view text, PcKey key) {
    outtextxy(x, y, text);
    key_area(x, y, x + textwidth(text) - 1, y + textheight(text), key);  // descenders reach the last row
}

void wait_for_enter() {
    draw_enter_button();
    // Over the page the pause's line ends stay on the window's last row: no pause moves or blanks the
    // picture.
    read_line(LastRowLineEnd::stay_over_graphics);
}

void erase_button_area(int top, int colour) {
    setcolor(colour);
    rectangle(220, top, 415, 455);
    setfillstyle(SOLID_FILL, colour);
    floodfill(235, 430, colour);
}

}  // namespace zyr
