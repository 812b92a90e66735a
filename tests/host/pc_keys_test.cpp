// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// One PC keyboard for the replay's tokens, the window and the page: each key with Shift, Ctrl or Alt types
// what the PC's BIOS gives, the same on all three.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/headless/script.h"
#include "host/sdl/key_translation.h"
#include "host/web/key_translation.h"
#include "support/key_description.h"

namespace zyr {
namespace {

// The bytes a one-token script types, described as a translated key is.
std::string script_key(const std::string& token) {
    const Script script = Script::parse(token);
    Script::Reader reader(script);
    const std::optional<ScriptStep> step = reader.next();
    if (!step || step->kind != StepKind::key) return "no key";
    std::string s = "bytes";
    for (char b : step->bytes) s += " " + std::to_string(static_cast<unsigned char>(b));
    return s;
}

struct Modifier {
    const char* prefix;  // as a script token writes it
    std::uint16_t sdl;
    KeyModifiers held;
};
constexpr Modifier plain{"", KMOD_NONE, KeyModifiers::none};
constexpr Modifier shift{"Shift+", KMOD_LSHIFT, KeyModifiers::shift};
constexpr Modifier ctrl{"Ctrl+", KMOD_LCTRL, KeyModifiers::ctrl};
constexpr Modifier alt{"Alt+", KMOD_LALT, KeyModifiers::alt};

struct Key {
    const char* token;  // the script's name
    SDL_Keycode sdl;
    const char* web;  // KeyboardEvent.key
};

std::string window_key(const Key& key, const Modifier& m) {
    return describe(translate_key(key.sdl, m.sdl));
}
std::string page_key(const Key& key, const Modifier& m) {
    return describe(translate_web_key(key.web, m.held, LineTyping::none).key);
}

// The page leaves Tab to the browser, which moves the focus to its buttons with it: the lesson reads no Tab.
std::string page_types(const Key& key, const std::string& bytes) {
    return std::string_view(key.token) == "Tab" ? "none" : bytes;
}

TEST(PcKeys, ModifiersWithTheCursorAndEditingKeysTypeWhatTheBiosGives) {
    struct Case {
        Key key;
        Modifier modifier;
        const char* bytes;
    };
    const Case cases[] = {
        {{"PgUp", SDLK_PAGEUP, "PageUp"}, ctrl, "bytes 0 132"},
        {{"PgDn", SDLK_PAGEDOWN, "PageDown"}, ctrl, "bytes 0 118"},
        {{"PgUp", SDLK_PAGEUP, "PageUp"}, shift, "bytes 0 73"},
        {{"PgUp", SDLK_PAGEUP, "PageUp"}, alt, "bytes 0 153"},
        {{"Home", SDLK_HOME, "Home"}, ctrl, "bytes 0 119"},
        {{"End", SDLK_END, "End"}, ctrl, "bytes 0 117"},
        {{"Left", SDLK_LEFT, "ArrowLeft"}, ctrl, "bytes 0 115"},
        {{"Right", SDLK_RIGHT, "ArrowRight"}, ctrl, "bytes 0 116"},
        {{"Up", SDLK_UP, "ArrowUp"}, ctrl, "bytes 0 141"},
        {{"Del", SDLK_DELETE, "Delete"}, ctrl, "bytes 0 147"},
        {{"Tab", SDLK_TAB, "Tab"}, shift, "bytes 0 15"},
        {{"Enter", SDLK_RETURN, "Enter"}, ctrl, "bytes 10"},
        {{"Backspace", SDLK_BACKSPACE, "Backspace"}, ctrl, "bytes 127"},
        {{"Esc", SDLK_ESCAPE, "Escape"}, alt, "bytes 0 1"},
        {{"F4", SDLK_F4, "F4"}, alt, "bytes 0 107"},
    };
    for (const Case& c : cases) {
        const std::string token = std::string(c.modifier.prefix) + c.key.token;
        EXPECT_EQ(script_key(token), c.bytes) << "script " << token;
        EXPECT_EQ(window_key(c.key, c.modifier), c.bytes) << "window " << token;
        EXPECT_EQ(page_key(c.key, c.modifier), page_types(c.key, c.bytes)) << "page " << token;
    }
}

TEST(PcKeys, EveryKeyWithEveryModifierTypesTheSameOnAllThree) {
    const Key keys[] = {
        {"F1", SDLK_F1, "F1"},
        {"F10", SDLK_F10, "F10"},
        {"F12", SDLK_F12, "F12"},
        {"Home", SDLK_HOME, "Home"},
        {"Up", SDLK_UP, "ArrowUp"},
        {"PgUp", SDLK_PAGEUP, "PageUp"},
        {"Left", SDLK_LEFT, "ArrowLeft"},
        {"Right", SDLK_RIGHT, "ArrowRight"},
        {"End", SDLK_END, "End"},
        {"Down", SDLK_DOWN, "ArrowDown"},
        {"PgDn", SDLK_PAGEDOWN, "PageDown"},
        {"Ins", SDLK_INSERT, "Insert"},
        {"Del", SDLK_DELETE, "Delete"},
        {"Enter", SDLK_RETURN, "Enter"},
        {"Esc", SDLK_ESCAPE, "Escape"},
        {"Backspace", SDLK_BACKSPACE, "Backspace"},
        {"Tab", SDLK_TAB, "Tab"},
    };
    for (const Key& key : keys) {
        for (const Modifier& m : {plain, shift, ctrl, alt}) {
            const std::string token = std::string(m.prefix) + key.token;
            // Alt+Enter is the window's and the page's fullscreen key; a script types the BIOS's 0 28.
            const bool fullscreen = token == "Alt+Enter";
            const std::string expected = fullscreen ? "fullscreen" : script_key(token);
            EXPECT_EQ(window_key(key, m), expected) << "window " << token;
            EXPECT_EQ(page_key(key, m), page_types(key, expected)) << "page " << token;
        }
    }
    EXPECT_EQ(script_key("Alt+Enter"), "bytes 0 28");
}

}  // namespace
}  // namespace zyr
