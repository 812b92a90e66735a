// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Tiny framebuffers as ASCII art: one character a pixel, '.' for colour 0 and a hex digit for the others.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/framebuffer.h"

namespace zyr::testing {

inline char colour_char(std::uint8_t colour) {
    return colour == 0 ? '.' : "0123456789abcdef"[colour & 15];
}

inline std::uint8_t char_colour(char c) {
    if (c >= '1' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    return 0;
}

// One line a row, each ending in '\n', so a failed comparison prints the two pictures one above the other.
inline std::string ascii(const Framebuffer& fb) {
    std::string out;
    for (int y = 0; y < fb.height(); ++y) {
        for (int x = 0; x < fb.width(); ++x) out += colour_char(fb.at({x, y}));
        out += '\n';
    }
    return out;
}

inline std::string ascii(std::initializer_list<std::string_view> rows) {
    std::string out;
    for (std::string_view row : rows) {
        out += row;
        out += '\n';
    }
    return out;
}

// A framebuffer holding the picture (all rows as wide as the first).
inline Framebuffer picture(std::initializer_list<std::string_view> rows) {
    const int width = rows.size() == 0 ? 0 : static_cast<int>(rows.begin()->size());
    Framebuffer fb(width, static_cast<int>(rows.size()));
    int y = 0;
    for (std::string_view row : rows) {
        for (int x = 0; x < width && x < static_cast<int>(row.size()); ++x)
            fb.set({x, y}, char_colour(row[x]));
        ++y;
    }
    return fb;
}

}  // namespace zyr::testing
