// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/web/key_translation.h"

#include <algorithm>
#include <array>

#include "platform/code_page_852.h"

namespace zyr {

namespace {

struct NamedKey {
    std::string_view name;
    PcKey pc;
};

// KeyboardEvent.key values; the keypad with Num Lock off already reports the cursor names.
constexpr std::array<NamedKey, 25> named_keys = {{
    {"F1", PcKey::f1},
    {"F2", PcKey::f2},
    {"F3", PcKey::f3},
    {"F4", PcKey::f4},
    {"F5", PcKey::f5},
    {"F6", PcKey::f6},
    {"F7", PcKey::f7},
    {"F8", PcKey::f8},
    {"F9", PcKey::f9},
    {"F10", PcKey::f10},
    {"F11", PcKey::f11},
    {"F12", PcKey::f12},
    {"Home", PcKey::home},
    {"ArrowUp", PcKey::up},
    {"PageUp", PcKey::page_up},
    {"ArrowLeft", PcKey::left},
    {"ArrowRight", PcKey::right},
    {"End", PcKey::end},
    {"ArrowDown", PcKey::down},
    {"PageDown", PcKey::page_down},
    {"Insert", PcKey::insert},
    {"Delete", PcKey::del},
    {"Enter", PcKey::enter},
    {"Escape", PcKey::escape},
    {"Backspace", PcKey::backspace},
}};  // no Tab: the lesson never reads it, and the page moves the focus to its own buttons with it

// The line input's editing keys Ctrl-A, Ctrl-D, Ctrl-F and Ctrl-S, as the codes they type: the page takes
// them from the browser (select all, bookmark, find, save) only while a line is typed.
constexpr std::array<std::uint8_t, 4> editing_codes = {1, 4, 6, 19};

constexpr WebKey taken(TranslatedKey key) {
    return {key, BrowserDefault::suppressed};
}

// The code point of a key that types exactly one character, else 0.
char32_t single_character(std::string_view key) {
    if (key.empty()) return 0;
    std::size_t i = 0;
    const char32_t cp = next_code_point(key, i);
    return i == key.size() ? cp : 0;
}

// Ctrl with Alt is AltGr on Windows, and Option types letters on a Mac: both are text.
WebKey character_key(char32_t cp, KeyModifiers mods, LineTyping typing) {
    if (holds(mods, KeyModifiers::meta)) return {};
    if (holds(mods, KeyModifiers::ctrl) && !holds(mods, KeyModifiers::alt)) {
        const TranslatedKey key = ctrl_letter_bytes(cp);
        const bool editing =
            typing == LineTyping::typing && key.count == 1 &&
            std::find(editing_codes.begin(), editing_codes.end(), key.bytes[0]) != editing_codes.end();
        return {key, editing ? BrowserDefault::suppressed : BrowserDefault::allowed};
    }
    if (const auto byte = cp852_byte(cp)) return taken(one_byte(*byte));
    return {};
}

}  // namespace

std::string_view web_key_name(PcKey key) {
    for (const NamedKey& k : named_keys)
        if (k.pc == key) return k.name;
    return {};
}

WebKey translate_web_key(std::string_view key, KeyModifiers mods, LineTyping typing) {
    const bool ctrl = holds(mods, KeyModifiers::ctrl);
    if (key == "Enter" && holds(mods, KeyModifiers::alt) && !ctrl)
        return taken({KeyAction::toggle_fullscreen});
    if ((key == "Pause" || key == "Cancel") && ctrl) return taken({KeyAction::request_break});
    for (const NamedKey& k : named_keys) {
        if (k.name != key) continue;
        // F10, F11 and F12 stay the browser's (menu, fullscreen, developer tools): the lesson reads none.
        const bool browser_key = k.pc == PcKey::f10 || k.pc == PcKey::f11 || k.pc == PcKey::f12;
        return {pc_key_bytes(k.pc, mods), browser_key ? BrowserDefault::allowed : BrowserDefault::suppressed};
    }
    if (const char32_t cp = single_character(key)) return character_key(cp, mods, typing);
    return {};
}

}  // namespace zyr
