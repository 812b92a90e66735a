// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the console remembers: window, cursor, attribute, the pending line of the line input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/text_cells.h"
#include "platform/types.h"

namespace zyr {

// What a line end does on the window's last row: the window's rows move up one, or over the graphics screen
// the cursor stays on that row, in its first column, so the picture under the cells keeps still.
enum class LastRowLineEnd { scroll, stay_over_graphics };

struct ConsoleState {
    Rect window = whole_text_screen;
    int cursor_x = 1;  // within the window, from 1
    int cursor_y = 1;
    std::uint8_t attribute = 0x07;
    std::uint8_t startup_attribute = 0x07;
    std::optional<std::string> pending_line;  // a line read but not yet ended by read_line
    std::size_t pending_pos = 0;
    std::string previous_line;  // for Ctrl-D and Ctrl-F
    int tone_hz = 0;            // what the speaker sounds now, 0 for silence
    std::uint64_t random_state = 0;
};

}  // namespace zyr
