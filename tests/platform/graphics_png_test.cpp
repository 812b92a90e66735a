// PNG pictures of a framebuffer: read back with libpng, every pixel in its palette colour.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ascii_picture.h"
#include "platform/png_writer.h"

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

void expect_palette_colours(const Framebuffer& fb, const Decoded& d, const char* what) {
    ASSERT_EQ(d.width, fb.width()) << what;
    ASSERT_EQ(d.height, fb.height()) << what;
    ASSERT_EQ(d.rgb.size(), static_cast<std::size_t>(fb.width() * fb.height() * 3)) << what;
    for (int y = 0; y < fb.height(); ++y) {
        for (int x = 0; x < fb.width(); ++x) {
            const Rgb want = palette[fb.at({x, y})];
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
}

TEST(GraphicsPng, SavedFileHoldsTheSamePicture) {
    const Framebuffer fb = all_colours();
    const std::string path =
        (std::filesystem::temp_directory_path() / ("zyr-png-test-" + std::to_string(::getpid()) + ".png"))
            .string();
    ASSERT_TRUE(save_png(fb, path));
    expect_palette_colours(fb, decode_file(path), "from a file");
    std::filesystem::remove(path);
    EXPECT_FALSE(save_png(fb, "/nonexistent-directory/picture.png")) << "an unwritable path is reported";
}

TEST(GraphicsPng, AWholeScreenStaysSmall) {
    // A palette picture: a black 640 x 480 screen compresses to a few kilobytes, not 900 KB of RGB.
    const std::vector<std::uint8_t> bytes = encode_png(Framebuffer(screen_width, screen_height));
    ASSERT_FALSE(bytes.empty());
    EXPECT_LT(bytes.size(), 8000u);
}

}  // namespace
}  // namespace zyr
