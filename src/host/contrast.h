// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's contrast, a host's choice: the program draws the same palette indices either way, and the
// host shows them through the standard palette or through one in which every text the lesson draws stands
// out.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/types.h"

namespace zyr {

enum class Contrast : std::uint8_t { standard, high };

// Each index keeps its hue, so the figures keep their meaning (the red column, the blue water); the
// lightness of each was chosen against the pairs the lesson draws its texts in (contrast_tour_test).
inline constexpr Palette high_contrast_palette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0x48},
    {0x00, 0x87, 0x00},
    {0x00, 0x7F, 0x7F},
    {0xEB, 0x00, 0x00},
    {0xBA, 0x00, 0xFF},
    {0xAA, 0x55, 0x00},
    {0xFC, 0xFC, 0xFC},
    {0x55, 0x55, 0x55},
    {0x5E, 0x5E, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x60, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xD0, 0x00, 0xD0},
    {0xFF, 0xFF, 0xD8},
    {0xFF, 0xFF, 0xFF},
}};

constexpr const Palette& palette_for(Contrast contrast) {
    return contrast == Contrast::high ? high_contrast_palette : palette;
}

// "standard" or "high", as the command lines and the page spell them.
constexpr std::optional<Contrast> contrast_named(std::string_view name) {
    if (name == "standard") return Contrast::standard;
    if (name == "high") return Contrast::high;
    return std::nullopt;
}

}  // namespace zyr
