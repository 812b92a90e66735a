// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The PC keyboard's bytes for the keys that are not characters, as every host puts them in the key queue.
#pragma once

#include <cstdint>

namespace zyr {

enum class PcKey : std::uint8_t {
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
    home,
    up,
    page_up,
    left,
    right,
    end,
    down,
    page_down,
    insert,
    del,
    enter,
    escape,
    backspace,
    tab,
};

// Which modifier keys are held: a set of flags.
enum class KeyModifiers : std::uint8_t { none = 0, shift = 1, ctrl = 2, alt = 4, meta = 8 };
constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b) {
    return static_cast<KeyModifiers>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool holds(KeyModifiers set, KeyModifiers flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

enum class KeyAction : std::uint8_t {
    none,               // nothing for the key queue (a character key: its text brings it)
    bytes,              // one byte, or 0 and a scan code
    toggle_fullscreen,  // Alt+Enter, taken by the host
    request_break,      // Ctrl-Break
};

struct TranslatedKey {
    KeyAction action = KeyAction::none;
    std::uint8_t count = 0;
    std::uint8_t bytes[2] = {0, 0};
    friend bool operator==(const TranslatedKey&, const TranslatedKey&) = default;
};

// The bytes the PC's BIOS gives for the key with the modifiers held (Alt before Ctrl before Shift): Ctrl+PgUp
// is 0 132, Shift+Tab 0 15, Ctrl+Enter 10. The replay's tokens, the window and the page all type through it.
TranslatedKey pc_key_bytes(PcKey key, KeyModifiers mods);

// Ctrl with a letter ('a'..'z', either case) types control code 1..26; other characters give nothing.
TranslatedKey ctrl_letter_bytes(char32_t letter);

// Alt with a letter (either case) types 0 and the letter key's scan code; other characters give nothing.
TranslatedKey alt_letter_bytes(char32_t letter);

constexpr TranslatedKey one_byte(std::uint8_t b) {
    return {KeyAction::bytes, 1, {b, 0}};
}

}  // namespace zyr
