// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// PNG pictures of a framebuffer, in a 16-colour palette: for shots and for looking at test pictures.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/framebuffer.h"

namespace zyr {

// A picture's rows as the PNG holds them before compression: each a filter byte and its pixels packed two a
// byte. Small beside the picture and taken at once, so that a shot can be encoded while the screen changes.
struct PackedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rows;
};
void pack_picture(const Framebuffer& fb, PackedPicture& out);
// A digest of the packed rows, to tell pictures apart before comparing them whole.
std::uint64_t digest_of(const PackedPicture& picture);
// The rows compressed as a PNG's picture data is (a zlib stream); empty if they could not be.
std::vector<std::uint8_t> compress_rows(const PackedPicture& picture);

// An empty vector if the picture could not be encoded. Each index shows in its colour of colours.
std::vector<std::uint8_t> encode_png(const Framebuffer& fb, const Palette& colours = palette);
std::vector<std::uint8_t> encode_png(const PackedPicture& picture, const Palette& colours = palette);

// Writes a file's bytes as save_png does.
bool save_file_bytes(std::span<const std::uint8_t> bytes, const std::string& path);

// False if the file could not be written, errno saying why; a file begun is then removed, never left cut.
bool save_png(const Framebuffer& fb, const std::string& path, const Palette& colours = palette);

}  // namespace zyr
