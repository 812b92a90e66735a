// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the 4:3 picture lands in a window of any size, and the pixels the window gets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/sdl/picture_scaling.h"

namespace zyr {
namespace {

// Checks the path from a window's size to its pixels. fit_picture places the 4:3 rectangle,
// scale_picture fills a target with the scaled picture and its bars, and output_area with
// scale_picture_area repaint just the pixels that show a changed part of the source. The helpers
// build small pictures from strings of digits and choose colours that let a pixel be read back as
// a level or a digit, so expected results can be worked out by hand. PictureFit matters
// throughout: at scales that are not whole, largest mixes pixels on edges when enlarging, while
// whole_multiples repeats or skips source pixels unmixed.
TEST(SdlPictureScaling, FitCentresTheLargestPictureOrTheLargestWholeMultiple) {
    struct Case {
        const char* what;
        int width, height;
        PictureFit fit;
        PictureRect expected;
    };
    constexpr PictureFit largest = PictureFit::largest;
    constexpr PictureFit whole = PictureFit::whole_multiples;
    // At 1920 x 1080 the height limits the picture: 1080 * 4 / 3 = 1440 wide, leaving (1920 -
    // 1440) / 2 = 240 on the left. In whole multiples 640 fits three times across but 480 only
    // twice down, so the factor is 2 and the offsets are 320 and 60. Fractions are cut off: a 1000
    // x 700 window gives a width of 933 and, from the 67 left over, an offset of 33. Below 640 x
    // 480 both fits give the same rectangle.
    const Case cases[] = {
        {"the window's first size", 640, 480, largest, {0, 0, 640, 480}},
        {"the window's first size, whole multiples", 640, 480, whole, {0, 0, 640, 480}},
        {"twice the size", 1280, 960, largest, {0, 0, 1280, 960}},
        {"a full HD screen: the full height, bars left and right", 1920, 1080, largest, {240, 0, 1440, 1080}},
        {"a full HD screen, whole multiples: 2x, letterboxed", 1920, 1080, whole, {320, 60, 1280, 960}},
        {"a 1366 x 768 laptop", 1366, 768, largest, {171, 0, 1024, 768}},
        {"a 1366 x 768 laptop, whole multiples", 1366, 768, whole, {363, 144, 640, 480}},
        {"a 5:4 screen: the full width, bars above and below", 1280, 1024, largest, {0, 32, 1280, 960}},
        {"a 4:3 screen at 1.6x", 1024, 768, largest, {0, 0, 1024, 768}},
        {"a window dragged wider", 1000, 700, largest, {33, 0, 933, 700}},
        {"wider than 4:3 at 1x: bars left and right", 800, 480, whole, {80, 0, 640, 480}},
        {"taller than 4:3 at 1x: bars above and below", 640, 600, whole, {0, 60, 640, 480}},
        {"just under 1x: the largest 4:3 that fits", 639, 480, largest, {0, 0, 639, 479}},
        {"just under 1x, whole multiples: no multiple fits, the largest 4:3",
         639,
         480,
         whole,
         {0, 0, 639, 479}},
        {"a small window", 320, 240, whole, {0, 0, 320, 240}},
        {"a wide, low window under 1x", 1000, 300, largest, {300, 0, 400, 300}},
    };
    for (const Case& c : cases) {
        const PictureRect r = fit_picture(c.width, c.height, c.fit);
        EXPECT_EQ(r, c.expected) << c.what << ": got " << r.x << "," << r.y << " " << r.width << "x"
                                 << r.height;
    }
}

// The colours as 8-bit levels in every channel: index i is level 17 i, so "0" is black and "F" white.
void set_levels(std::uint32_t (&colours)[16]) {
    // The multiplication copies one byte into all four: index 8 is level 136, or 0x88, and gives
    // 0x88888888. The highest level, 17 * 15 = 255, still fits a byte, so nothing carries into the
    // next channel.
    for (int i = 0; i < 16; ++i) colours[i] = 0x01010101U * static_cast<std::uint32_t>(17 * i);
}

Framebuffer picture_of(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be at least one row and each must be as long as
    // the first. Every character is one hex digit, the colour index; std::stoi throws on anything
    // else.
    Framebuffer source(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.set({x, y}, static_cast<std::uint8_t>(std::stoi(std::string(1, rows[y][x]), nullptr, 16)));
    return source;
}

// One row or one column of pixels scaled along its length: the blue level of each output pixel.
std::vector<int> scaled_line(const std::string& line, int length, PictureFit fit, bool across) {
    // The same line serves for both axes: as a single row, or as a column with one character to a
    // row.
    std::vector<std::string> rows;
    if (across)
        rows = {line};
    else
        for (char c : line) rows.emplace_back(1, c);
    const Framebuffer source = picture_of(rows);
    std::uint32_t colours[16];
    set_levels(colours);
    // The other axis is one pixel in both source and target, so it is at scale 1 and any mixing
    // comes from the axis under test.
    const int width = across ? length : 1;
    const int height = across ? 1 : length;
    std::vector<std::uint32_t> target(static_cast<std::size_t>(width * height));
    // The rectangle covers the whole target, so no bar pixel gets among the levels, and the pitch
    // equals the width, so the pixels can be read in one run.
    scale_picture(source, {0, 0, width, height}, fit, colours, 0, {target.data(), width, height, width});
    std::vector<int> levels;
    // set_levels gives every channel the same level, so the lowest byte stands for the whole
    // pixel.
    for (std::uint32_t pixel : target) levels.push_back(static_cast<int>(pixel & 0xFF));
    return levels;
}

// Expected levels worked out from where each output pixel lies over the source pixels: a pixel inside one
// source pixel has its level, a pixel an edge crosses the levels in the shares it covers.
TEST(SdlPictureScaling, TheWholeMultipleStaysSharpAndOnlyThePixelAnEdgeCrossesIsMixed) {
    struct Case {
        const char* what;
        const char* source;
        int length;
        PictureFit fit;
        std::vector<int> expected;
    };
    // At 1.25x an output pixel spans 4 / 5 = 0.8 source pixels. In "0F0F" the second covers 0.8 to
    // 1.6, that is 0.2 of black and 0.6 of white, so three quarters of 255, or 191. Where nothing
    // is mixed, output pixel i shows source pixel i * source length / output length, rounded down:
    // 1.5x picks 0, 0, 1, 2, 2, 3.
    const Case cases[] = {
        {"whole multiple 2: each pixel twice, nothing mixed", "0F", 4, PictureFit::largest, {0, 0, 255, 255}},
        {"1.5x: every edge crossed by one pixel, half and half",
         "0F0F",
         6,
         PictureFit::largest,
         {0, 128, 255, 0, 128, 255}},
        {"2.5x: two sharp pixels, the half between mixed",
         "0F",
         5,
         PictureFit::largest,
         {0, 0, 128, 255, 255}},
        {"1.25x: edges crossed at a quarter, a half, three quarters",
         "0F0F",
         5,
         PictureFit::largest,
         {0, 191, 128, 64, 255}},
        {"4/3x from black over grey to white: a third and two thirds",
         "08F",
         4,
         PictureFit::largest,
         {0, 91, 176, 255}},
        {"1.5x in whole multiples only: nearest, nothing mixed",
         "0F0F",
         6,
         PictureFit::whole_multiples,
         {0, 0, 255, 0, 0, 255}},
        {"smaller than the source: nearest", "0F0F", 3, PictureFit::largest, {0, 255, 0}},
    };
    for (const Case& c : cases) {
        for (bool across : {true, false}) {
            const std::vector<int> got = scaled_line(c.source, c.length, c.fit, across);
            // Stops here on a wrong length, since the loop below indexes both vectors with the
            // same i.
            ASSERT_EQ(got.size(), c.expected.size()) << c.what;
            // One level of difference is allowed because the shares are fractions and may be
            // rounded either way, as 127.5 is in a half and half mix.
            for (std::size_t i = 0; i < got.size(); ++i)
                EXPECT_LE(std::abs(got[i] - c.expected[i]), 1)
                    << c.what << (across ? ", across" : ", down") << ": pixel " << i << " is " << got[i]
                    << ", expected " << c.expected[i];
        }
    }
}

TEST(SdlPictureScaling, ACornerBetweenFourColoursMixesAllFour) {
    // 2 x 2 into 3 x 3: the middle pixel covers a quarter of each.
    std::uint32_t colours[16];
    set_levels(colours);
    const Framebuffer source = picture_of({"0F", "F0"});
    std::vector<std::uint32_t> target(9);
    scale_picture(source, {0, 0, 3, 3}, PictureFit::largest, colours, 0, {target.data(), 3, 3, 3});
    // Each output pixel spans two thirds of a source pixel. The middle one reaches from 2/3 to 4/3
    // on both axes, so it takes two quarters of white and two of black, 127.5; the middles of the
    // sides cross one edge and are also half and half. The corners lie inside one source pixel and
    // keep its level.
    const int expected[9] = {0, 128, 255, 128, 128, 128, 255, 128, 0};
    for (int i = 0; i < 9; ++i) EXPECT_LE(std::abs(static_cast<int>(target[i] & 0xFF) - expected[i]), 1) << i;
}

// Renders source into a width x height target (pitch two pixels wider, marked '#') and returns it as rows of
// digits: the colour index, '.' for the black bars.
std::vector<std::string> scaled(const std::vector<std::string>& picture, PictureRect rect, PictureFit fit,
                                int width, int height) {
    const Framebuffer source = picture_of(picture);
    std::uint32_t colours[16];
    // Each index maps to the character of its digit, so a pixel can be put into a string as it is.
    // That holds for 0 to 9 only; index 10 would show as a colon.
    for (int i = 0; i < 16; ++i) colours[i] = static_cast<std::uint32_t>('0' + i);
    const int pitch = width + 2;
    // The whole buffer starts as '#', including the two columns past the width. Any of those
    // overwritten would mean that a row ran beyond the width or that the pitch was ignored.
    std::vector<std::uint32_t> target(static_cast<std::size_t>(pitch * height), '#');
    scale_picture(source, rect, fit, colours, '.', {target.data(), width, height, pitch});
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        // Reads to the pitch and not the width, so the margin is part of each compared row.
        for (int x = 0; x < pitch; ++x) row.push_back(static_cast<char>(target[y * pitch + x]));
        rows.push_back(row);
    }
    return rows;
}

TEST(SdlPictureScaling, IntegerScaleRepeatsEachPixelInsideTheBars) {
    // Two source pixels into six give a factor of 3, and the offset of 1 leaves a one-pixel bar on
    // each side of the 8 x 8 target.
    const std::vector<std::string> expected = {
        "........##", ".111222.##", ".111222.##", ".111222.##",
        ".333444.##", ".333444.##", ".333444.##", "........##",
    };
    // At a whole factor no edge falls inside an output pixel, so both fits must give the same
    // picture.
    for (PictureFit fit : {PictureFit::largest, PictureFit::whole_multiples})
        EXPECT_EQ(scaled({"12", "34"}, {1, 1, 6, 6}, fit, 8, 8), expected) << static_cast<int>(fit);
}

TEST(SdlPictureScaling, NonIntegerFitPicksTheNearestSourcePixel) {
    // Four columns into three, two rows into three.
    const std::vector<std::string> expected = {
        "123##",
        "123##",
        "567##",
    };
    // Columns 0, 1 and 2 of the output take source columns 0, 4 / 3 and 8 / 3 rounded down, so the
    // fourth source column is not shown at all.
    EXPECT_EQ(scaled({"1234", "5678"}, {0, 0, 3, 3}, PictureFit::whole_multiples, 3, 3), expected);
}

TEST(SdlPictureScaling, TextRowsStretchToTheFourByThreePicture) {
    // 400 text rows over 480 picture rows: every fifth source row is shown twice, none is lost.
    const std::vector<std::string> expected = {"1##", "1##", "2##", "3##", "4##", "5##"};
    // Five rows into six: output rows 0 and 1 take source rows 0 and 5 / 6 rounded down, both the
    // first, and the other four rows follow one by one.
    EXPECT_EQ(scaled({"1", "2", "3", "4", "5"}, {0, 0, 1, 6}, PictureFit::whole_multiples, 1, 6), expected);
}

// A cell's redraw: the area output_area gives for a part of the source is exactly the pixels that change when
// that part changes, and scale_picture_area over it turns the old whole picture into the new one.
TEST(SdlPictureScaling, AnAreaRedrawsExactlyThePixelsThatShowItsPart) {
    struct Case {
        const char* what;
        std::vector<std::string> picture;
        PictureRect rect;
        PictureFit fit;
        int width, height;
    };
    const Case cases[] = {
        {"integer scale", {"12", "34"}, {1, 1, 6, 6}, PictureFit::whole_multiples, 8, 8},
        {"four columns into three", {"1234", "5678"}, {0, 0, 3, 3}, PictureFit::whole_multiples, 3, 3},
        {"three columns into five, two rows into seven",
         {"123", "456"},
         {1, 1, 5, 7},
         PictureFit::whole_multiples,
         8,
         9},
        {"text rows stretched", {"1", "2", "3", "4", "5"}, {0, 0, 1, 6}, PictureFit::whole_multiples, 1, 6},
        {"smoothed: three columns into five, two rows into seven",
         {"123", "456"},
         {1, 1, 5, 7},
         PictureFit::largest,
         8,
         9},
        {"smoothed: four columns into seven, three rows into four",
         {"1234", "5678", "9ABC"},
         {0, 1, 7, 4},
         PictureFit::largest,
         7,
         6},
        {"smoothed text rows", {"1", "2", "3", "4", "5"}, {0, 0, 1, 6}, PictureFit::largest, 1, 6},
    };
    std::uint32_t colours[16];
    // Distinct levels let a changed index show as a changed pixel, even where it has only a share
    // in a mixed one.
    set_levels(colours);
    for (const Case& c : cases) {
        const Framebuffer before = picture_of(c.picture);
        std::vector<std::uint32_t> old_pixels(static_cast<std::size_t>(c.width * c.height));
        scale_picture(before, c.rect, c.fit, colours, 0, {old_pixels.data(), c.width, c.height, c.width});
        for (int sy = 0; sy < before.height(); ++sy)
            for (int sx = 0; sx < before.width(); ++sx) {
                // A fresh copy for each part, so exactly one source pixel differs from the picture
                // behind old_pixels.
                Framebuffer after = before;
                after.set({sx, sy}, 15);  // white: in no picture above
                std::vector<std::uint32_t> new_pixels(old_pixels.size());
                scale_picture(after, c.rect, c.fit, colours, 0,
                              {new_pixels.data(), c.width, c.height, c.width});
                // The part is in source pixels, the area in target pixels. With three columns into
                // five and two rows into seven at (1, 1), part (1, 0) covers x 3 to 4 and y 1 to 4
                // when unmixed. Smoothed, its column spans 1.67 to 3.33 within the rectangle, so
                // it also shares the pixel at x 2.
                const PictureRect area =
                    output_area(c.rect, c.fit, before.width(), before.height(), {sx, sy, 1, 1});
                // Starts from the old picture, so a pixel outside the area that should have
                // changed stays old and fails the comparison with new_pixels.
                std::vector<std::uint32_t> redrawn = old_pixels;
                scale_picture_area(after, c.rect, c.fit, colours,
                                   {redrawn.data(), c.width, c.height, c.width}, area);
                for (int y = 0; y < c.height; ++y)
                    for (int x = 0; x < c.width; ++x) {
                        const std::size_t i = static_cast<std::size_t>(y * c.width + x);
                        // The right and bottom ends are exclusive, so an area of zero width or
                        // height holds no pixel. That is what a source column skipped by the
                        // scaling needs.
                        const bool inside =
                            x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
                        // Fails both ways: when the area misses a changed pixel, which would leave
                        // a stale one on screen, and when it takes in a pixel that did not change.
                        EXPECT_EQ(inside, new_pixels[i] != old_pixels[i])
                            << c.what << ": part (" << sx << ", " << sy << "), pixel (" << x << ", " << y
                            << ")";
                        EXPECT_EQ(redrawn[i], new_pixels[i]) << c.what << ": part (" << sx << ", " << sy
                                                             << ") redrawn at (" << x << ", " << y << ")";
                    }
            }
    }
}

}  // namespace
}  // namespace zyr
