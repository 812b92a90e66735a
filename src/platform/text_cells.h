// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The 80 x 25 character cells of the text screen, numbered from 1.
#pragma once

#include <array>
#include <cstdint>

#include "platform/types.h"

namespace zyr {

inline constexpr int text_columns = 80;
inline constexpr int text_rows = 25;
inline constexpr Rect whole_text_screen{1, 1, text_columns, text_rows};

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;  // colour in bits 0-3, background in bits 4-6
};

struct TextCells {
    std::array<Cell, text_columns * text_rows> cells{};
    Cell& at(int column, int row) { return cells[(row - 1) * text_columns + (column - 1)]; }
    const Cell& at(int column, int row) const { return cells[(row - 1) * text_columns + (column - 1)]; }
};

}  // namespace zyr
