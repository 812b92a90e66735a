/*
 * Draws the buttons along the bottom of a graphics screen and waits on or erases the middle one.
 * Each button is built back to front: a shadow in colour 13, a face shifted 5 pixels up and left
 * that covers most of it, edge lines, then the label. The next and Enter buttons occupy the same
 * place, so drawing one covers the other, and erase_button_area clears that place. Graphics mode
 * must already be on.
 */
#include "platform/console.h"
#include "platform/graphics.h"
#include "shell/screen_kit.h"

namespace zyr {

void draw_esc_button() {
    setcolor(13);
    rectangle(30, 420, 215, 455);
    setfillstyle(SOLID_FILL, 13);
    floodfill(40, 430, 13);

    setcolor(4);
    rectangle(25, 415, 210, 450);
    setfillstyle(SOLID_FILL, 4);
    // The fill runs over the shadow's pixels and stops at the outline just drawn in the same
    // colour, so the outline has to come first and the start point must lie inside it.
    floodfill(35, 420, 4);

    setcolor(9);
    line(27, 417, 27, 448);
    line(27, 417, 95, 417);

    setcolor(14);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
    outtextxy(35, 420, " < Esc - wyjscie > ");
}

void draw_next_button() {
    setcolor(13);
    rectangle(230, 420, 415, 455);
    setfillstyle(SOLID_FILL, 13);
    floodfill(235, 430, 13);

    setcolor(9);
    rectangle(225, 415, 410, 450);
    setfillstyle(SOLID_FILL, 9);
    floodfill(230, 420, 9);

    setcolor(10);
    line(227, 417, 227, 448);
    line(227, 417, 295, 417);

    setcolor(14);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
    outtextxy(225, 420, " < PgUp -        >");
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    outtextxy(328, 419, "strona");
    outtextxy(328, 431, "nastepna");
}

void draw_back_button() {
    setcolor(13);
    rectangle(430, 420, 615, 455);
    setfillstyle(SOLID_FILL, 13);
    floodfill(435, 430, 13);

    setcolor(9);
    rectangle(425, 415, 610, 450);
    setfillstyle(SOLID_FILL, 9);
    floodfill(430, 420, 9);

    setcolor(10);
    line(427, 417, 427, 448);
    line(427, 417, 495, 417);

    setcolor(14);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
    outtextxy(425, 420, " < PgDn -        >");
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    outtextxy(538, 419, "strona");
    outtextxy(538, 431, "wstecz");
}

void draw_enter_button() {
    setcolor(13);
    rectangle(230, 420, 415, 455);
    setfillstyle(SOLID_FILL, 13);
    floodfill(235, 430, 13);

    setcolor(9);
    rectangle(225, 415, 410, 450);
    setfillstyle(SOLID_FILL, 9);
    floodfill(230, 420, 9);

    // Drawn in the face colour: the Enter button shows no highlight.
    setcolor(9);
    line(227, 417, 227, 448);
    line(227, 417, 295, 417);

    setcolor(14);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
    outtextxy(225, 420, " <wcisnij - ENTER>");
}

void wait_for_enter() {
    draw_enter_button();
    // Returns once a whole line is entered; whatever was typed before Enter is dropped.
    read_line();
}

// The fill starts at (235, 430), so top must be less than 430 for that point to lie inside the
// rectangle.
void erase_button_area(int top, int colour) {
    setcolor(colour);
    rectangle(220, top, 415, 455);
    setfillstyle(SOLID_FILL, colour);
    floodfill(235, 430, colour);
}

}  // namespace zyr
