// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The generated bitmap glyph tables and the .jhf parser.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

// The given glyphs' lines, then a filler glyph for each printable code still without one.
std::string whole_font(int glyphs, const std::string& lines) {
    std::string text = lines;
    for (int i = glyphs; i < StrokeFont::last_code - StrokeFont::first_code + 1; ++i) text += "12345  1JZ\n";
    return text;
}

std::string font_file(const char* name) {
    std::ifstream in(std::string(ZYR_TEST_DRIVER_DIRECTORY) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(StrokeFontFile, ParsesGlyphsInCodeOrderWithPenUps) {
    // Space, then "!" as two strokes, the second continued on the next line.
    const FontLoad loaded = StrokeFont::parse(whole_font(2,
                                                         "12345  1JZ\n"
                                                         "12345  9MWRFRT RRYQZR[\n"
                                                         "SZRY\n"));
    ASSERT_NE(loaded.font, nullptr) << loaded.problem;
    const StrokeFont& font = *loaded.font;
    ASSERT_NE(font.glyph(' '), nullptr);
    EXPECT_EQ(font.glyph(' ')->advance(), 16);
    const StrokeGlyph* bang = font.glyph('!');
    ASSERT_NE(bang, nullptr);
    EXPECT_EQ(bang->left, -5);
    EXPECT_EQ(bang->right, 5);
    ASSERT_EQ(bang->strokes.size(), 2u);
    EXPECT_EQ(bang->strokes[0], (std::vector<Point>{{0, -12}, {0, 2}}));
    EXPECT_EQ(bang->strokes[1], (std::vector<Point>{{0, 7}, {-1, 8}, {0, 9}, {1, 8}, {0, 7}}));
    EXPECT_EQ(font.glyph('\t'), nullptr);
}

// A glyph whose bounds coincide takes its ink's width plus the side bearings the font's other glyphs have
// (here 3 left and 2 right), so it no longer draws over the next letter; an inkless one keeps its bounds.
TEST(StrokeFontFile, DegenerateBoundsGetTheInkWidthAndUsualBearings) {
    // Space; "!" ink -2..2 in -5..4; '"' ink -1..1 in -4..3; "#" bounds -8..-8 with ink -6..6; "$" inkless.
    const FontLoad loaded = StrokeFont::parse(whole_font(5,
                                                         "12345  1JZ\n"
                                                         "12345  3MVPFTF\n"
                                                         "12345  3NUQFSF\n"
                                                         "12345  3JJLFXF\n"
                                                         "12345  1JJ\n"));
    ASSERT_NE(loaded.font, nullptr) << loaded.problem;
    const StrokeGlyph* hash = loaded.font->glyph('#');
    ASSERT_NE(hash, nullptr);
    EXPECT_EQ(hash->left, -9);
    EXPECT_EQ(hash->right, 8);
    EXPECT_EQ(loaded.font->glyph('!')->advance(), 9) << "sound bounds are kept";
    EXPECT_EQ(loaded.font->glyph('$')->advance(), 0) << "no ink to measure";
}

TEST(StrokeFontFile, TakesTheInstalledFonts) {
    for (const char* name : {"rowmant.jhf", "rowmans.jhf", "futural.jhf"}) {
        const FontLoad loaded = StrokeFont::load(std::string(ZYR_TEST_DRIVER_DIRECTORY) + "/" + name);
        EXPECT_NE(loaded.font, nullptr) << name << ": " << loaded.problem;
    }
}

// A file is checked whole before any of it is used: a fault anywhere refuses it, saying where.
TEST(StrokeFontFile, RefusesADamagedFileWhole) {
    const std::string triplex = font_file("rowmant.jhf");
    ASSERT_GT(triplex.size(), 1000u) << "rowmant.jhf missing from " << ZYR_TEST_DRIVER_DIRECTORY;
    const std::size_t second_line = triplex.find('\n') + 1;
    std::string wrong_count = triplex;  // "!" says 8 pairs where it has more
    wrong_count.replace(second_line + 5, 3, "  8");
    std::string cut_mid_glyph = triplex.substr(0, triplex.size() - 10);
    std::string bad_coordinate = triplex;
    bad_coordinate[second_line + 12] = '\x01';
    struct Case {
        const char* what;
        std::string text;
        const char* problem;
    };
    const Case cases[] = {
        {"empty", "", "0 glyphs where codes 32-126 need 95"},
        {"not a font", "not a font\n", "line 1: a glyph number that is not a number"},
        {"cut after its first line", triplex.substr(0, second_line), "1 glyphs where codes 32-126 need 95"},
        {"a wrong count", wrong_count, "line 2: a glyph of "},
        {"cut in its last glyph", cut_mid_glyph, "(the file ends)"},
        {"a control character for a coordinate", bad_coordinate,
         "line 2: a coordinate pair that is not two letters at character 12"},
        {"a count past the file", "12345 99JZ\n",
         "line 1: a glyph of 2 coordinate characters where its count of 99 pairs needs 198 (the file ends)"},
        {"a count that is no number", whole_font(1, "12345  xJZ\n"),
         "line 1: a glyph count that is not a number"},
        {"a space that lifts no pen", whole_font(1, "12345  2JZ X\n"), "line 1: a coordinate pair"},
    };
    for (const Case& c : cases) {
        const FontLoad loaded = StrokeFont::parse(c.text);
        EXPECT_EQ(loaded.font, nullptr) << c.what;
        EXPECT_EQ(loaded.fault, FontFault::damaged) << c.what;
        EXPECT_NE(loaded.problem.find(c.problem), std::string::npos) << c.what << ": " << loaded.problem;
    }
    EXPECT_EQ(StrokeFont::load("/nonexistent/triplex.jhf").fault, FontFault::missing);
    // A FIFO with no writer in a font's place: refused at once, where reading it would wait for ever.
    const std::string fifo =
        (std::filesystem::temp_directory_path() / ("zyr-font-fifo-" + std::to_string(::getpid()))).string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const FontLoad from_fifo = StrokeFont::load(fifo);
    std::filesystem::remove(fifo);
    EXPECT_EQ(from_fifo.fault, FontFault::damaged);
    EXPECT_EQ(from_fifo.problem, "not a regular file");
    const FontLoad endless = StrokeFont::load("/dev/zero");
    EXPECT_EQ(endless.font, nullptr);
    EXPECT_EQ(endless.problem, "larger than a font file can be");
}

// A damaged font in the driver directory is not used at all: the text falls back as for a missing file.
TEST(StrokeFontFile, ADamagedFontIsNotLoaded) {
    if (std::filesystem::exists("rowmant.jhf")) GTEST_SKIP() << "the working directory holds rowmant.jhf";
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zyr-damaged-font-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string triplex = font_file("rowmant.jhf");
    std::ofstream(dir / "rowmant.jhf") << triplex.substr(0, triplex.find('\n') + 1);
    FontLibrary fonts;
    EXPECT_EQ(fonts.get(TRIPLEX_FONT, dir.string()), nullptr);
    EXPECT_NE(fonts.get(TRIPLEX_FONT, ZYR_TEST_DRIVER_DIRECTORY), nullptr) << "the sound file is taken";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zyr
