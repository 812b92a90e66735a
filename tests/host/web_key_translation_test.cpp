// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Browser keydown events to key-queue bytes, and which keys the page keeps from the browser's shortcuts.
#include <gtest/gtest.h>

#include "host/web/key_translation.h"
#include "support/key_description.h"

namespace zyr {
namespace {

// Runs a table of browser key names, modifiers and typing states through translate_web_key and
// checks the two parts of its answer: what the key gives the program, and whether the browser's
// own action is held back. The two are independent: F11 and Ctrl+R give bytes and still leave the
// browser its action. Each row is a separate call that passes in everything it depends on.
constexpr KeyModifiers none = KeyModifiers::none;
constexpr KeyModifiers shift = KeyModifiers::shift;
constexpr KeyModifiers ctrl = KeyModifiers::ctrl;
constexpr KeyModifiers alt = KeyModifiers::alt;
constexpr KeyModifiers meta = KeyModifiers::meta;
// Named from the page's side: a kept key is one whose browser action is suppressed.
constexpr BrowserDefault kept = BrowserDefault::suppressed;
constexpr BrowserDefault browser = BrowserDefault::allowed;

struct WebKeyCase {
    const char* what;
    const char* key;  // KeyboardEvent.key, UTF-8
    KeyModifiers mods;
    // The key as describe puts it in words: its queue bytes in decimal, or none, fullscreen or
    // break.
    const char* expected;
    BrowserDefault default_action;
    // Whether a line is being typed when the key arrives; it defaults to none, so only rows that
    // depend on it name it.
    LineTyping typing = LineTyping::none;
};

constexpr LineTyping typing = LineTyping::typing;

// Function and cursor keys give a 0 and then a code that changes with the modifier: F1 is 59, with
// Shift 84. Ctrl with a letter gives its place in the alphabet, so D is 4 with or without Shift.
// Ctrl+A, D, F and S are kept only while a line is typed, whereas Ctrl+R stays with the browser
// even then. Ctrl and Alt together must not be read as a control letter, because AltGr arrives
// that way.
constexpr WebKeyCase cases[] = {
    {"F1 (the browser's help)", "F1", none, "bytes 0 59", kept},
    {"F5 (the browser's reload)", "F5", none, "bytes 0 63", kept},
    {"F9", "F9", none, "bytes 0 67", kept},
    {"Shift+F1", "F1", shift, "bytes 0 84", kept},
    {"F10 stays the browser's menu key", "F10", none, "bytes 0 68", browser},
    {"Ctrl+F10", "F10", ctrl, "bytes 0 103", browser},
    {"Alt+F4", "F4", alt, "bytes 0 107", kept},
    {"F11 stays the browser's fullscreen", "F11", none, "bytes 0 133", browser},
    {"F12 stays the developer tools", "F12", none, "bytes 0 134", browser},
    {"PgUp", "PageUp", none, "bytes 0 73", kept},
    {"PgDn", "PageDown", none, "bytes 0 81", kept},
    {"Up", "ArrowUp", none, "bytes 0 72", kept},
    {"Home", "Home", none, "bytes 0 71", kept},
    {"Del", "Delete", none, "bytes 0 83", kept},
    {"Enter", "Enter", none, "bytes 13", kept},
    {"Esc", "Escape", none, "bytes 27", kept},
    {"Backspace (the browser's back)", "Backspace", none, "bytes 8", kept},
    {"Tab moves the focus to the page's buttons", "Tab", none, "none", browser},
    {"Shift+Tab moves it back", "Tab", shift, "none", browser},
    {"a digit", "5", none, "bytes 53", kept},
    {"a full stop", ".", none, "bytes 46", kept},
    {"Space (the browser's scroll)", " ", none, "bytes 32", kept},
    {"a capital", "Z", shift, "bytes 90", kept},
    {"a ogonek is 0xA5", "\xC4\x85", none, "bytes 165", kept},
    {"capital Z dot is 0xBD", "\xC5\xBB", shift, "bytes 189", kept},
    {"AltGr reported as Ctrl+Alt types its letter", "\xC5\x9B", ctrl | alt, "bytes 152", kept},
    {"Option on a Mac types its letter", "\xC5\x82", alt, "bytes 136", kept},
    {"a character outside the code page", "\xE2\x82\xAC", none, "none", browser},
    {"Ctrl+A clears a typed line", "a", ctrl, "bytes 1", kept, typing},
    {"Ctrl+Shift+D brings back a character of a typed line", "D", ctrl | shift, "bytes 4", kept, typing},
    {"Ctrl+F brings back the typed line (not the browser's find)", "f", ctrl, "bytes 6", kept, typing},
    {"Ctrl+S removes a typed character (not the browser's save)", "s", ctrl, "bytes 19", kept, typing},
    {"Ctrl+A with no line typed is the browser's select all", "a", ctrl, "bytes 1", browser},
    {"Ctrl+D with no line typed is the browser's bookmark", "d", ctrl, "bytes 4", browser},
    {"Ctrl+F with no line typed is the browser's find", "f", ctrl, "bytes 6", browser},
    {"Ctrl+S with no line typed is the browser's save", "s", ctrl, "bytes 19", browser},
    {"Ctrl+R still reloads", "r", ctrl, "bytes 18", browser},
    {"Ctrl+R still reloads while a line is typed", "r", ctrl, "bytes 18", browser, typing},
    {"a digit typed into a line", "7", none, "bytes 55", kept, typing},
    {"Ctrl with a digit", "1", ctrl, "none", browser},
    {"Meta with a letter is the system's", "c", meta, "none", browser},
    {"Alt+Enter", "Enter", alt, "fullscreen", kept},
    {"Ctrl+Break as Chrome reports it", "Cancel", ctrl, "break", kept},
    {"Ctrl+Pause", "Pause", ctrl, "break", kept},
    {"Pause alone", "Pause", none, "none", browser},
    {"a modifier alone", "Shift", shift, "none", browser},
    {"a dead key", "Dead", none, "none", browser},
    {"an empty key", "", none, "none", browser},
};

TEST(WebKeyTranslation, KeydownGivesTheQueueBytesAndKeepsTheLessonsKeys) {
    for (const WebKeyCase& c : cases) {
        const WebKey got = translate_web_key(c.key, c.mods, c.typing);
        // Both checks let the test go on, so one run lists every row that differs, in its bytes,
        // its browser action or both.
        EXPECT_EQ(describe(got.key), c.expected) << c.what;
        EXPECT_EQ(got.browser, c.default_action) << c.what;
    }
}

}  // namespace
}  // namespace zyr
