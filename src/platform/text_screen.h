// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The text cells as the console writes them: in text mode into the cells, over graphics as 8 x 16 pixel
// cells.
#pragma once

#include <cstdint>

#include "platform/console_state.h"
#include "platform/platform.h"

namespace zyr {

inline constexpr int cell_width_px = 8;
inline constexpr int cell_height_px = 16;

int text_colour(std::uint8_t attribute);
int background_colour(std::uint8_t attribute);

// One character into screen cell (column, row): over graphics its glyph in the text colour on black.
void put_cell(Display& display, int column, int row, std::uint8_t ch, std::uint8_t attribute);
// Blanked cells: a space on the background in text mode, the text colour filling the cell over graphics.
void blank_cells(Display& display, const Rect& area, std::uint8_t attribute);
// Rows first_row + 1 .. y2 of the window move up one; its last row is blanked.
void shift_rows_up(Display& display, const Rect& window, int first_row, std::uint8_t attribute);

// At the cursor, moving right; past the window's last column it takes a line end.
void echo_char(Display& display, ConsoleState& console, std::uint8_t ch,
               LastRowLineEnd last_row = LastRowLineEnd::scroll);
// Cursor to the window's first column one row down; on the last row the window's rows move up one, unless
// last_row keeps the cursor there over graphics.
void line_end(Display& display, ConsoleState& console, LastRowLineEnd last_row = LastRowLineEnd::scroll);
// Backspace as the line input shows it: one cell left (never past the first) and an empty cell there.
void erase_back(Display& display, ConsoleState& console);

// Keeps the display's cursor cell on the console cursor.
void sync_cursor(Display& display, const ConsoleState& console);

}  // namespace zyr
