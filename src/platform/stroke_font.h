// Stroked fonts (Hershey .jhf files) loaded on first use from the driver directory or the current one.
#pragma once

#include <array>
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

// The printable ASCII glyphs (codes 32-126) of one .jhf file, one glyph a line in code order.
class StrokeFont {
  public:
    static inline constexpr int first_code = 32;
    static inline constexpr int last_code = 126;

    // Null if the file cannot be read or holds no glyph for a space.
    static std::unique_ptr<StrokeFont> load(const std::string& path);
    static std::unique_ptr<StrokeFont> parse(std::string_view jhf_text);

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
