#include "platform/stroke_font.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace zyr {

namespace {

// Hershey coordinates are letters: 'R' is 0. " R" lifts the pen.
constexpr int coordinate(char c) {
    return c - 'R';
}

std::optional<StrokeGlyph> parse_glyph(std::string_view body) {
    if (body.size() < 2) return std::nullopt;
    StrokeGlyph g;
    g.left = coordinate(body[0]);
    g.right = coordinate(body[1]);
    std::vector<Point> stroke;
    for (std::size_t i = 2; i + 1 < body.size(); i += 2) {
        if (body[i] == ' ' && body[i + 1] == 'R') {
            if (!stroke.empty()) g.strokes.push_back(std::move(stroke));
            stroke.clear();
        } else {
            stroke.push_back({coordinate(body[i]), coordinate(body[i + 1])});
        }
    }
    if (!stroke.empty()) g.strokes.push_back(std::move(stroke));
    return g;
}

struct InkColumns {
    int left, right;
};

std::optional<InkColumns> ink_columns(const StrokeGlyph& g) {
    std::optional<InkColumns> ink;
    for (const auto& stroke : g.strokes)
        for (Point v : stroke)
            ink =
                ink ? InkColumns{std::min(ink->left, v.x), std::max(ink->right, v.x)} : InkColumns{v.x, v.x};
    return ink;
}

int median(std::vector<int> values) {
    if (values.empty()) return 0;
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace

// A glyph whose bounds coincide (rowmant's "J") would take no room and overlap the next letter: it gets its
// ink's width plus the side bearings the font's other inked glyphs usually have.
void StrokeFont::repair_degenerate_bounds() {
    std::vector<int> left_bearings, right_bearings;
    for (const auto& g : glyphs_) {
        if (!g || g->right <= g->left) continue;
        if (auto ink = ink_columns(*g)) {
            left_bearings.push_back(ink->left - g->left);
            right_bearings.push_back(g->right - ink->right);
        }
    }
    const int left_bearing = median(left_bearings), right_bearing = median(right_bearings);
    for (auto& g : glyphs_) {
        if (!g || g->right > g->left) continue;
        if (auto ink = ink_columns(*g)) {
            g->left = ink->left - left_bearing;
            g->right = ink->right + right_bearing;
        }
    }
}

std::unique_ptr<StrokeFont> StrokeFont::parse(std::string_view text) {
    auto font = std::make_unique<StrokeFont>();
    std::size_t at = 0;
    std::size_t index = 0;
    while (at < text.size() && index < font->glyphs_.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(' ') == std::string_view::npos) continue;
        if (line.size() < 8) return nullptr;
        std::string_view count_field = line.substr(5, 3);
        while (!count_field.empty() && count_field.front() == ' ') count_field.remove_prefix(1);
        int pairs = 0;
        auto [p, ec] = std::from_chars(count_field.data(), count_field.data() + count_field.size(), pairs);
        if (ec != std::errc{} || pairs < 1) return nullptr;
        // A long glyph may continue on the following lines.
        std::string body(line.substr(8));
        while (body.size() < static_cast<std::size_t>(pairs) * 2 && at < text.size()) {
            std::size_t next = text.find('\n', at);
            if (next == std::string_view::npos) next = text.size();
            std::string_view more = text.substr(at, next - at);
            if (!more.empty() && more.back() == '\r') more.remove_suffix(1);
            body += more;
            at = next + 1;
        }
        if (body.size() < static_cast<std::size_t>(pairs) * 2) return nullptr;
        font->glyphs_[index++] =
            parse_glyph(std::string_view(body).substr(0, static_cast<std::size_t>(pairs) * 2));
    }
    if (!font->glyphs_[0]) return nullptr;
    font->repair_degenerate_bounds();
    return font;
}

std::unique_ptr<StrokeFont> StrokeFont::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream content;
    content << in.rdbuf();
    return parse(content.str());
}

const StrokeGlyph* StrokeFont::glyph(unsigned char code) const {
    if (code < first_code || code > last_code) return nullptr;
    const auto& g = glyphs_[code - first_code];
    return g ? &*g : nullptr;
}

std::string_view font_file_name(Font f) {
    switch (f) {
        case TRIPLEX_FONT:
            return "rowmant.jhf";
        case SMALL_FONT:
            return "rowmans.jhf";
        case SANS_SERIF_FONT:
            return "futural.jhf";
        default:
            return {};
    }
}

FontLibrary::FontLibrary() = default;
FontLibrary::~FontLibrary() = default;

const StrokeFont* FontLibrary::get(Font f, const std::string& directory) {
    auto i = static_cast<std::size_t>(f);
    if (i >= fonts_.size() || font_file_name(f).empty()) return nullptr;
    if (fonts_[i]) return fonts_[i].get();
    if (failed_in_[i] == directory) return nullptr;
    std::string name(font_file_name(f));
    if (!directory.empty()) fonts_[i] = StrokeFont::load(directory + "/" + name);
    if (!fonts_[i]) fonts_[i] = StrokeFont::load(name);
    if (!fonts_[i]) {
        failed_in_[i] = directory;
        // Said once per font and directory; the text is then drawn in the bitmap font.
        std::fprintf(
            stderr,
            "zyrkonada: stroked font %s not found in %s nor the working directory; using the 8x8 font\n",
            name.c_str(), directory.empty() ? "(no driver directory)" : directory.c_str());
    }
    return fonts_[i].get();
}

}  // namespace zyr
