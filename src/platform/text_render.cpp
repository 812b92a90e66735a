// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_render.h"

#include <array>
#include <bit>
#include <cstring>

#include "platform/bitmap_font.h"
#include "platform/text_screen.h"

namespace zyr {

namespace {

// The underline cursor covers the cell's two bottom pixel rows.
constexpr int cursor_first_row_px = 14;

// Each glyph row's eight bits as eight bytes, 0xFF where a bit is set, the leftmost pixel first in memory.
constexpr std::array<std::uint64_t, 256> glyph_row_masks() {
    std::array<std::uint64_t, 256> masks{};
    for (int bits = 0; bits < 256; ++bits)
        for (int dx = 0; dx < 8; ++dx)
            if (bits & (0x80 >> dx)) {
                const int byte = std::endian::native == std::endian::little ? dx : 7 - dx;
                masks[bits] |= std::uint64_t{0xFF} << (8 * byte);
            }
    return masks;
}
constexpr std::array<std::uint64_t, 256> row_masks = glyph_row_masks();

// A row of the cell is one eight-byte store: the set bits in the foreground, the others in the background.
void render_cell(const Cell& cell, Framebuffer& out, int x0, int y0) {
    static_assert(cell_width_px == 8);
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    const auto& glyph = console_glyph(cell.ch);
    const std::uint64_t fg = ones * static_cast<std::uint8_t>(text_colour(cell.attr));
    const std::uint64_t bg = ones * static_cast<std::uint8_t>(background_colour(cell.attr));
    for (int dy = 0; dy < cell_height_px; ++dy) {
        const std::uint64_t mask = row_masks[glyph[dy]];
        const std::uint64_t pixels = (fg & mask) | (bg & ~mask);
        std::memcpy(out.row(y0 + dy) + x0, &pixels, sizeof pixels);
    }
}

}  // namespace

void render_text_cell(const Display& display, Framebuffer& out, int column, int row, bool cursor_phase_on) {
    const Cell& cell = display.cells.at(column, row);
    const int x0 = (column - 1) * cell_width_px;
    const int y0 = (row - 1) * cell_height_px;
    render_cell(cell, out, x0, y0);
    if (!display.cursor_shown || !cursor_phase_on) return;
    if (column != display.cursor_column || row != display.cursor_row) return;
    const auto fg = static_cast<std::uint8_t>(text_colour(cell.attr));
    for (int dy = cursor_first_row_px; dy < cell_height_px; ++dy)
        for (int dx = 0; dx < cell_width_px; ++dx) out.set({x0 + dx, y0 + dy}, fg);
}

void render_text_cells(const Display& display, Framebuffer& out, bool cursor_phase_on) {
    if (out.width() < text_columns * cell_width_px || out.height() < text_rows * cell_height_px) return;
    for (int row = 1; row <= text_rows; ++row)
        for (int column = 1; column <= text_columns; ++column)
            render_text_cell(display, out, column, row, cursor_phase_on);
}

const Framebuffer& shown_picture(const Display& display, Framebuffer& text_picture, bool cursor_phase_on) {
    if (display.mode != DisplayMode::text) return display.pixels;
    render_text_cells(display, text_picture, cursor_phase_on);
    return text_picture;
}

}  // namespace zyr
