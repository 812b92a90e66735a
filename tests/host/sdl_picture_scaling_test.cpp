// Where the 4:3 picture lands in a window of any size, and the pixels the window gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/sdl/picture_scaling.h"

namespace zyr {
namespace {

TEST(SdlPictureScaling, FitKeepsThePictureWholeAndSharp) {
    struct Case {
        const char* what;
        int width, height;
        PictureRect expected;
    };
    const Case cases[] = {
        {"the window's first size", 640, 480, {0, 0, 640, 480}},
        {"twice the size", 1280, 960, {0, 0, 1280, 960}},
        {"a full HD screen: integer 2x, letterboxed", 1920, 1080, {320, 60, 1280, 960}},
        {"wider than 4:3 at 1x: bars left and right", 800, 480, {80, 0, 640, 480}},
        {"taller than 4:3 at 1x: bars above and below", 640, 600, {0, 60, 640, 480}},
        {"just under 1x: the largest 4:3 that fits", 639, 480, {0, 0, 639, 479}},
        {"a small window", 320, 240, {0, 0, 320, 240}},
        {"a wide, low window under 1x", 1000, 300, {300, 0, 400, 300}},
    };
    for (const Case& c : cases) {
        const PictureRect r = fit_picture(c.width, c.height);
        EXPECT_EQ(r, c.expected) << c.what << ": got " << r.x << "," << r.y << " " << r.width << "x"
                                 << r.height;
    }
}

// Renders source into a width x height target (pitch two pixels wider, marked '#') and returns it as rows of
// digits: the colour index, '.' for the black bars.
std::vector<std::string> scaled(const std::vector<std::string>& picture, PictureRect rect, int width,
                                int height) {
    Framebuffer source(static_cast<int>(picture[0].size()), static_cast<int>(picture.size()));
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.set({x, y}, static_cast<std::uint8_t>(picture[y][x] - '0'));
    std::uint32_t colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = static_cast<std::uint32_t>('0' + i);
    const int pitch = width + 2;
    std::vector<std::uint32_t> target(static_cast<std::size_t>(pitch * height), '#');
    scale_picture(source, rect, colours, '.', {target.data(), width, height, pitch});
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < pitch; ++x) row.push_back(static_cast<char>(target[y * pitch + x]));
        rows.push_back(row);
    }
    return rows;
}

TEST(SdlPictureScaling, IntegerScaleRepeatsEachPixelInsideTheBars) {
    const std::vector<std::string> expected = {
        "........##", ".111222.##", ".111222.##", ".111222.##",
        ".333444.##", ".333444.##", ".333444.##", "........##",
    };
    EXPECT_EQ(scaled({"12", "34"}, {1, 1, 6, 6}, 8, 8), expected);
}

TEST(SdlPictureScaling, NonIntegerFitPicksTheNearestSourcePixel) {
    // Four columns into three, two rows into three.
    const std::vector<std::string> expected = {
        "123##",
        "123##",
        "567##",
    };
    EXPECT_EQ(scaled({"1234", "5678"}, {0, 0, 3, 3}, 3, 3), expected);
}

TEST(SdlPictureScaling, TextRowsStretchToTheFourByThreePicture) {
    // 400 text rows over 480 picture rows: every fifth source row is shown twice, none is lost.
    const std::vector<std::string> expected = {"1##", "1##", "2##", "3##", "4##", "5##"};
    EXPECT_EQ(scaled({"1", "2", "3", "4", "5"}, {0, 0, 1, 6}, 1, 6), expected);
}

// A cell's redraw: the area output_area gives for a part of the source is exactly the pixels that show it in
// the whole picture, and scale_picture_area writes those pixels as the whole picture has them, nothing else.
TEST(SdlPictureScaling, AnAreaRedrawsExactlyThePixelsThatShowItsPart) {
    struct Case {
        const char* what;
        std::vector<std::string> picture;
        PictureRect rect;
        int width, height;
    };
    const Case cases[] = {
        {"integer scale", {"12", "34"}, {1, 1, 6, 6}, 8, 8},
        {"four columns into three", {"1234", "5678"}, {0, 0, 3, 3}, 3, 3},
        {"three columns into five, two rows into seven", {"123", "456"}, {1, 1, 5, 7}, 8, 9},
        {"text rows stretched", {"1", "2", "3", "4", "5"}, {0, 0, 1, 6}, 1, 6},
    };
    for (const Case& c : cases) {
        const int source_width = static_cast<int>(c.picture[0].size());
        const int source_height = static_cast<int>(c.picture.size());
        const std::vector<std::string> whole = scaled(c.picture, c.rect, c.width, c.height);
        for (int sy = 0; sy < source_height; ++sy)
            for (int sx = 0; sx < source_width; ++sx) {
                const PictureRect area = output_area(c.rect, source_width, source_height, {sx, sy, 1, 1});
                Framebuffer source(source_width, source_height);
                for (int y = 0; y < source_height; ++y)
                    for (int x = 0; x < source_width; ++x)
                        source.set({x, y}, static_cast<std::uint8_t>(c.picture[y][x] - '0'));
                std::uint32_t colours[16];
                for (int i = 0; i < 16; ++i) colours[i] = static_cast<std::uint32_t>('0' + i);
                std::vector<std::uint32_t> target(static_cast<std::size_t>(c.width * c.height), '#');
                scale_picture_area(source, c.rect, colours, {target.data(), c.width, c.height, c.width},
                                   area);
                for (int y = 0; y < c.height; ++y)
                    for (int x = 0; x < c.width; ++x) {
                        // Source digits are all different: a pixel shows the part when it has its digit.
                        const bool inside =
                            x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
                        const bool shows_part = whole[y][x] == c.picture[sy][sx];
                        EXPECT_EQ(inside, shows_part) << c.what << ": part (" << sx << ", " << sy
                                                      << "), pixel (" << x << ", " << y << ")";
                        EXPECT_EQ(static_cast<char>(target[y * c.width + x]), inside ? whole[y][x] : '#')
                            << c.what << ": part (" << sx << ", " << sy << ") written at (" << x << ", " << y
                            << ")";
                    }
            }
    }
}

}  // namespace
}  // namespace zyr
