// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_screen.h"

#include <algorithm>
#include <cstring>

#include "platform/bitmap_font.h"

namespace zyr {

// Writes console characters either into the text cells or, in graphics mode, as pixels of the
// framebuffer; the mode is checked at each write. echo_char, line_end and erase_back work in
// cursor positions counted from 1 inside the console window, convert them to screen cells for
// put_cell and shift_rows_up, and finish by copying the cursor to the display through sync_cursor.
// Changes to cells or pixels end in display.touch(), which shift_rows_up reaches through
// blank_cells. Coordinates are not clipped here, so callers must keep areas on the screen.
int text_colour(std::uint8_t attribute) {
    return attribute & 0x0F;
}
// Bit 7 is masked off: attribute 0x9E gives background 1, with text colour 14.
int background_colour(std::uint8_t attribute) {
    return (attribute >> 4) & 0x07;
}

namespace {

bool over_graphics(const Display& display) {
    return display.mode == DisplayMode::graphics;
}

// Width must not be negative, because memset takes it as an unsigned size.
void fill_pixels(Framebuffer& fb, int x, int y, int width, int height, std::uint8_t colour) {
    for (int row = y; row < y + height; ++row) std::memset(fb.row(row) + x, colour & 15, width);
}

void draw_glyph(Framebuffer& fb, int column, int row, std::uint8_t ch, std::uint8_t colour) {
    const auto& glyph = console_glyph(ch);
    const int x0 = (column - 1) * cell_width_px;
    const int y0 = (row - 1) * cell_height_px;
    for (int dy = 0; dy < cell_height_px; ++dy) {
        std::uint8_t* out = fb.row(y0 + dy) + x0;
        for (int dx = 0; dx < cell_width_px; ++dx) out[dx] = (glyph[dy] & (0x80 >> dx)) ? colour : BLACK;
    }
}

// Cells count from 1 and pixels from 0: window (11, 3, 20, 4) becomes x 80, y 32, 80 wide and 32
// high.
void window_pixel_box(const Rect& w, int& x, int& y, int& width, int& height) {
    x = (w.x1 - 1) * cell_width_px;
    y = (w.y1 - 1) * cell_height_px;
    width = w.width() * cell_width_px;
    height = w.height() * cell_height_px;
}

}  // namespace

void put_cell(Display& display, int column, int row, std::uint8_t ch, std::uint8_t attribute) {
    if (over_graphics(display)) {
        draw_glyph(display.pixels, column, row, ch, static_cast<std::uint8_t>(text_colour(attribute)));
    } else {
        display.cells.at(column, row) = Cell{ch, attribute};
    }
    display.touch();
}

void blank_cells(Display& display, const Rect& area, std::uint8_t attribute) {
    if (over_graphics(display)) {
        int x, y, width, height;
        window_pixel_box(area, x, y, width, height);
        fill_pixels(display.pixels, x, y, width, height, static_cast<std::uint8_t>(text_colour(attribute)));
    } else {
        for (int row = area.y1; row <= area.y2; ++row)
            for (int column = area.x1; column <= area.x2; ++column)
                display.cells.at(column, row) = Cell{' ', attribute};
    }
    display.touch();
}

void shift_rows_up(Display& display, const Rect& window, int first_row, std::uint8_t attribute) {
    if (over_graphics(display)) {
        int x, y, width, height;
        window_pixel_box(window, x, y, width, height);
        Framebuffer& fb = display.pixels;
        // Runs top down so each pixel row is read before it is overwritten. With first_row equal
        // to y2 nothing moves and only the last row is blanked.
        for (int py = (first_row - 1) * cell_height_px; py < (window.y2 - 1) * cell_height_px; ++py)
            std::memmove(fb.row(py) + x, fb.row(py + cell_height_px) + x, width);
    } else {
        for (int row = first_row; row < window.y2; ++row)
            for (int column = window.x1; column <= window.x2; ++column)
                display.cells.at(column, row) = display.cells.at(column, row + 1);
    }
    blank_cells(display, Rect{window.x1, window.y2, window.x2, window.y2}, attribute);
}

void line_end(Display& display, ConsoleState& console, LastRowLineEnd last_row) {
    const Rect& w = console.window;
    console.cursor_x = 1;
    // In a window with rows 5 to 10, cursor_y 6 is screen row 10, the last, so the cursor row
    // stays and the contents may scroll instead.
    if (w.y1 + console.cursor_y - 1 < w.y2) {
        ++console.cursor_y;
    } else if (last_row == LastRowLineEnd::scroll || !over_graphics(display)) {
        shift_rows_up(display, w, w.y1, console.attribute);
    }
    sync_cursor(display, console);
}

void echo_char(Display& display, ConsoleState& console, std::uint8_t ch, LastRowLineEnd last_row) {
    const Rect& w = console.window;
    // The character is written before the cursor moves, and the wrap follows at once: filling the
    // window's bottom right cell already takes the line end.
    put_cell(display, w.x1 + console.cursor_x - 1, w.y1 + console.cursor_y - 1, ch, console.attribute);
    if (w.x1 + console.cursor_x - 1 < w.x2) {
        ++console.cursor_x;
        sync_cursor(display, console);
    } else {
        line_end(display, console, last_row);
    }
}

void erase_back(Display& display, ConsoleState& console) {
    const Rect& w = console.window;
    // At column 1 the cursor stays and that cell is cleared; it does not climb to the row above.
    // Using put_cell keeps the space glyph on black over graphics, where blank_cells would fill
    // with the text colour.
    console.cursor_x = std::max(1, console.cursor_x - 1);
    put_cell(display, w.x1 + console.cursor_x - 1, w.y1 + console.cursor_y - 1, ' ', console.attribute);
    sync_cursor(display, console);
}

void sync_cursor(Display& display, const ConsoleState& console) {
    display.cursor_column = console.window.x1 + console.cursor_x - 1;
    display.cursor_row = console.window.y1 + console.cursor_y - 1;
}

}  // namespace zyr
