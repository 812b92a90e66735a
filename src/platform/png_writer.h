// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// PNG pictures of a framebuffer, in a 16-colour palette: for shots and for looking at test pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/framebuffer.h"

namespace zyr {

// An empty vector if the picture could not be encoded. Each index shows in its colour of colours.
std::vector<std::uint8_t> encode_png(const Framebuffer& fb, const Palette& colours = palette);

// False if the file could not be written, errno saying why; a file begun is then removed, never left cut.
bool save_png(const Framebuffer& fb, const std::string& path, const Palette& colours = palette);

}  // namespace zyr
