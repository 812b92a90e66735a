// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Stroked fonts (Hershey .jhf files) loaded on first use from the driver directory or the current one.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace zyr {

// One Hershey glyph in font units: x to the right, y downward, baseline at y 9, capitals from y -12.
struct StrokeGlyph {
    int left = 0;  // the pen enters at left and leaves at right
    int right = 0;
    std::vector<std::vector<Point>> strokes;  // each a polyline drawn with the pen down
    int advance() const { return right - left; }
};

class StrokeFont;

enum class FontFault : std::uint8_t { none, missing, damaged };

// A font file read and checked whole: the font, or why it was refused.
struct FontLoad {
    std::unique_ptr<StrokeFont> font;
    FontFault fault = FontFault::none;
    std::string problem;  // what is wrong with a damaged file, with its line: "line 3: ..."
};

// The printable ASCII glyphs (codes 32-126) of one .jhf file, one glyph a line in code order.
class StrokeFont {
  public:
    static inline constexpr int first_code = 32;
    static inline constexpr int last_code = 126;
    // Hershey fonts are a few kilobytes; anything near this is not one.
    static inline constexpr std::size_t file_size_limit = 1 << 20;

    // A font only if every glyph line is sound (its pair count, its coordinates, the file's end) and each
    // printable code has a glyph.
    static FontLoad load(const std::string& path);
    static FontLoad parse(std::string_view jhf_text);

    // Null for a byte the font has no glyph for.
    const StrokeGlyph* glyph(unsigned char code) const;

  private:
    void repair_degenerate_bounds();

    std::array<std::optional<StrokeGlyph>, last_code - first_code + 1> glyphs_;
};

// The file name a stroked font is installed under in the driver directory; empty for DEFAULT_FONT.
std::string_view font_file_name(Font f);

class FontLibrary {
  public:
    FontLibrary();
    ~FontLibrary();
    // The font for f, loaded from directory (else the current directory) on first use; null if it cannot be
    // loaded.
    const StrokeFont* get(Font f, const std::string& directory);

  private:
    std::array<std::unique_ptr<StrokeFont>, 4> fonts_;
    std::array<std::optional<std::string>, 4> failed_in_;  // the directory a failed load was tried in
};

}  // namespace zyr
