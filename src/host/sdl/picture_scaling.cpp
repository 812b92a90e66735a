#include "host/sdl/picture_scaling.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace zyr {

PictureRect fit_picture(int output_width, int output_height, PictureFit fit) {
    const int scale = std::min(output_width / screen_width, output_height / screen_height);
    int width = output_height * 4 / 3;
    int height = output_height;
    if (fit == PictureFit::whole_multiples && scale > 0) {
        width = scale * screen_width;
        height = scale * screen_height;
    } else if (output_width * 3 <= output_height * 4) {
        width = output_width;
        height = output_width * 3 / 4;
    }
    return {(output_width - width) / 2, (output_height - height) / 2, width, height};
}

namespace {

constexpr int full_weight = 256;

// One output pixel along an axis: the source pixel it starts in and that pixel's share of it (of
// full_weight); the rest belongs to the next source pixel.
struct AxisSample {
    int first = 0;
    int weight = full_weight;
    friend bool operator==(const AxisSample&, const AxisSample&) = default;
};

bool smooths(PictureFit fit, int output, int source) {
    return fit == PictureFit::largest && output > source;
}

AxisSample axis_sample(int at, int output, int source, PictureFit fit) {
    const std::int64_t start = std::int64_t{at} * source;  // in 1/output of a source pixel
    const int first = static_cast<int>(start / output);
    if (!smooths(fit, output, source)) return {first, full_weight};
    // An output pixel is shorter than a source pixel, so at most one source edge crosses it.
    const std::int64_t covered = std::min(start + source, std::int64_t{first + 1} * output) - start;
    return {first, static_cast<int>((covered * full_weight + source / 2) / source)};
}

// Channel by channel, two at a time: a * weight_a + b * (the rest), each within its 16 bits.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, int weight_a) {
    const auto wa = static_cast<std::uint32_t>(weight_a);
    const std::uint32_t wb = full_weight - wa;
    const std::uint32_t odd = (((a & 0x00FF00FFU) * wa + (b & 0x00FF00FFU) * wb) >> 8) & 0x00FF00FFU;
    const std::uint32_t even = (((a >> 8) & 0x00FF00FFU) * wa + ((b >> 8) & 0x00FF00FFU) * wb) & 0xFF00FF00U;
    return odd | even;
}

std::uint32_t sample(const std::uint8_t* row, AxisSample column, const std::uint32_t (&colours)[16]) {
    const std::uint32_t left = colours[row[column.first] & 15];
    if (column.weight == full_weight) return left;
    return mix(left, colours[row[column.first + 1] & 15], column.weight);
}

void scale_row(const std::uint8_t* row, std::span<const AxisSample> columns,
               const std::uint32_t (&colours)[16], std::uint32_t* out) {
    for (std::size_t x = 0; x < columns.size(); ++x) out[x] = sample(row, columns[x], colours);
}

// The output pixels [first, end) along an axis that show any of the source pixels [at, at + length).
struct AxisSpan {
    int first;
    int end;
};

AxisSpan axis_span(int at, int length, int output, int source, PictureFit fit) {
    const std::int64_t from = std::int64_t{at} * output;
    const std::int64_t to = std::int64_t{at + length} * output;
    // Nearest neighbour: the pixels whose start falls inside; smoothed: every pixel the part reaches into.
    if (!smooths(fit, output, source))
        return {static_cast<int>((from + source - 1) / source), static_cast<int>((to + source - 1) / source)};
    return {static_cast<int>(from / source), static_cast<int>((to + source - 1) / source)};
}

}  // namespace

void scale_picture(const Framebuffer& source, PictureRect rect, PictureFit fit,
                   const std::uint32_t (&colours)[16], std::uint32_t black, PixelTarget target) {
    std::vector<AxisSample> columns(static_cast<std::size_t>(std::max(rect.width, 0)));
    for (int x = 0; x < rect.width; ++x) columns[x] = axis_sample(x, rect.width, source.width(), fit);
    std::vector<std::uint32_t> next_row(columns.size());
    std::optional<AxisSample> previous_row;
    for (int y = 0; y < target.height; ++y) {
        std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch_pixels;
        const int picture_row = y - rect.y;
        if (picture_row < 0 || picture_row >= rect.height) {
            std::fill(out, out + target.width, black);
            previous_row.reset();
            continue;
        }
        const AxisSample row = axis_sample(picture_row, rect.height, source.height(), fit);
        if (row == previous_row) {
            std::memcpy(out, out - target.pitch_pixels,
                        sizeof(std::uint32_t) * static_cast<std::size_t>(target.width));
            continue;
        }
        previous_row = row;
        std::fill(out, out + rect.x, black);
        std::uint32_t* picture = out + rect.x;
        scale_row(source.row(row.first), columns, colours, picture);
        if (row.weight != full_weight) {
            scale_row(source.row(row.first + 1), columns, colours, next_row.data());
            for (std::size_t x = 0; x < columns.size(); ++x)
                picture[x] = mix(picture[x], next_row[x], row.weight);
        }
        std::fill(out + rect.x + rect.width, out + target.width, black);
    }
}

PictureRect output_area(PictureRect rect, PictureFit fit, int source_width, int source_height,
                        PictureRect part) {
    const AxisSpan x = axis_span(part.x, part.width, rect.width, source_width, fit);
    const AxisSpan y = axis_span(part.y, part.height, rect.height, source_height, fit);
    return {rect.x + x.first, rect.y + y.first, x.end - x.first, y.end - y.first};
}

void scale_picture_area(const Framebuffer& source, PictureRect rect, PictureFit fit,
                        const std::uint32_t (&colours)[16], PixelTarget target, PictureRect area) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch_pixels;
        const AxisSample row = axis_sample(y - rect.y, rect.height, source.height(), fit);
        for (int x = area.x; x < area.x + area.width; ++x) {
            const AxisSample column = axis_sample(x - rect.x, rect.width, source.width(), fit);
            out[x] = sample(source.row(row.first), column, colours);
            if (row.weight != full_weight)
                out[x] = mix(out[x], sample(source.row(row.first + 1), column, colours), row.weight);
        }
    }
}

}  // namespace zyr
