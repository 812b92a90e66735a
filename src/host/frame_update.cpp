// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/frame_update.h"

namespace zyr {

namespace {

// Finds the least the window must redraw by comparing two snapshots of the display. shown_frame
// takes a snapshot, and frame_update compares the presented one with the current one, gathering
// the cursor's cells through add_cell, which skips a repeat so that the two cells of an update
// suffice.
void add_cell(FrameUpdate& update, CellPosition cell) {
    for (int i = 0; i < update.cell_count; ++i)
        if (update.cells[i] == cell) return;
    update.cells[update.cell_count++] = cell;
}

}  // namespace

ShownFrame shown_frame(const Display& d, bool cursor_phase_on) {
    // Columns and rows count from 1; a cursor outside the grid counts as not drawn, so its cell
    // never reaches an update.
    const bool on_screen = d.cursor_column >= 1 && d.cursor_column <= text_columns && d.cursor_row >= 1 &&
                           d.cursor_row <= text_rows;
    return {d.revision, d.mode, d.mode == DisplayMode::text && d.cursor_shown && on_screen && cursor_phase_on,
            d.cursor_column, d.cursor_row};
}

FrameUpdate frame_update(const std::optional<ShownFrame>& shown, const ShownFrame& now, Repaint repaint) {
    FrameUpdate update;
    if (repaint == Repaint::forced || !shown || shown->revision != now.revision || shown->mode != now.mode) {
        update.redraw = FrameRedraw::whole;
        return update;
    }
    if (now.mode != DisplayMode::text) return update;
    if (shown->cursor_drawn) add_cell(update, {shown->cursor_column, shown->cursor_row});
    if (now.cursor_drawn) add_cell(update, {now.cursor_column, now.cursor_row});
    // Positions matter only while the cursor is drawn: a hidden cursor that moves redraws nothing,
    // a move from column 5 to 6 two cells, a blink one.
    const bool same_cursor = shown->cursor_drawn == now.cursor_drawn &&
                             (!now.cursor_drawn || (shown->cursor_column == now.cursor_column &&
                                                    shown->cursor_row == now.cursor_row));
    if (same_cursor) update.cell_count = 0;
    update.redraw = update.cell_count > 0 ? FrameRedraw::cells : FrameRedraw::nothing;
    return update;
}

}  // namespace zyr
