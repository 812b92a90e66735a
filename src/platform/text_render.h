// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the 80 x 25 text cells into pixels (640 x 400, 8 x 16 cells), for the window and for shots.
#pragma once

#include "platform/framebuffer.h"
#include "platform/platform.h"

namespace zyr {

inline constexpr int text_screen_height = 400;

// cursor_phase_on: whether a blinking cursor is in its visible half (drawn only when display.cursor_shown).
void render_text_cells(const Display& display, Framebuffer& out, bool cursor_phase_on);

// What a host shows: the graphics screen, or the text cells rendered into text_picture (640 x 400).
const Framebuffer& shown_picture(const Display& display, Framebuffer& text_picture, bool cursor_phase_on);

// One cell (and the cursor, if it is there), for a frame in which nothing else changed.
void render_text_cell(const Display& display, Framebuffer& out, int column, int row, bool cursor_phase_on);

}  // namespace zyr
