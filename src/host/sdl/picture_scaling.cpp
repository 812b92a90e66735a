#include "host/sdl/picture_scaling.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zyr {

PictureRect fit_picture(int output_width, int output_height) {
    const int scale = std::min(output_width / screen_width, output_height / screen_height);
    int width = scale * screen_width;
    int height = scale * screen_height;
    if (scale == 0) {
        width = std::min(output_width, output_height * 4 / 3);
        height = width * 3 / 4;
    }
    return {(output_width - width) / 2, (output_height - height) / 2, width, height};
}

void scale_picture(const Framebuffer& source, PictureRect rect, const std::uint32_t (&colours)[16],
                   std::uint32_t black, PixelTarget target) {
    std::vector<int> source_column(static_cast<std::size_t>(std::max(rect.width, 0)));
    for (int x = 0; x < rect.width; ++x) source_column[x] = x * source.width() / rect.width;
    int previous_source_row = -1;
    for (int y = 0; y < target.height; ++y) {
        std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch_pixels;
        const int picture_row = y - rect.y;
        if (picture_row < 0 || picture_row >= rect.height) {
            std::fill(out, out + target.width, black);
            previous_source_row = -1;
            continue;
        }
        const int source_row = picture_row * source.height() / rect.height;
        if (source_row == previous_source_row) {
            std::memcpy(out, out - target.pitch_pixels,
                        sizeof(std::uint32_t) * static_cast<std::size_t>(target.width));
            continue;
        }
        previous_source_row = source_row;
        std::fill(out, out + rect.x, black);
        const std::uint8_t* in = source.row(source_row);
        for (int x = 0; x < rect.width; ++x) out[rect.x + x] = colours[in[source_column[x]] & 15];
        std::fill(out + rect.x + rect.width, out + target.width, black);
    }
}

namespace {

// The first output pixel (of length output) whose nearest source pixel (of length source) is at or past at.
int first_output_at(int at, int output, int source) {
    return (at * output + source - 1) / source;
}

}  // namespace

PictureRect output_area(PictureRect rect, int source_width, int source_height, PictureRect part) {
    const int x0 = first_output_at(part.x, rect.width, source_width);
    const int x1 = first_output_at(part.x + part.width, rect.width, source_width);
    const int y0 = first_output_at(part.y, rect.height, source_height);
    const int y1 = first_output_at(part.y + part.height, rect.height, source_height);
    return {rect.x + x0, rect.y + y0, x1 - x0, y1 - y0};
}

void scale_picture_area(const Framebuffer& source, PictureRect rect, const std::uint32_t (&colours)[16],
                        PixelTarget target, PictureRect area) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch_pixels;
        const std::uint8_t* in = source.row((y - rect.y) * source.height() / rect.height);
        for (int x = area.x; x < area.x + area.width; ++x)
            out[x] = colours[in[(x - rect.x) * source.width() / rect.width] & 15];
    }
}

}  // namespace zyr
