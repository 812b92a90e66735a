// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// outtextxy and the text style: the bitmap font pixel by pixel, vertical text,
// clipping, the fallback when a stroked font file is missing, the tab rule and
// the host's text hook.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "font_test_host.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "support/text_metrics.h"

namespace zyr {
namespace {

// Draws text through the graphics calls and compares the resulting pixels, the style in force and
// what the host was told. The TextCall tests start from the base fixture's black screen with
// graphics on, set a style, call outtextxy and read the framebuffer back through picture or lit.
// Style and pixels stay until changed, so a test that draws twice in one place clears the screen
// in between. The last test measures pen advances through TextMetrics instead and needs no
// platform.
class TextCall : public testing::TextTest {
  protected:
    // Rows of the picture from (x, y), '#' for colour, '.' for black.
    std::vector<std::string> picture(int x, int y, int w, int h) const {
        // The result is indexed row first, as rows[y][x] relative to the given corner.
        std::vector<std::string> rows;
        for (int r = 0; r < h; ++r) {
            std::string row;
            // Any non-zero pixel counts as '#', so a wrong colour does not show here; lit compares
            // the colour.
            for (int c = 0; c < w; ++c) row += p.display.pixels.at({x + c, y + r}) ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }
    // Counts exact matches of the stored pixel value, so pass the colour as shown (0 to 15), not
    // as given to a call.
    int lit(int colour) const {
        int n = 0;
        for (auto px : p.display.pixels.pixels()) n += px == colour;
        return n;
    }
};

// The 8 x 8 cell of the letter at size 1, indexed [row][column]. The bitmap tests derive scaled
// and clipped pictures from it.
const std::vector<std::string> letter_a = {
    "..##....",  //
    ".####...",  //
    "##..##..",  //
    "##..##..",  //
    "######..",  //
    "##..##..",  //
    "##..##..",  //
    "........",  //
};

TEST_F(TextCall, DefaultFontDrawsTheBitmapAtItsTopLeft) {
    outtextxy(10, 20, "A");
    EXPECT_EQ(picture(10, 20, 8, 8), letter_a);
    // The pixel diagonally outside the corner must stay black, which catches a letter drawn one
    // pixel too far up and left.
    EXPECT_EQ(picture(9, 19, 1, 1), std::vector<std::string>{"."});
}

TEST_F(TextCall, DefaultFontSizeScalesEachPixelIntoASquare) {
    for (int size : {2, 3}) {
        // Without the clear, the size 2 letter would still lie under the size 3 one and spoil the
        // comparison.
        p.display.pixels.fill(0);
        settextstyle(DEFAULT_FONT, HORIZ_DIR, size);
        outtextxy(100, 100, "A");
        auto got = picture(100, 100, 8 * size, 8 * size);
        // Integer division maps a screen pixel back to its bitmap pixel: at size 3, row 7 and
        // column 4 come from letter_a[2][1].
        for (int y = 0; y < 8 * size; ++y)
            for (int x = 0; x < 8 * size; ++x)
                ASSERT_EQ(got[y][x], letter_a[y / size][x / size])
                    << "size " << size << " at " << x << "," << y;
        EXPECT_EQ(textwidth("AB"), 16 * size);
        EXPECT_EQ(textheight("A"), 8 * size);
    }
}

TEST_F(TextCall, VerticalTextReadsUpwardFromItsTopLeft) {
    settextstyle(DEFAULT_FONT, VERT_DIR, 1);
    outtextxy(50, 60, "A");
    // The letter turned a quarter left: its top faces left, it reads from bottom
    // to top.
    const std::vector<std::string> turned = {
        "........",  //
        "........",  //
        "..#####.",  //
        ".######.",  //
        "##..#...",  //
        "##..#...",  //
        ".######.",  //
        "..#####.",  //
    };
    // Bitmap column u becomes row 7 - u. Columns 7 and 6 are blank, hence the two empty rows at
    // the top, and column 5 gives the row "..#####.".
    EXPECT_EQ(picture(50, 60, 8, 8), turned);
}

TEST_F(TextCall, StrokedVerticalTextIsTheHorizontalOneTurned) {
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 2);
    // Both are taken in the horizontal style; the upright picture then swaps them, h wide and w
    // high.
    const int w = textwidth("Fy"), h = textheight("Fy");
    outtextxy(0, 0, "Fy");
    auto flat = picture(0, 0, w, h);
    p.display.pixels.fill(0);
    settextstyle(SANS_SERIF_FONT, VERT_DIR, 2);
    outtextxy(300, 100, "Fy");
    auto upright = picture(300, 100, h, w);
    // Text column u lands in row w - 1 - u, so the first column is at the bottom, while v stays
    // the distance from the left edge.
    for (int u = 0; u < w; ++u)
        for (int v = 0; v < h; ++v)
            ASSERT_EQ(upright[w - 1 - u][v], flat[v][u]) << "text point " << u << "," << v;
}

TEST_F(TextCall, TextIsClippedAtTheScreenEdge) {
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    // Columns 634..639 and rows 474..479 are all that remain on a 640 x 480 screen; at size 2 they
    // show the bitmap's first 3 x 3 pixels.
    outtextxy(634, 474, "AAAA");
    // Only the top-left 6 x 6 pixels of the first letter are on the screen.
    auto corner = picture(634, 474, 6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(corner[y][x], letter_a[y / 2][x / 2]) << x << "," << y;
    outtextxy(-5, -3, "A");
    // At size 2 from (-5, -3): screen row 0 is bitmap row 1, screen columns 0-2
    // are bitmap columns 2, 3, 3.
    const std::string row0{letter_a[1][2], letter_a[1][3], letter_a[1][3]};
    EXPECT_EQ(picture(0, 0, 3, 1), std::vector<std::string>{row0});
}

TEST_F(TextCall, StrokesAreSolidWhateverTheLineStyle) {
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    outtextxy(20, 20, "Menu");
    const int solid = lit(WHITE);
    // Guards the comparison below, which would also hold if neither call drew anything.
    ASSERT_GT(solid, 100);
    p.display.pixels.fill(0);
    // Set directly in the state, so that a stroke drawn with the current line style would change
    // the pixel count.
    p.graphics.line_style = DASHED_LINE;
    p.graphics.line_width = THICK_WIDTH;
    outtextxy(20, 20, "Menu");
    EXPECT_EQ(lit(WHITE), solid);
}

TEST_F(TextCall, TheHostIsToldBeforeTheTextIsDrawn) {
    p.graphics.colour = 57;
    settextstyle(SMALL_FONT, VERT_DIR, 5);
    outtextxy(180, 190, "temperatura");
    ASSERT_EQ(host.texts.size(), 1u);
    const auto& t = host.texts[0];
    EXPECT_EQ(t.at, (Point{180, 190}));
    EXPECT_EQ(t.style, (TextStyle{SMALL_FONT, VERT_DIR, 5}));
    // 57 is 3 * 16 + 9, so the host is given the colour as shown, not as stored.
    EXPECT_EQ(t.colour, 9) << "57 shows as its low four bits";
    EXPECT_EQ(t.text, "temperatura");
    // Zero lit pixels at the call and some in colour 9 afterwards prove the order: first the hook,
    // then the drawing.
    EXPECT_EQ(t.lit_pixels_before, 0);
    EXPECT_GT(lit(9), 0);
}

TEST_F(TextCall, TextWithGraphicsOffEndsTheProgramWithCode1) {
    p.graphics.active = false;
    try {
        outtextxy(10, 10, "A");
        // Reached only if outtextxy returns instead of throwing ProgramExit.
        FAIL() << "outtextxy returned with graphics off";
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.code, 1);
    }
    EXPECT_TRUE(host.texts.empty());
}

TEST_F(TextCall, AMissingFontFileGivesDefaultFontSizeOneAndSaysSoOnce) {
    p.graphics.directory = "/nonexistent";
    ::testing::internal::CaptureStderr();
    // The second round asks for the same missing files again, to show that the message is not
    // repeated.
    for (int round = 0; round < 2; ++round) {
        for (Font f : {TRIPLEX_FONT, SMALL_FONT, SANS_SERIF_FONT}) {
            settextstyle(f, VERT_DIR, 4);
            // The fallback drops the size of 4 to 1 but keeps the direction.
            EXPECT_EQ(gettextstyle(), (TextStyle{DEFAULT_FONT, VERT_DIR, 1})) << "font " << int(f);
        }
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    for (const char* file : {"rowmant.jhf", "rowmans.jhf", "futural.jhf"}) {
        const std::size_t first = said.find(file);
        EXPECT_NE(first, std::string::npos) << file << " not named in: " << said;
        // If the name was not found at all, first + 1 wraps to 0 and this search finds nothing
        // either, so only the check above fails.
        EXPECT_EQ(said.find(file, first + 1), std::string::npos) << file << " named twice: " << said;
    }
    outtextxy(10, 20, "A");
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    // The style was recorded when the text was drawn, so the later settextstyle does not alter it.
    EXPECT_EQ(host.texts.back().style, (TextStyle{DEFAULT_FONT, VERT_DIR, 1}));
}

TEST_F(TextCall, AFontNotInTheDriverDirectoryIsTakenFromTheCurrentOne) {
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(ZYR_TEST_DRIVER_DIRECTORY);
    p.graphics.directory = "/nonexistent";
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    // The current directory belongs to the whole process, so it is put back before the check. The
    // font must therefore have been found during settextstyle itself.
    std::filesystem::current_path(cwd);
    EXPECT_EQ(gettextstyle(), (TextStyle{TRIPLEX_FONT, HORIZ_DIR, 2}));
}

TEST_F(TextCall, SizesOutsideOneToTenAreClamped) {
    settextstyle(SMALL_FONT, HORIZ_DIR, 0);
    EXPECT_EQ(gettextstyle().size, 1);
    settextstyle(SMALL_FONT, HORIZ_DIR, 11);
    EXPECT_EQ(gettextstyle().size, 10);
}

// A byte the font has no glyph for advances a space, a tab half a space;
// neither draws, in every font.
TEST(TabRule, TabsAndMissingGlyphsAdvanceWithoutInk) {
    TextMetrics metrics{ZYR_TEST_DRIVER_DIRECTORY};
    for (Font f : {DEFAULT_FONT, TRIPLEX_FONT, SMALL_FONT, SANS_SERIF_FONT}) {
        const TextStyle style{f, HORIZ_DIR, 2};
        auto spaced = metrics.spans(style, {10, 10}, "m g");
        // Span 1 is the character between m and g; its pen movement is the width of a space at
        // this size.
        const int space = spaced[1].pen_end - spaced[1].pen_start;
        auto tabbed = metrics.spans(style, {10, 10}, "m\tg");
        EXPECT_FALSE(tabbed[1].inked()) << "font " << int(f);
        // Half an odd width is no whole pixel, hence the tolerance: a space of 21 accepts a tab of
        // 10 or 11.
        EXPECT_NEAR(tabbed[1].pen_end - tabbed[1].pen_start, space / 2.0, 1.0) << "font " << int(f);
        // After a tab the g starts elsewhere than after a space, so its ink is compared relative
        // to its own pen position.
        EXPECT_NEAR(tabbed[2].ink_left - tabbed[2].pen_start, spaced[2].ink_left - spaced[2].pen_start, 1);
        if (f == DEFAULT_FONT) continue;  // the bitmap font has a glyph for every byte from 32 up
        // The hex escape ends before g because g is no hex digit; a letter from a to f there would
        // be read as part of it.
        auto lacking = metrics.spans(style, {10, 10}, "m\xB5g");
        EXPECT_FALSE(lacking[1].inked()) << "font " << int(f);
        // The unknown byte advances exactly a space, so here the absolute columns must agree.
        EXPECT_EQ(lacking[2].ink_left, spaced[2].ink_left) << "font " << int(f);
        EXPECT_EQ(lacking[2].ink_right, spaced[2].ink_right) << "font " << int(f);
    }
}

}  // namespace
}  // namespace zyr
