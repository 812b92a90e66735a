// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// SDL key events and text input to key-queue bytes, as the window host feeds them to the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/sdl/key_translation.h"
#include "platform/code_page_852.h"
#include "support/key_description.h"

namespace zyr {
namespace {

// Runs two tables of inputs through the window host's translation and compares the result with
// what the program should read from its queue. Key events pass through translate_key, whose result
// describe turns into text; text input passes through utf8_to_cp852, whose bytes are compared
// directly. The tables divide the work between the two paths: a key that also types a character
// must give "none" as a key event, because its character arrives as text input and would otherwise
// be entered twice.
struct KeyCase {
    const char* what;
    SDL_Keycode key;
    // SDL modifier bits, which can be combined. Lock states come in the same mask, so Num Lock
    // must leave F5 alone yet change what keypad 9 gives.
    std::uint16_t mods;
    // The text of the whole result: "bytes" with decimal values in queue order, or "none",
    // "fullscreen" or "break" when nothing goes into the queue.
    const char* expected;
};

// Function and cursor keys give two bytes, a zero and then the key's code. For F1 to F10 the
// modifier shifts the code by a fixed step: F10 is 68, with Shift 68 + 25 = 93, with Ctrl 68 + 35
// = 103, with Alt 68 + 45 = 113. F11 and F12 do not continue that run. Ctrl with a letter gives
// its place in the alphabet, so S, the 19th, is 19, but Ctrl together with Alt gives nothing.
constexpr KeyCase key_cases[] = {
    {"F1", SDLK_F1, KMOD_NONE, "bytes 0 59"},
    {"F10", SDLK_F10, KMOD_NONE, "bytes 0 68"},
    {"F11", SDLK_F11, KMOD_NONE, "bytes 0 133"},
    {"F12", SDLK_F12, KMOD_NONE, "bytes 0 134"},
    {"Shift+F1", SDLK_F1, KMOD_LSHIFT, "bytes 0 84"},
    {"Shift+F10", SDLK_F10, KMOD_RSHIFT, "bytes 0 93"},
    {"Ctrl+F1", SDLK_F1, KMOD_LCTRL, "bytes 0 94"},
    {"Ctrl+F10", SDLK_F10, KMOD_RCTRL, "bytes 0 103"},
    {"Alt+F1", SDLK_F1, KMOD_LALT, "bytes 0 104"},
    {"Alt+F10", SDLK_F10, KMOD_LALT, "bytes 0 113"},
    {"F5 with Num Lock on", SDLK_F5, KMOD_NUM, "bytes 0 63"},
    {"Home", SDLK_HOME, KMOD_NONE, "bytes 0 71"},
    {"Up", SDLK_UP, KMOD_NONE, "bytes 0 72"},
    {"PgUp", SDLK_PAGEUP, KMOD_NONE, "bytes 0 73"},
    {"Left", SDLK_LEFT, KMOD_NONE, "bytes 0 75"},
    {"Right", SDLK_RIGHT, KMOD_NONE, "bytes 0 77"},
    {"End", SDLK_END, KMOD_NONE, "bytes 0 79"},
    {"Down", SDLK_DOWN, KMOD_NONE, "bytes 0 80"},
    {"PgDn", SDLK_PAGEDOWN, KMOD_NONE, "bytes 0 81"},
    {"Ins", SDLK_INSERT, KMOD_NONE, "bytes 0 82"},
    {"Del", SDLK_DELETE, KMOD_NONE, "bytes 0 83"},
    {"PgDn with Shift", SDLK_PAGEDOWN, KMOD_LSHIFT, "bytes 0 81"},
    {"keypad 9, Num Lock off: PgUp", SDLK_KP_9, KMOD_NONE, "bytes 0 73"},
    {"keypad 3, Num Lock off: PgDn", SDLK_KP_3, KMOD_NONE, "bytes 0 81"},
    {"keypad point, Num Lock off: Del", SDLK_KP_PERIOD, KMOD_NONE, "bytes 0 83"},
    {"keypad 9, Num Lock on: a digit, from text input", SDLK_KP_9, KMOD_NUM, "none"},
    {"Enter", SDLK_RETURN, KMOD_NONE, "bytes 13"},
    {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, "bytes 13"},
    {"Esc", SDLK_ESCAPE, KMOD_NONE, "bytes 27"},
    {"Backspace", SDLK_BACKSPACE, KMOD_NONE, "bytes 8"},
    {"Tab", SDLK_TAB, KMOD_NONE, "bytes 9"},
    {"Ctrl+A", SDLK_a, KMOD_LCTRL, "bytes 1"},
    {"Ctrl+D", SDLK_d, KMOD_RCTRL, "bytes 4"},
    {"Ctrl+Shift+F", SDLK_f, KMOD_LCTRL | KMOD_LSHIFT, "bytes 6"},
    {"Ctrl+S", SDLK_s, KMOD_LCTRL | KMOD_NUM, "bytes 19"},
    {"Ctrl+Z", SDLK_z, KMOD_LCTRL, "bytes 26"},
    {"a letter: from text input only", SDLK_a, KMOD_NONE, "none"},
    {"a capital: from text input only", SDLK_a, KMOD_LSHIFT, "none"},
    {"a digit: from text input only", SDLK_5, KMOD_NONE, "none"},
    {"Space: from text input only", SDLK_SPACE, KMOD_NONE, "none"},
    {"AltGr+A reported as Ctrl+Alt: a Polish letter, from text input", SDLK_a, KMOD_LCTRL | KMOD_RALT,
     "none"},
    {"AltGr+S reported as Mode: a Polish letter, from text input", SDLK_s, KMOD_MODE, "none"},
    {"Alt+Enter", SDLK_RETURN, KMOD_LALT, "fullscreen"},
    {"Alt+keypad Enter", SDLK_KP_ENTER, KMOD_RALT, "fullscreen"},
    {"Ctrl+Break", SDLK_PAUSE, KMOD_LCTRL, "break"},
    {"Pause alone", SDLK_PAUSE, KMOD_NONE, "none"},
    {"a modifier alone", SDLK_LSHIFT, KMOD_LSHIFT, "none"},
};

TEST(SdlKeyTranslation, KeyEventsGiveTheQueueBytes) {
    for (const KeyCase& c : key_cases)
        EXPECT_EQ(describe(translate_key(c.key, c.mods)), c.expected) << c.what;
}

struct TextCase {
    const char* what;
    // Written as hex escapes, so the test does not depend on the encoding of the source file.
    std::string utf8;
    // Unsigned, because 0x98 held in a signed char would be -104 and would not equal the 152 meant
    // here.
    std::vector<unsigned char> expected;
};

TEST(SdlKeyTranslation, TextInputBecomesCodePage852) {
    // The literal with the dropped character is split before its "b" because b is a hex digit, and
    // the escape \xAC would otherwise run on into it.
    const TextCase cases[] = {
        {"ASCII letters, digits and space pass unchanged", "a1 Z", {'a', '1', ' ', 'Z'}},
        {"s acute is 0x98", "\xC5\x9B", {0x98}},
        {"a ogonek (AltGr+A on a Polish keyboard)", "\xC4\x85", {0xA5}},
        {"zazolc with its Polish letters",
         "za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87",
         {'z', 'a', 0xBE, 0xA2, 0x88, 0x86}},
        {"capital L stroke and capital Z dot", "\xC5\x81\xC5\xBB", {0x9D, 0xBD}},
        {"a character outside the code page is dropped",
         "a\xE2\x82\xAC"
         "b",
         {'a', 'b'}},
        {"a control character is dropped", "\x7F", {}},
        {"a cut-off sequence is dropped", "x\xC4", {'x'}},
    };
    for (const TextCase& c : cases) {
        const std::string bytes = utf8_to_cp852(c.utf8);
        EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.end()), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace zyr
