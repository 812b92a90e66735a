// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's line input: echo at the cursor, the editing keys, recall of the previous line.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace zyr {

inline constexpr std::size_t max_line_length = 126;

// The next byte of the key queue, waiting for one; a requested Ctrl-Break ends the program with 255 here.
std::uint8_t take_key_byte(Platform& p);

// Reads one line until Enter, echoing and editing it; ends it with a line end, remembers it for recall.
std::string read_edited_line(Platform& p, LineUse use, LastRowLineEnd last_row = LastRowLineEnd::scroll);

}  // namespace zyr
