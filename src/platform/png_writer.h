// PNG pictures of a framebuffer, in the 16-colour palette: for shots and for looking at test pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/framebuffer.h"

namespace zyr {

// An empty vector if the picture could not be encoded.
std::vector<std::uint8_t> encode_png(const Framebuffer& fb);

// False if the file could not be written, errno saying why; a file begun is then removed, never left cut.
bool save_png(const Framebuffer& fb, const std::string& path);

}  // namespace zyr
