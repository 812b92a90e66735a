// SDL keyboard events to the bytes of the key queue: key events for the non-character keys, text for the
// rest.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace zyr {

enum class KeyAction : std::uint8_t {
    none,               // nothing for the key queue (a character key: its text event brings it)
    bytes,              // one byte, or 0 and a scan code
    toggle_fullscreen,  // Alt+Enter, taken by the window
    request_break,      // Ctrl-Break
};

struct TranslatedKey {
    KeyAction action = KeyAction::none;
    std::uint8_t count = 0;
    std::uint8_t bytes[2] = {0, 0};
    friend bool operator==(const TranslatedKey&, const TranslatedKey&) = default;
};

// One SDL_KEYDOWN: its key code and modifier state.
TranslatedKey translate_key(SDL_Keycode key, std::uint16_t mods);

}  // namespace zyr
