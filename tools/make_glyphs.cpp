// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: turns two console fonts (PSF1 or PSF2, gzipped) into the C++ glyph tables the platform
// draws with: default_glyphs (8x8, code page 437 order) and console_glyphs (8x16, code page 852 order).
// Usage: make_glyphs <8x8.psf.gz> <8x16.psf.gz> <out.cpp>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page_852.h"

namespace {

using CodePage = std::array<char32_t, 256>;

// The glyphs IBM put on the control codes; both code pages share them.
constexpr std::array<char32_t, 32> control_pictures = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

constexpr std::array<char32_t, 128> cp437_high = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

constexpr CodePage code_page(const std::array<char32_t, 128>& high) {
    CodePage page{};
    for (int i = 0; i < 32; ++i) page[i] = control_pictures[i];
    for (int i = 32; i < 127; ++i) page[i] = static_cast<char32_t>(i);
    page[127] = 0x2302;
    for (int i = 0; i < 128; ++i) page[128 + i] = high[i];
    return page;
}

constexpr CodePage cp437 = code_page(cp437_high);
constexpr CodePage cp852 = code_page(zyr::cp852_high);
static_assert(cp852[0x98] == 0x015B, "0x98 is s with acute in code page 852");

struct PsfFont {
    int height = 0;
    std::vector<std::vector<std::uint8_t>> glyphs;  // one byte per row: 8-pixel-wide fonts only
    std::map<char32_t, int> by_code_point;
};

std::vector<std::uint8_t> read_gzip(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) throw std::runtime_error("cannot open " + path);
    std::vector<std::uint8_t> data;
    std::uint8_t buffer[4096];
    int n;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0) data.insert(data.end(), buffer, buffer + n);
    gzclose(file);
    if (n < 0) throw std::runtime_error("cannot decompress " + path);
    return data;
}

std::uint32_t le32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return d.at(at) | d.at(at + 1) << 8 | d.at(at + 2) << 16 | static_cast<std::uint32_t>(d.at(at + 3)) << 24;
}

// A PSF2 table entry is UTF-8; 0xFE starts a sequence (ignored here), 0xFF ends the glyph's entry.
std::size_t read_utf8(const std::vector<std::uint8_t>& d, std::size_t at, char32_t& out) {
    const std::string_view bytes(reinterpret_cast<const char*>(d.data()), d.size());
    out = zyr::next_code_point(bytes, at);
    return at;
}

PsfFont parse_psf(const std::vector<std::uint8_t>& d, const std::string& path) {
    PsfFont font;
    std::size_t count, glyph_bytes, offset;
    bool psf2 = false, has_table;
    if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
        count = (d.at(2) & 0x01) ? 512 : 256;
        has_table = (d.at(2) & 0x06) != 0;
        glyph_bytes = d.at(3);
        font.height = d.at(3);
        offset = 4;
    } else if (d.size() >= 32 && le32(d, 0) == 0x864AB572) {
        psf2 = true;
        offset = le32(d, 8);
        has_table = (le32(d, 12) & 1) != 0;
        count = le32(d, 16);
        glyph_bytes = le32(d, 20);
        font.height = static_cast<int>(le32(d, 24));
        if (le32(d, 28) != 8) throw std::runtime_error(path + ": only 8-pixel-wide fonts are supported");
    } else {
        throw std::runtime_error(path + ": not a PSF font");
    }
    if (!has_table) throw std::runtime_error(path + ": the font has no Unicode table");
    if (offset + count * glyph_bytes > d.size()) throw std::runtime_error(path + ": truncated");
    for (std::size_t g = 0; g < count; ++g) {
        auto first = d.begin() + static_cast<std::ptrdiff_t>(offset + g * glyph_bytes);
        font.glyphs.emplace_back(first, first + font.height);
    }
    std::size_t at = offset + count * glyph_bytes;
    for (std::size_t g = 0; g < count && at < d.size(); ++g) {
        bool in_sequence = false;
        while (at < d.size()) {
            char32_t cp;
            if (psf2) {
                if (d[at] == 0xFF) {
                    ++at;
                    break;
                }
                if (d[at] == 0xFE) {
                    in_sequence = true;
                    ++at;
                    continue;
                }
                at = read_utf8(d, at, cp);
            } else {
                cp = d.at(at) | d.at(at + 1) << 8;
                at += 2;
                if (cp == 0xFFFF) break;
                if (cp == 0xFFFE) {
                    in_sequence = true;
                    continue;
                }
            }
            if (!in_sequence) font.by_code_point.emplace(cp, static_cast<int>(g));
        }
    }
    return font;
}

void emit_table(std::FILE* out, const char* name, const PsfFont& font, int rows, const CodePage& page) {
    if (font.height != rows) throw std::runtime_error(std::string(name) + ": wrong glyph height");
    std::fprintf(out, "const std::array<std::array<std::uint8_t, %d>, 256> %s = {{\n", rows, name);
    int missing = 0;
    for (int byte = 0; byte < 256; ++byte) {
        auto found = font.by_code_point.find(page[byte]);
        bool blank = byte == 0 || found == font.by_code_point.end();
        if (blank && byte != 0) ++missing;
        std::fprintf(out, "    {{");
        for (int r = 0; r < rows; ++r)
            std::fprintf(out, "%s0x%02X", r ? ", " : "", blank ? 0 : font.glyphs[found->second][r]);
        std::fprintf(out, "}},  // 0x%02X U+%04X\n", byte, static_cast<unsigned>(page[byte]));
    }
    std::fprintf(out, "}};\n\n");
    if (missing)
        std::fprintf(stderr, "make_glyphs: %s: %d code points not in the font, left blank\n", name, missing);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_glyphs <8x8.psf.gz> <8x16.psf.gz> <out.cpp>\n");
        return 2;
    }
    try {
        PsfFont small = parse_psf(read_gzip(argv[1]), argv[1]);
        PsfFont tall = parse_psf(read_gzip(argv[2]), argv[2]);
        std::string tmp = std::string(argv[3]) + ".tmp";
        std::FILE* out = std::fopen(tmp.c_str(), "w");
        if (out == nullptr) throw std::runtime_error("cannot write " + tmp);
        std::fprintf(out, "// Generated by make_glyphs from %s and %s. Do not edit.\n", argv[1], argv[2]);
        std::fprintf(out, "#include \"platform/bitmap_font.h\"\n\nnamespace zyr {\n\n");
        emit_table(out, "default_glyphs", small, 8, cp437);
        emit_table(out, "console_glyphs", tall, 16, cp852);
        std::fprintf(out, "}  // namespace zyr\n");
        if (std::fclose(out) != 0 || std::rename(tmp.c_str(), argv[3]) != 0)
            throw std::runtime_error("cannot write " + std::string(argv[3]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_glyphs: %s\n", e.what());
        return 1;
    }
    return 0;
}
