// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window redraws between two frames: everything after a drawing call, only the cursor's cells when
// it blinks or moves alone, nothing when nothing changed; a redrawn cell matches the whole text picture.
#include <gtest/gtest.h>

#include <string>

#include "host/frame_update.h"
#include "platform/platform.h"
#include "platform/text_render.h"
#include "platform/text_screen.h"

namespace zyr {
namespace {

// Flattens an update into one string, so a case states its whole expectation as a literal and a
// failure prints it readably. Two cells come out as "cells 40,24 41,24", in the order they are
// stored, so the comparison checks that order too.
std::string described(const FrameUpdate& u) {
    if (u.redraw == FrameRedraw::nothing) return "nothing";
    if (u.redraw == FrameRedraw::whole) return "whole";
    std::string out = "cells";
    // Only the first cell_count entries are read; the cells are not looked at for the nothing and
    // whole results, which have returned by now.
    for (int i = 0; i < u.cell_count; ++i)
        out += " " + std::to_string(u.cells[i].column) + "," + std::to_string(u.cells[i].row);
    return out;
}

TEST(SdlFrameUpdate, RedrawsOnlyWhatChanged) {
    // The leading 7 stays the same in every case but the drawing call, where 8 alone forces a
    // whole redraw though mode and cursor match.
    const ShownFrame text_on{7, DisplayMode::text, true, 40, 24};
    const ShownFrame text_off{7, DisplayMode::text, false, 40, 24};
    const ShownFrame graphics{7, DisplayMode::graphics, false, 1, 1};
    struct Case {
        const char* what;
        // Empty when no frame has been shown yet, so there is nothing to compare with.
        std::optional<ShownFrame> shown;
        ShownFrame now;
        Repaint repaint;
        const char* expected;
    };
    const Case cases[] = {
        {"the first frame", std::nullopt, text_off, Repaint::when_changed, "whole"},
        {"nothing changed in text mode", text_on, text_on, Repaint::when_changed, "nothing"},
        {"nothing changed in graphics", graphics, graphics, Repaint::when_changed, "nothing"},
        {"the cursor blinks off", text_on, text_off, Repaint::when_changed, "cells 40,24"},
        {"the cursor blinks on", text_off, text_on, Repaint::when_changed, "cells 40,24"},
        {"the cursor moved alone",
         text_on,
         {7, DisplayMode::text, true, 41, 24},
         Repaint::when_changed,
         "cells 40,24 41,24"},
        {"a hidden cursor moved alone",
         text_off,
         {7, DisplayMode::text, false, 41, 24},
         Repaint::when_changed,
         "nothing"},
        {"a drawing call", text_on, {8, DisplayMode::text, true, 40, 24}, Repaint::when_changed, "whole"},
        {"back to graphics",
         text_off,
         {7, DisplayMode::graphics, false, 40, 24},
         Repaint::when_changed,
         "whole"},
        {"the window was exposed", text_on, text_on, Repaint::forced, "whole"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(described(frame_update(c.shown, c.now, c.repaint)), c.expected) << c.what;
}

TEST(SdlFrameUpdate, ARedrawnCellMatchesTheWholeTextPicture) {
    Display d;
    d.cells.at(40, 24) = {'A', 0x1E};  // yellow on blue
    // A neighbour with another glyph and other colours: a redraw of column 40 that spilled over it
    // would break the pixel comparison.
    d.cells.at(41, 24) = {'B', 0x07};
    d.cursor_column = 40;
    d.cursor_row = 24;
    d.cursor_shown = true;
    // Both directions count: switching on has to draw the cursor, switching off has to restore the
    // glyph's pixels beneath it.
    for (const bool phase : {true, false}) {
        Framebuffer whole(screen_width, text_screen_height);
        render_text_cells(d, whole, phase);
        // Start from the other phase's picture: only the redrawn cell may change it.
        Framebuffer redrawn(screen_width, text_screen_height);
        render_text_cells(d, redrawn, !phase);
        // If this call drew nothing, the opposite phase's cursor would stay and the comparison
        // below would fail.
        render_text_cell(d, redrawn, 40, 24, phase);
        EXPECT_EQ(redrawn.pixels(), whole.pixels()) << "cursor phase " << (phase ? "on" : "off");
    }
    Framebuffer on(screen_width, text_screen_height);
    Framebuffer off(screen_width, text_screen_height);
    render_text_cells(d, on, true);
    render_text_cells(d, off, false);
    // The blink changes cell (40, 24), pixels (312..319, 368..383), and nothing else.
    int changed = 0;
    for (int y = 0; y < text_screen_height; ++y)
        for (int x = 0; x < screen_width; ++x) {
            if (on.at({x, y}) == off.at({x, y})) continue;
            ++changed;
            // Columns and rows count from 1 and a cell is 8 x 16 pixels: (40 - 1) * 8 = 312 and
            // (24 - 1) * 16 = 368.
            EXPECT_TRUE(x >= 312 && x < 320 && y >= 368 && y < 384)
                << "blink changed (" << x << ", " << y << ")";
        }
    // Without this check, two identical pictures would pass the loop above unnoticed.
    EXPECT_GT(changed, 0) << "the cursor shows in its visible half";
}

}  // namespace
}  // namespace zyr
