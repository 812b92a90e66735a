// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The printable booklet: the tour's pictures in an A4 PDF, with a title page and a contents list by topic.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/headless/replay.h"

namespace zyr {

// A4 in PDF points, and the pictures' scale: 0.75 pt a pixel, so each pixel is one dot at 96 dpi.
inline constexpr double a4_width_pt = 595.276;
inline constexpr double a4_height_pt = 841.89;
inline constexpr double booklet_pt_per_pixel = 0.75;
inline constexpr int booklet_pictures_per_page = 2;

// How the pictures print: on white paper, ink only where the lesson draws (the default), or as the screen
// looks in high contrast, each colour as the grey of its luminance.
enum class BookletLook : std::uint8_t { paper, screen };

// "paper" or "screen", as the command line spells them.
constexpr std::optional<BookletLook> booklet_look_named(std::string_view name) {
    if (name == "paper") return BookletLook::paper;
    if (name == "screen") return BookletLook::screen;
    return std::nullopt;
}

// The paper look: the screen's black is the paper, the light colours that draw texts and lines on it are
// dark inks, and the colours of panels, fields and button faces are light tints. Each is set by the grey a
// black-and-white printer makes of it (0.299 R + 0.587 G + 0.114 B): colours that touch in a picture (a
// column and its scale, a text and its panel) stay apart in that grey (contrast_tour_test).
inline constexpr Palette paper_palette = {{
    {0xFF, 0xFF, 0xFF},  // black: the paper
    {0xC1, 0xC1, 0xFF},  // blue: fields and panels, a light tint
    {0x21, 0xB5, 0x21},
    {0x00, 0x9D, 0x9D},
    {0xED, 0x7F, 0x7F},  // red: panels and button faces under dark texts
    {0xDA, 0x55, 0xDA},
    {0xC5, 0x8B, 0x51},
    {0x28, 0x28, 0x28},  // light grey: the test's texts
    {0xE6, 0xE6, 0xE6},  // dark grey: the thermometer's tube, the melting panel
    {0x4A, 0x4A, 0xFF},
    {0x74, 0xE1, 0x74},
    {0x00, 0x60, 0x76},
    {0xFF, 0x14, 0x14},
    {0x91, 0x00, 0x91},
    {0x19, 0x16, 0x00},  // yellow: texts, a dark olive ink
    {0x00, 0x00, 0x00},  // white: texts, black ink
}};

// The colours one screen's pictures print in; one place for whatever encodes the pictures.
Palette booklet_colours(BookletLook look, std::string_view screen);

// Runs program along the tour and writes the booklet; throws std::runtime_error when the file cannot be
// written, StoppedBySignal (host/stop_signals.h) on a stop signal, and leaves no part of the file either way.
// language: the one the lesson is drawn in, as ReplayOptions::language.
ReplayEnd write_booklet(const std::string& path, const std::function<void()>& program,
                        BookletLook look = BookletLook::paper, std::string_view language = lesson_language);

}  // namespace zyr
