// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmap glyphs: 8x8 for DEFAULT_FONT (code page 437) and 8x16 for console cells (code page 852).
// Each row is one byte, bit 7 the leftmost pixel. The tables are generated from the console fonts at build
// time.
#pragma once

#include <array>
#include <cstdint>

namespace zyr {

extern const std::array<std::array<std::uint8_t, 8>, 256> default_glyphs;
extern const std::array<std::array<std::uint8_t, 16>, 256> console_glyphs;

inline const std::array<std::uint8_t, 8>& default_glyph(std::uint8_t byte) {
    return default_glyphs[byte];
}
inline const std::array<std::uint8_t, 16>& console_glyph(std::uint8_t byte) {
    return console_glyphs[byte];
}

}  // namespace zyr
