// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// PNG pictures of a framebuffer: read back with libpng, every pixel in its palette colour.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ascii_picture.h"
#include "platform/png_writer.h"
#include "support/file_size_limit.h"

namespace zyr {
namespace {

struct Decoded {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
};

Decoded decode(png_image& image, bool begun) {
    Decoded out;
    if (!begun) return out;
    image.format = PNG_FORMAT_RGB;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) out.rgb.clear();
    return out;
}

Decoded decode_memory(const std::vector<std::uint8_t>& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    return decode(image, png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) != 0);
}

Decoded decode_file(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    return decode(image, png_image_begin_read_from_file(&image, path.c_str()) != 0);
}

// Every palette index once, and a few repeated, on a picture wider than it is tall.
Framebuffer all_colours() {
    return testing::picture({"123456789abcdef.", "f.e.d.c.b.a.9.8.", "................"});
}

void expect_palette_colours(const Framebuffer& fb, const Decoded& d, const char* what,
                            const Palette& colours = palette) {
    ASSERT_EQ(d.width, fb.width()) << what;
    ASSERT_EQ(d.height, fb.height()) << what;
    ASSERT_EQ(d.rgb.size(), static_cast<std::size_t>(fb.width() * fb.height() * 3)) << what;
    for (int y = 0; y < fb.height(); ++y) {
        for (int x = 0; x < fb.width(); ++x) {
            const Rgb want = colours[fb.at({x, y})];
            const std::uint8_t* got = &d.rgb[(y * fb.width() + x) * 3];
            EXPECT_EQ((std::vector<int>{got[0], got[1], got[2]}), (std::vector<int>{want.r, want.g, want.b}))
                << what << ": pixel " << x << "," << y << " colour " << int(fb.at({x, y}));
        }
    }
}

TEST(GraphicsPng, EncodedPictureDecodesToThePaletteColours) {
    const Framebuffer fb = all_colours();
    const std::vector<std::uint8_t> bytes = encode_png(fb);
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
    expect_palette_colours(fb, decode_memory(bytes), "in memory");
    // Two pixels share a byte, packed 32, then 8, then 2 at a time: 43 wide takes each way and ends its rows
    // on half a byte.
    Framebuffer odd(43, 3);
    for (int y = 0; y < odd.height(); ++y)
        for (int x = 0; x < odd.width(); ++x)
            odd.set({x, y}, static_cast<std::uint8_t>((x * 7 + y * 3) % 16));
    expect_palette_colours(odd, decode_memory(encode_png(odd)), "odd width");
}

std::uint32_t u32_at(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

TEST(GraphicsPng, IsASixteenColourPalettePictureOfFourBitPixels) {
    const std::vector<std::uint8_t> bytes = encode_png(all_colours());
    ASSERT_GE(bytes.size(), 8u + 25 + 12 + 48);
    // The header chunk right after the signature: width, height, bit depth, colour type 3 (palette).
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_EQ(u32_at(bytes, 16), 16u);
    EXPECT_EQ(u32_at(bytes, 20), 3u);
    EXPECT_EQ(bytes[24], 4) << "bit depth";
    EXPECT_EQ(bytes[25], 3) << "colour type";
    // Then the palette: 16 entries of three bytes, the standard colours in order.
    EXPECT_EQ(u32_at(bytes, 33), 48u);
    EXPECT_EQ(std::string(bytes.begin() + 37, bytes.begin() + 41), "PLTE");
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ((std::vector<int>{bytes[41 + 3 * i], bytes[42 + 3 * i], bytes[43 + 3 * i]}),
                  (std::vector<int>{palette[i].r, palette[i].g, palette[i].b}))
            << "entry " << i;
}

TEST(GraphicsPng, SavedFileHoldsTheSamePicture) {
    const Framebuffer fb = all_colours();
    const std::string path =
        (std::filesystem::temp_directory_path() / ("zyr-png-test-" + std::to_string(::getpid()) + ".png"))
            .string();
    ASSERT_TRUE(save_png(fb, path));
    expect_palette_colours(fb, decode_file(path), "from a file");
    // Saved over a longer file, nothing of that file is left.
    std::FILE* longer = std::fopen(path.c_str(), "wb");
    ASSERT_NE(longer, nullptr);
    const std::vector<char> junk(100000, 'x');
    std::fwrite(junk.data(), 1, junk.size(), longer);
    std::fclose(longer);
    ASSERT_TRUE(save_png(fb, path));
    EXPECT_EQ(std::filesystem::file_size(path), encode_png(fb).size());
    expect_palette_colours(fb, decode_file(path), "saved over a longer file");
    std::filesystem::remove(path);
    EXPECT_FALSE(save_png(fb, "/nonexistent-directory/picture.png")) << "an unwritable path is reported";
}

// A file cut by a full disk is removed, never left as a broken picture.
TEST(GraphicsPng, AFileCutShortIsRemoved) {
    Framebuffer fb(screen_width, screen_height);  // noise, which no deflate packs into 4 KB
    std::uint32_t noise = 1;
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x) {
            noise = noise * 1664525 + 1013904223;
            fb.set({x, y}, static_cast<std::uint8_t>(noise >> 28));
        }
    const std::string path =
        (std::filesystem::temp_directory_path() / ("zyr-png-full-" + std::to_string(::getpid()) + ".png"))
            .string();
    bool saved = true;
    int error = 0;
    {
        const testing::FileSizeLimit full(4096);  // writes past 4 KB fail as on a full disk
        saved = save_png(fb, path);
        error = errno;
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(error, EFBIG);
    EXPECT_FALSE(std::filesystem::exists(path)) << "the cut file is left";
    std::filesystem::remove(path);
}

TEST(GraphicsPng, APaletteGivenShowsEachIndexInItsColour) {
    // A palette of its own, unlike the standard one in every entry: index i in grey 16 i + 8.
    Palette greys{};
    for (int i = 0; i < 16; ++i) {
        const auto v = static_cast<std::uint8_t>(16 * i + 8);
        greys[i] = {v, v, v};
    }
    const Framebuffer fb = all_colours();
    expect_palette_colours(fb, decode_memory(encode_png(fb, greys)), "in memory", greys);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("zyr-png-grey-" + std::to_string(::getpid()) + ".png"))
            .string();
    ASSERT_TRUE(save_png(fb, path, greys));
    expect_palette_colours(fb, decode_file(path), "from a file", greys);
    std::filesystem::remove(path);
}

TEST(GraphicsPng, AWholeScreenStaysSmall) {
    // A palette picture: a black 640 x 480 screen compresses to a few kilobytes, not 900 KB of RGB.
    const std::vector<std::uint8_t> bytes = encode_png(Framebuffer(screen_width, screen_height));
    ASSERT_FALSE(bytes.empty());
    EXPECT_LT(bytes.size(), 8000u);
}

}  // namespace
}  // namespace zyr
