#include "platform/png_writer.h"

#include <png.h>

#include <array>
#include <cstdio>
#include <memory>

namespace zyr {

namespace {

png_image describe(const Framebuffer& fb) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(fb.width());
    image.height = static_cast<png_uint_32>(fb.height());
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = 16;
    return image;
}

// The palette as libpng's colour map wants it: three bytes an entry.
constexpr std::array<std::uint8_t, 48> colour_map_bytes() {
    std::array<std::uint8_t, 48> bytes{};
    for (std::size_t i = 0; i < 16; ++i) {
        bytes[3 * i] = palette[i].r;
        bytes[3 * i + 1] = palette[i].g;
        bytes[3 * i + 2] = palette[i].b;
    }
    return bytes;
}
constexpr std::array<std::uint8_t, 48> colour_map = colour_map_bytes();

}  // namespace

std::vector<std::uint8_t> encode_png(const Framebuffer& fb) {
    png_image image = describe(fb);
    png_alloc_size_t size = 0;
    // The first call only measures; the second writes into a buffer of that size.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, fb.pixels().data(), 0, colour_map.data()))
        return {};
    std::vector<std::uint8_t> bytes(size);
    image = describe(fb);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, fb.pixels().data(), 0, colour_map.data()))
        return {};
    bytes.resize(size);
    return bytes;
}

bool save_png(const Framebuffer& fb, const std::string& path) {
    const std::vector<std::uint8_t> bytes = encode_png(fb);
    if (bytes.empty()) return false;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return false;
    return std::fclose(file.release()) == 0;
}

}  // namespace zyr
