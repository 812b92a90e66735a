// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// SDL keyboard events to the bytes of the key queue: key events for the non-character keys, text for the
// rest.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>

#include "platform/pc_keys.h"

namespace zyr {

// One SDL_KEYDOWN: its key code and modifier state.
TranslatedKey translate_key(SDL_Keycode key, std::uint16_t mods);

}  // namespace zyr
