// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Browser keydown events to the bytes of the key queue: KeyboardEvent.key names the non-character keys and
// carries the typed character (Polish letters included) for the rest.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/pc_keys.h"

namespace zyr {

// Whether the browser may still act on the key (its own shortcut) or the lesson takes it alone.
enum class BrowserDefault : std::uint8_t { allowed, suppressed };

struct WebKey {
    TranslatedKey key;
    BrowserDefault browser = BrowserDefault::allowed;
    friend bool operator==(const WebKey&, const WebKey&) = default;
};

// Whether the program is reading a line the pupil types (its editing keys then outrank the browser's).
enum class LineTyping : std::uint8_t { none, typing };

// One keydown: KeyboardEvent.key (UTF-8) and the modifiers held.
WebKey translate_web_key(std::string_view key, KeyModifiers mods, LineTyping typing);

// The KeyboardEvent.key name of a key that is not a character ("F1", "Escape", "PageUp"); empty for Tab.
std::string_view web_key_name(PcKey key);

}  // namespace zyr
