// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window must redraw since the frame it last presented: nothing, the whole picture, or the text
// cells the cursor left or blinks in (the rest of the text screen is unchanged).
#pragma once

#include <cstdint>
#include <optional>

#include "platform/platform.h"
#include "platform/types.h"

namespace zyr {

// What a presented frame showed, as far as redrawing goes.
struct ShownFrame {
    std::uint64_t revision = 0;
    DisplayMode mode = DisplayMode::text;
    bool cursor_drawn = false;  // the text cursor in its visible half
    int cursor_column = 1;
    int cursor_row = 1;
};

// What a display shows now; cursor_phase_on: whether a blinking cursor is in its visible half.
ShownFrame shown_frame(const Display& display, bool cursor_phase_on);

struct CellPosition {
    int column = 1;
    int row = 1;
    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

enum class FrameRedraw : std::uint8_t { nothing, whole, cells };

struct FrameUpdate {
    FrameRedraw redraw = FrameRedraw::nothing;
    int cell_count = 0;
    CellPosition cells[2];
};

enum class Repaint : bool { when_changed, forced };

// shown: the last presented frame (none before the first).
FrameUpdate frame_update(const std::optional<ShownFrame>& shown, const ShownFrame& now, Repaint repaint);

}  // namespace zyr
