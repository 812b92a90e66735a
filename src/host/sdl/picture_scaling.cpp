// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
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

// Channel by channel, two at a time in 16-bit lanes: b + (a - b) * weight_a, the same as a * weight_a + b *
// (the rest); a borrow out of a lane is masked off again.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, int weight_a) {
    const auto w = static_cast<std::uint32_t>(weight_a);
    const std::uint32_t b_odd = b & 0x00FF00FFU;
    const std::uint32_t b_even = (b >> 8) & 0x00FF00FFU;
    const std::uint32_t odd = ((((a & 0x00FF00FFU) - b_odd) * w >> 8) + b_odd) & 0x00FF00FFU;
    const std::uint32_t even = (((((a >> 8) & 0x00FF00FFU) - b_even) * w >> 8) + b_even) & 0x00FF00FFU;
    return odd | even << 8;
}

// A weight of full_weight takes the first pixel exactly, and two equal pixels mix to the same, so no branch
// is needed to get the pixel right.
std::uint32_t sample(const std::uint8_t* row, AxisSample column, const std::uint32_t (&colours)[16]) {
    const int second = column.first + (column.weight != full_weight ? 1 : 0);
    return mix(colours[row[column.first] & 15], colours[row[second] & 15], column.weight);
}

// The columns of a frame: where each takes its source pixels, and which of them an edge crosses.
struct Columns {
    std::vector<AxisSample> samples;
    std::vector<int> mixed;
};

Columns columns_of(int width, int source_width, PictureFit fit) {
    Columns columns;
    for (int x = 0; x < width; ++x) {
        columns.samples.push_back(axis_sample(x, width, source_width, fit));
        if (columns.samples.back().weight != full_weight) columns.mixed.push_back(x);
    }
    return columns;
}

// Nearest first, then the few columns an edge crosses; where their two pixels match, nearest was right.
void scale_row(const std::uint8_t* row, const Columns& columns, const std::uint32_t (&colours)[16],
               std::uint32_t* out) {
    for (std::size_t x = 0; x < columns.samples.size(); ++x)
        out[x] = colours[row[columns.samples[x].first] & 15];
    for (int x : columns.mixed) {
        const AxisSample c = columns.samples[static_cast<std::size_t>(x)];
        if (row[c.first] != row[c.first + 1]) out[x] = sample(row, c, colours);
    }
}

// Source rows scaled across, each once a frame: the output rows go down the source in order, so the two
// rows a mixed output row needs are consecutive and one slot for even rows and one for odd ones suffice.
class ScaledRows {
  public:
    ScaledRows(const Framebuffer& source, const Columns& columns, const std::uint32_t (&colours)[16])
        : source_(source), columns_(columns), colours_(colours) {
        for (std::vector<std::uint32_t>& slot : slots_) slot.resize(columns.samples.size());
    }
    const std::uint32_t* row(int source_row) {
        const auto slot = static_cast<std::size_t>(source_row & 1);
        if (held_[slot] != source_row) {
            scale_row(source_.row(source_row), columns_, colours_, slots_[slot].data());
            held_[slot] = source_row;
        }
        return slots_[slot].data();
    }

  private:
    const Framebuffer& source_;
    const Columns& columns_;
    const std::uint32_t (&colours_)[16];
    std::vector<std::uint32_t> slots_[2];
    int held_[2] = {-1, -1};
};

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
    const Columns columns = columns_of(std::max(rect.width, 0), source.width(), fit);
    const std::size_t width = columns.samples.size();
    ScaledRows scaled(source, columns, colours);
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
        const std::uint32_t* upper = scaled.row(row.first);
        if (row.weight == full_weight) {
            std::copy(upper, upper + width, picture);
        } else {
            const std::uint32_t* lower = scaled.row(row.first + 1);
            for (std::size_t x = 0; x < width; ++x) picture[x] = mix(upper[x], lower[x], row.weight);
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
            const int second_row = row.first + (row.weight != full_weight ? 1 : 0);
            out[x] = mix(sample(source.row(row.first), column, colours),
                         sample(source.row(second_row), column, colours), row.weight);
        }
    }
}

}  // namespace zyr
