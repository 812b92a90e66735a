// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the 4:3 picture into a window: centred and letterboxed, at the largest size that fits (the whole
// multiple drawn sharp, only the last fraction of each pixel smoothed) or at whole multiples only; smaller
// than the picture itself, by nearest neighbour.
#pragma once

#include <cstdint>

#include "host/sdl/window_options.h"
#include "platform/framebuffer.h"

namespace zyr {

struct PictureRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

// Where the 640 x 480 picture goes in an output of the given pixel size.
PictureRect fit_picture(int output_width, int output_height, PictureFit fit);

struct PixelTarget {
    std::uint32_t* pixels;
    int width;
    int height;
    int pitch_pixels;  // distance between rows, in pixels
};

// The colours are pixels of four 8-bit channels: a pixel crossed by a source pixel's edge mixes the two by
// the share each covers (only with PictureFit::largest and a rect larger than the source).

// Writes the whole target: source stretched into rect, black around it.
void scale_picture(const Framebuffer& source, PictureRect rect, PictureFit fit,
                   const std::uint32_t (&colours)[16], std::uint32_t black, PixelTarget target);

// The output pixels of rect that show the source pixels in part (a rectangle of a source of the given size).
PictureRect output_area(PictureRect rect, PictureFit fit, int source_width, int source_height,
                        PictureRect part);

// Writes only the pixels of area (inside rect), each as scale_picture writes it.
void scale_picture_area(const Framebuffer& source, PictureRect rect, PictureFit fit,
                        const std::uint32_t (&colours)[16], PixelTarget target, PictureRect area);

}  // namespace zyr
