// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Small value types shared by the graphics and console layers.
#pragma once

#include <array>
#include <cstdint>

namespace zyr {

// Starts at the origin; two points are equal when both coordinates are.
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(Point, Point) = default;
};

// A rectangle of pixels or text cells with both corners inside it, as the BGI and CRT calls name their
// viewport and window: (0, 0, 639, 479) is the whole screen, (1, 1, 80, 25) the whole text screen.
struct Rect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    constexpr int width() const { return x2 - x1 + 1; }
    constexpr int height() const { return y2 - y1 + 1; }
    constexpr bool is_empty() const { return x1 > x2 || y1 > y2; }
    constexpr bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    constexpr bool contains(Point p) const { return contains(p.x, p.y); }
    // Every point of other, which must not be empty, lies in this one.
    constexpr bool contains(const Rect& other) const {
        return !other.is_empty() && contains(other.x1, other.y1) && contains(other.x2, other.y2);
    }
    // The points in both; empty when they do not meet.
    constexpr Rect intersected(const Rect& other) const {
        return {x1 > other.x1 ? x1 : other.x1, y1 > other.y1 ? y1 : other.y1, x2 < other.x2 ? x2 : other.x2,
                y2 < other.y2 ? y2 : other.y2};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Palette indices of the 16-colour screen.
inline constexpr int BLACK = 0;
// The index bits follow the colour parts: 1 is blue, 2 green, 4 red, and 8 the bright half. CYAN
// is 1 + 2 = 3.
inline constexpr int BLUE = 1;
inline constexpr int GREEN = 2;
inline constexpr int CYAN = 3;
inline constexpr int RED = 4;
inline constexpr int MAGENTA = 5;
// The exception in the palette below: red plus green would be AA AA 00, but index 6 has its green
// halved to 55.
inline constexpr int BROWN = 6;
inline constexpr int LIGHTGRAY = 7;
inline constexpr int DARKGRAY = 8;
// From DARKGRAY on, each index is 8 above its darker partner: LIGHTBLUE is 8 + 1. These do not fit
// the three background bits of a text attribute, so they serve there as text colours only.
inline constexpr int LIGHTBLUE = 9;
inline constexpr int LIGHTGREEN = 10;
inline constexpr int LIGHTCYAN = 11;
inline constexpr int LIGHTRED = 12;
inline constexpr int LIGHTMAGENTA = 13;
inline constexpr int YELLOW = 14;
inline constexpr int WHITE = 15;

struct Rgb {
    std::uint8_t r, g, b;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// The colour each palette index shows in; the hosts choose which one they show through.
using Palette = std::array<Rgb, 16>;

// The standard EGA/VGA palette.
inline constexpr Palette palette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// The numbers are those of the BGI fill styles, so they must not be reordered.
enum class FillPattern : std::uint8_t {
    empty = 0,
    solid = 1,
    line = 2,
    ltslash = 3,
    slash = 4,
    bkslash = 5,
    ltbkslash = 6,
    hatch = 7,
    xhatch = 8,
    interleave = 9,
    wide_dot = 10,
    close_dot = 11,
};
// Short names for calls such as setfillstyle. They keep the enum's type, so a line style cannot be
// passed by mistake where a fill pattern is expected.
inline constexpr FillPattern EMPTY_FILL = FillPattern::empty;
inline constexpr FillPattern SOLID_FILL = FillPattern::solid;
inline constexpr FillPattern XHATCH_FILL = FillPattern::xhatch;
inline constexpr FillPattern CLOSE_DOT_FILL = FillPattern::close_dot;

// Scoped like the fill patterns: solid is 1 there but 0 here, and the types keep the two from
// being mixed.
enum class LineStyle : std::uint8_t { solid = 0, dotted = 1, center = 2, dashed = 3 };
inline constexpr LineStyle SOLID_LINE = LineStyle::solid;
inline constexpr LineStyle DOTTED_LINE = LineStyle::dotted;
inline constexpr LineStyle CENTER_LINE = LineStyle::center;
inline constexpr LineStyle DASHED_LINE = LineStyle::dashed;

// The values are the widths in pixels, which is why there is no 2.
enum class LineWidth : std::uint8_t { norm = 1, thick = 3 };
inline constexpr LineWidth NORM_WIDTH = LineWidth::norm;
inline constexpr LineWidth THICK_WIDTH = LineWidth::thick;

enum class Font : std::uint8_t { default_font = 0, triplex = 1, small = 2, sans_serif = 3 };
inline constexpr Font DEFAULT_FONT = Font::default_font;
inline constexpr Font TRIPLEX_FONT = Font::triplex;
inline constexpr Font SMALL_FONT = Font::small;
inline constexpr Font SANS_SERIF_FONT = Font::sans_serif;

enum class TextDirection : std::uint8_t { horizontal = 0, vertical = 1 };
inline constexpr TextDirection HORIZ_DIR = TextDirection::horizontal;
inline constexpr TextDirection VERT_DIR = TextDirection::vertical;

// The defaults are the default font, horizontal, at size 1. Equality compares all three fields, so
// a change in any one makes a different style.
struct TextStyle {
    Font font = Font::default_font;
    TextDirection direction = TextDirection::horizontal;
    int size = 1;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Selects which half of the display is live: the cells in text mode, the pixels in graphics mode.
// text comes first, so a zero-initialised mode is text.
enum class DisplayMode : std::uint8_t { text, graphics };

// Defaults to midnight; no field is range-checked here.
struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
};

}  // namespace zyr
