// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures put into a PDF that cairo wrote, in the place of small stand-in images: cairo would convert each
// picture to 8-bit samples and compress those with zlib, where the picture's own 4-bit rows, compressed once
// by libdeflate as a shot's are, take a fraction of the time and of the room.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framebuffer.h"

namespace zyr {

// A picture for the PDF: its rows as a PNG holds them (a filter byte each, then the pixels two a byte),
// zlib-compressed, and the colours of its 16 indices.
struct PdfPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> compressed_rows;
    Palette colours{};
};

// The stand-in for picture number index: a 4 x 1 image of these greys, which cairo writes as they are.
inline constexpr int stand_in_width = 4;
inline constexpr int stand_in_height = 1;
std::array<std::uint8_t, stand_in_width> stand_in_greys(std::size_t index);

// The PDF with each stand-in image replaced by its picture, drawn where the stand-in was. Throws
// std::runtime_error if the PDF is not laid out as cairo writes it (objects, one cross-reference table, the
// trailer) or a stand-in names a picture not given.
std::string put_pictures(std::string_view pdf, std::span<const PdfPicture> pictures);

}  // namespace zyr
