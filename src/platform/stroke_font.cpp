// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/stroke_font.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>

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

namespace {

struct FontProblem {
    std::string what;
};

// One glyph's text: "NNNNNCCC" (a number, the count of coordinate pairs with the bounds' pair first), then
// the pairs, continued on the next lines when long.
class GlyphLines {
  public:
    explicit GlyphLines(std::string_view text) : text_(text) {}

    // The next glyph's pairs, or nothing at the file's end; throws FontProblem.
    std::optional<std::string> next() {
        std::string_view line;
        do {
            if (at_ >= text_.size()) return std::nullopt;
            line = take_line();
        } while (line.find_first_not_of(' ') == std::string_view::npos);
        const int first_line = line_;
        if (line.size() < 8) fail(first_line, "a glyph line shorter than its number and count");
        if (line.substr(0, 5).find_first_not_of(" 0123456789") != std::string_view::npos)
            fail(first_line, "a glyph number that is not a number");
        std::string_view count_field = line.substr(5, 3);
        while (!count_field.empty() && count_field.front() == ' ') count_field.remove_prefix(1);
        int pairs = 0;
        const auto [end, ec] =
            std::from_chars(count_field.data(), count_field.data() + count_field.size(), pairs);
        if (ec != std::errc{} || end != count_field.data() + count_field.size() || pairs < 1)
            fail(first_line, "a glyph count that is not a number from 1");
        const std::size_t wanted = static_cast<std::size_t>(pairs) * 2;
        std::string body(line.substr(8));
        while (body.size() < wanted && at_ < text_.size()) body += take_line();
        if (body.size() != wanted)
            fail(first_line, "a glyph of " + std::to_string(body.size()) +
                                 " coordinate characters where its count of " + std::to_string(pairs) +
                                 " pairs needs " + std::to_string(wanted) +
                                 (at_ >= text_.size() ? " (the file ends)" : ""));
        check_coordinates(first_line, body);
        return body;
    }

  private:
    [[noreturn]] static void fail(int line, const std::string& what) {
        throw FontProblem{"line " + std::to_string(line) + ": " + what};
    }

    std::string_view take_line() {
        std::size_t end = text_.find('\n', at_);
        if (end == std::string_view::npos) end = text_.size();
        std::string_view line = text_.substr(at_, end - at_);
        at_ = end + 1;
        ++line_;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }

    // Letters from '!' to '~' (a space only in " R", the pen lifted).
    static void check_coordinates(int line, std::string_view body) {
        for (std::size_t i = 0; i < body.size(); i += 2) {
            const bool pen_up = i >= 2 && body[i] == ' ' && body[i + 1] == 'R';
            const auto sound = [](char c) { return c > ' ' && c <= '~'; };
            if (!pen_up && !(sound(body[i]) && sound(body[i + 1])))
                fail(line, "a coordinate pair that is not two letters at character " + std::to_string(8 + i));
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 0;
};

}  // namespace

FontLoad StrokeFont::parse(std::string_view text) {
    auto font = std::make_unique<StrokeFont>();
    GlyphLines lines(text);
    std::size_t count = 0;
    try {
        // Every glyph is checked, those past the printable codes too, up to the file's end.
        while (const auto body = lines.next()) {
            if (count < font->glyphs_.size()) font->glyphs_[count] = parse_glyph(*body);
            ++count;
        }
    } catch (const FontProblem& problem) {
        return {nullptr, FontFault::damaged, problem.what};
    }
    if (count < font->glyphs_.size())
        return {nullptr, FontFault::damaged,
                std::to_string(count) + " glyphs where codes " + std::to_string(first_code) + "-" +
                    std::to_string(last_code) + " need " + std::to_string(font->glyphs_.size())};
    font->repair_degenerate_bounds();
    return {std::move(font), FontFault::none, {}};
}

FontLoad StrokeFont::load(const std::string& path) {
    // A FIFO (or a socket) in a font's place would wait for a writer: refused before it is opened.
    std::error_code error;
    const std::filesystem::file_status kind = std::filesystem::status(path, error);
    if (!error && (std::filesystem::is_fifo(kind) || std::filesystem::is_socket(kind)))
        return {nullptr, FontFault::damaged, "not a regular file"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {nullptr, FontFault::missing, {}};
    // Read in pieces, so a font of a few kilobytes takes a few kilobytes and not the whole limit.
    std::string text;
    std::array<char, 16384> piece;
    while (text.size() <= file_size_limit &&
           in.read(piece.data(), static_cast<std::streamsize>(piece.size())).gcount() > 0)
        text.append(piece.data(), static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return {nullptr, FontFault::missing, {}};
    if (text.size() > file_size_limit) return {nullptr, FontFault::damaged, "larger than a font file can be"};
    return parse(text);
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
    const std::string name(font_file_name(f));
    // A damaged file is not used at all: the lesson goes on as if it were missing.
    for (const std::string& path : {directory.empty() ? std::string() : directory + "/" + name, name}) {
        if (path.empty()) continue;
        FontLoad loaded = StrokeFont::load(path);
        if (loaded.font) return (fonts_[i] = std::move(loaded.font)).get();
        if (loaded.fault == FontFault::damaged)
            std::fprintf(stderr, "zyrkonada: stroked font %s is damaged (%s); not used\n", path.c_str(),
                         loaded.problem.c_str());
    }
    failed_in_[i] = directory;
    // Said once per font and directory; the text is then drawn in the bitmap font.
    std::fprintf(stderr,
                 "zyrkonada: no usable stroked font %s in %s nor the working directory; using the 8x8 font\n",
                 name.c_str(), directory.empty() ? "(no driver directory)" : directory.c_str());
    return nullptr;
}

}  // namespace zyr
