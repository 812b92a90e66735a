// The generated bitmap glyph tables and the .jhf parser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bitmap_font.h"
#include "platform/stroke_font.h"

namespace zyr {
namespace {

std::vector<std::string> rows_of(const std::array<std::uint8_t, 16>& glyph) {
    std::vector<std::string> rows;
    for (auto bits : glyph) {
        std::string row;
        for (int c = 0; c < 8; ++c) row += (bits & (0x80 >> c)) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(GlyphTables, ConsoleCapitalALooksLikeAnA) {
    const std::vector<std::string> a = {
        "........", "........", "...#....", "..###...", ".##.##..", "##...##.", "##...##.", "#######.",
        "##...##.", "##...##.", "##...##.", "##...##.", "........", "........", "........", "........",
    };
    EXPECT_EQ(rows_of(console_glyph('A')), a);
}

// Code page 852 bytes that the question bank and the Polish letters use, against the plain letter below them.
TEST(GlyphTables, ConsoleBytesFollowCodePage852) {
    struct Accented {
        std::uint8_t byte;
        char base;
        const char* name;
    };
    for (const Accented& c : {Accented{0x98, 's', "s acute"}, Accented{0xA2, 'o', "o acute"},
                              Accented{0xE4, 'n', "n acute"}, Accented{0xAB, 'z', "z acute"}}) {
        auto accented = rows_of(console_glyph(c.byte)), plain = rows_of(console_glyph(c.base));
        // The letter body (rows 5-11) is the plain letter's; the accent adds ink above it, where the plain
        // has none.
        for (int r = 5; r < 12; ++r) EXPECT_EQ(accented[r], plain[r]) << c.name << " row " << r;
        EXPECT_NE(accented, plain) << c.name;
        int ink_above = 0;
        for (int r = 0; r < 5; ++r) ink_above += accented[r] != "........" && plain[r] == "........";
        EXPECT_GT(ink_above, 0) << c.name << " has no accent";
    }
}

TEST(GlyphTables, DefaultGlyphsAreTheAsciiLettersOfThe8x8Font) {
    const std::array<std::uint8_t, 8> a = {0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00};
    EXPECT_EQ(default_glyph('A'), a);
    for (int byte : {0, 32})
        EXPECT_EQ(default_glyph(static_cast<std::uint8_t>(byte)), (std::array<std::uint8_t, 8>{})) << byte;
}

TEST(StrokeFontFile, ParsesGlyphsInCodeOrderWithPenUps) {
    // Space, then "!" as two strokes, the second continued on the next line.
    auto font = StrokeFont::parse(
        "12345  1JZ\n"
        "12345  9MWRFRT RRYQZR[\n"
        "SZRY\n");
    ASSERT_NE(font, nullptr);
    ASSERT_NE(font->glyph(' '), nullptr);
    EXPECT_EQ(font->glyph(' ')->advance(), 16);
    const StrokeGlyph* bang = font->glyph('!');
    ASSERT_NE(bang, nullptr);
    EXPECT_EQ(bang->left, -5);
    EXPECT_EQ(bang->right, 5);
    ASSERT_EQ(bang->strokes.size(), 2u);
    EXPECT_EQ(bang->strokes[0], (std::vector<Point>{{0, -12}, {0, 2}}));
    EXPECT_EQ(bang->strokes[1], (std::vector<Point>{{0, 7}, {-1, 8}, {0, 9}, {1, 8}, {0, 7}}));
    EXPECT_EQ(font->glyph('"'), nullptr) << "not in the file";
    EXPECT_EQ(font->glyph('\t'), nullptr);
}

// A glyph whose bounds coincide takes its ink's width plus the side bearings the font's other glyphs have
// (here 3 left and 2 right), so it no longer draws over the next letter; an inkless one keeps its bounds.
TEST(StrokeFontFile, DegenerateBoundsGetTheInkWidthAndUsualBearings) {
    // Space; "!" ink -2..2 in -5..4; '"' ink -1..1 in -4..3; "#" bounds -8..-8 with ink -6..6; "$" inkless.
    auto font = StrokeFont::parse(
        "12345  1JZ\n"
        "12345  3MVPFTF\n"
        "12345  3NUQFSF\n"
        "12345  3JJLFXF\n"
        "12345  1JJ\n");
    ASSERT_NE(font, nullptr);
    const StrokeGlyph* hash = font->glyph('#');
    ASSERT_NE(hash, nullptr);
    EXPECT_EQ(hash->left, -9);
    EXPECT_EQ(hash->right, 8);
    EXPECT_EQ(font->glyph('!')->advance(), 9) << "sound bounds are kept";
    EXPECT_EQ(font->glyph('$')->advance(), 0) << "no ink to measure";
}

TEST(StrokeFontFile, RejectsWhatIsNotAFontFile) {
    for (const char* text : {"", "not a font\n", "12345 99JZ\n"})
        EXPECT_EQ(StrokeFont::parse(text), nullptr) << text;
    EXPECT_EQ(StrokeFont::load("/nonexistent/triplex.jhf"), nullptr);
}

}  // namespace
}  // namespace zyr
