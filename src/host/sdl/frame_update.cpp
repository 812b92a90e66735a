/*
 * Decides how much of the window to draw again by comparing the frame last shown with the current
 * one: all of it when forced, at first or after a new revision or mode, else only text cells whose
 * cursor changed.
 */
#include "host/sdl/frame_update.h"

namespace zyr {

namespace {

void add_cell(FrameUpdate& update, CellPosition cell) {
    for (int i = 0; i < update.cell_count; ++i)
        if (update.cells[i] == cell) return;
    update.cells[update.cell_count++] = cell;
}

}  // namespace

FrameUpdate frame_update(const std::optional<ShownFrame>& shown, const ShownFrame& now, Repaint repaint) {
    FrameUpdate update;
    if (repaint == Repaint::forced || !shown || shown->revision != now.revision || shown->mode != now.mode) {
        update.redraw = FrameRedraw::whole;
        return update;
    }
    if (now.mode != DisplayMode::text) return update;
    // The old cell must lose its cursor and the new one gain it: a move gives two cells, a blink
    // one.
    if (shown->cursor_drawn) add_cell(update, {shown->cursor_column, shown->cursor_row});
    if (now.cursor_drawn) add_cell(update, {now.cursor_column, now.cursor_row});
    const bool same_cursor = shown->cursor_drawn == now.cursor_drawn &&
                             (!now.cursor_drawn || (shown->cursor_column == now.cursor_column &&
                                                    shown->cursor_row == now.cursor_row));
    if (same_cursor) update.cell_count = 0;
    update.redraw = update.cell_count > 0 ? FrameRedraw::cells : FrameRedraw::nothing;
    return update;
}

}  // namespace zyr
