// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay script's tokens and the log's text quoting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/headless/event_log.h"
#include "host/headless/script.h"

namespace zyr {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Collects what the reader yields until next() gives an empty result, so the checks can index
// steps and count them. The step lives in the loop's condition and is copied out before the next
// read.
std::vector<ScriptStep> steps_of(const Script& script) {
    std::vector<ScriptStep> steps;
    for (Script::Reader reader(script); const auto step = reader.next();) steps.push_back(*step);
    return steps;
}

// The bytes of each key the steps type, one inner list per key.
std::vector<Bytes> typed_keys(const std::vector<ScriptStep>& steps) {
    std::vector<Bytes> out;
    for (const ScriptStep& s : steps) {
        // A key step stays together as one inner list: F1 gives {0, 59}, one key of two bytes.
        if (s.kind == StepKind::key) out.emplace_back(s.bytes.begin(), s.bytes.end());
        // A text step gives one list per byte, so "ab c" becomes four keys. The cast is needed
        // because char may be signed: byte 0x98 would be -104 and could not go into a uint8_t
        // list. Steps of other kinds add nothing.
        if (s.kind == StepKind::text)
            for (char b : s.bytes) out.push_back({static_cast<std::uint8_t>(b)});
    }
    return out;
}

TEST(HeadlessScript, KeyTokens) {
    struct Case {
        const char* token;
        std::vector<Bytes> keys;
        // Rows that leave the kind out expect a key step; quoted rows name text.
        StepKind kind = StepKind::key;
    };
    constexpr StepKind text = StepKind::text;
    // Ctrl with a letter gives its place in the alphabet, in either case: Ctrl+S is 19. Polish
    // letters arrive as UTF-8 and leave as one code page 852 byte each, so ś and the escape \x98
    // both type 0x98. The empty quotes still make a step, one that types no key.
    const Case cases[] = {
        {"F1", {{0, 59}}},
        {"f1", {{0, 59}}},
        {"F9", {{0, 67}}},
        {"F10", {{0, 68}}},
        {"F11", {{0, 133}}},
        {"F12", {{0, 134}}},
        {"Shift+F1", {{0, 84}}},
        {"Shift+F10", {{0, 93}}},
        {"Ctrl+F1", {{0, 94}}},
        {"Ctrl+F10", {{0, 103}}},
        {"Alt+F1", {{0, 104}}},
        {"Alt+F10", {{0, 113}}},
        {"Esc", {{27}}},
        {"Enter", {{13}}},
        {"ENTER", {{13}}},
        {"Backspace", {{8}}},
        {"Tab", {{9}}},
        {"Space", {{32}}},
        {"PgUp", {{0, 73}}},
        {"PgDn", {{0, 81}}},
        {"Home", {{0, 71}}},
        {"End", {{0, 79}}},
        {"Up", {{0, 72}}},
        {"Down", {{0, 80}}},
        {"Left", {{0, 75}}},
        {"Right", {{0, 77}}},
        {"Ins", {{0, 82}}},
        {"Del", {{0, 83}}},
        {"Ctrl+a", {{1}}},
        {"Ctrl+S", {{19}}},
        {"Ctrl+Z", {{26}}},
        {"Shift+a", {{'A'}}},
        {"Alt+x", {{0, 45}}},
        {"Alt+Q", {{0, 16}}},
        {"a", {{'a'}}},
        {"7", {{'7'}}},
        {"+", {{'+'}}},
        {"@", {{'@'}}},
        {"\"ab c\"", {{'a'}, {'b'}, {' '}, {'c'}}, text},
        {"\"say \\\"hi\\\" \\\\\"",
         {{'s'}, {'a'}, {'y'}, {' '}, {'"'}, {'h'}, {'i'}, {'"'}, {' '}, {'\\'}},
         text},
        {"\"#1\"", {{'#'}, {'1'}}, text},
        {"\"\\x98\"", {{0x98}}, text},
        {"\"\"", {}, text},
        {"\"żółw\"", {{0xBE}, {0xA2}, {0x88}, {'w'}}, text},
        {"\"Zażółć GĘŚLĄ jaźŃ\"",
         {{'Z'},
          {'a'},
          {0xBE},
          {0xA2},
          {0x88},
          {0x86},
          {' '},
          {'G'},
          {0xA8},
          {0x97},
          {'L'},
          {0xA4},
          {' '},
          {'j'},
          {'a'},
          {0xAB},
          {0xE3}},
         text},
        {"ś", {{0x98}}},
        {"Ż", {{0xBD}}},
        {"ą", {{0xA5}}},
    };
    for (const Case& c : cases) {
        Script script;
        // The script is declared outside the macro, whose statement has a scope of its own,
        // because the steps are read from it afterwards.
        ASSERT_NO_THROW(script = Script::parse(c.token)) << c.token;
        const auto steps = steps_of(script);
        ASSERT_EQ(steps.size(), 1u) << c.token;
        // The bytes alone would not tell a bare a from a quoted "a": both type the single byte
        // 'a'.
        EXPECT_EQ(steps[0].kind, c.kind) << c.token;
        EXPECT_EQ(typed_keys(steps), c.keys) << c.token;
    }
}

TEST(HeadlessScript, StepsCommentsAndLines) {
    // The first line is all comment, the second ends in one, and the rest mix leading blanks, runs
    // of blanks and a tab. That leaves seven steps, as the blank inside "12 5" does not split the
    // token.
    const Script script = Script::parse(
        "# the title\n"
        "shot:title F1 # the heat page\n"
        "  @2500 PgUp   Ctrl+Break\n"
        "\"12 5\"\tshot:heat-2.b\n");
    const auto steps = steps_of(script);
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps[0].kind, StepKind::shot);
    EXPECT_EQ(steps[0].shot_name, "title");
    EXPECT_EQ(typed_keys({steps[1]}), (std::vector<Bytes>{{0, 59}}));
    EXPECT_EQ(steps[2].kind, StepKind::at_ms);
    EXPECT_EQ(steps[2].at_ms, 2500);
    EXPECT_EQ(typed_keys({steps[3]}), (std::vector<Bytes>{{0, 73}}));
    // Ctrl+Break has a step kind of its own; typed_keys would return an empty list for it.
    EXPECT_EQ(steps[4].kind, StepKind::ctrl_break);
    EXPECT_EQ(typed_keys({steps[5]}), (std::vector<Bytes>{{'1'}, {'2'}, {' '}, {'5'}}));
    EXPECT_EQ(steps[6].shot_name, "heat-2.b");
    // A script of blanks and comments is valid and empty, not an error.
    EXPECT_TRUE(Script::parse(" \n # nothing\n").empty());
}

TEST(HeadlessScript, BadTokensNameTheirLine) {
    struct Case {
        const char* script;
        const char* message_part;
    };
    const Case cases[] = {
        {"hello", "line 1: unknown token 'hello'"},
        {"Enter\n\nEscape", "line 3: unknown token 'Escape'"},
        {"\"abc", "line 1: quoted text without its closing"},
        {"\"ab\"cd", "followed by a blank"},
        {"\"\\q\"", "unknown escape"},
        {"\"\\x9\"", "bad \\x escape"},
        {"shot:", "bad shot name ''"},
        {"shot:../x", "bad shot name '../x'"},
        {"shot:a/b", "bad shot name 'a/b'"},
        {"@12x", "bad time token '@12x'"},
        {"Ctrl+1", "unknown token 'Ctrl+1'"},
        {"Alt+Break", "unknown token 'Alt+Break'"},
        {"Break", "unknown token 'Break'"},
        {"Shift+", "unknown token 'Shift+'"},
        {"F13", "unknown token 'F13'"},
        {"\xC0\xAF", "line 1: bad UTF-8 at byte 0 (an overlong form)"},
        {"Esc\n\xE0\x85\xBC", "line 2: bad UTF-8 at byte 4 (an overlong form)"},
        {"\xF0\x8F\xBF\xBF", "bad UTF-8 at byte 0 (an overlong form)"},
        {"\xED\xA0\x80", "bad UTF-8 at byte 0 (a surrogate)"},
        {"a\xF4\x90\x80\x80", "bad UTF-8 at byte 1 (a code point past U+10FFFF)"},
        {"\xF8\x88\x80\x80\x80", "bad UTF-8 at byte 0 (a byte that starts no character)"},
        {"\x85", "bad UTF-8 at byte 0 (a byte that starts no character)"},
        {"\"ab\xC0\xAF\"", "bad UTF-8 at byte 3 (an overlong form)"},
        {"\"a\xC5\" Esc", "bad UTF-8 at byte 2 (a character cut short)"},
        {"\"\xED\xBF\xBF\"", "bad UTF-8 at byte 1 (a surrogate)"},
        {"\"5 €\"", "U+20AC at byte 3 is not in code page 852"},
    };
    for (const Case& c : cases) {
        try {
            Script::parse(c.script);
            // Reached when parse returns without throwing. It records a failure but does not stop
            // the test, so the remaining rows still run.
            ADD_FAILURE() << c.script << " was accepted";
        } catch (const ScriptError& e) {
            // A substring search, so a row can pin just the part of the message it is about.
            EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos)
                << c.script << " gave: " << e.what();
        }
    }
}

// A message shows the whole token, with controls, NUL and bad bytes as \xNN, so it cannot drive the terminal.
TEST(HeadlessScript, MessagesShowTheWholeTokenPrintably) {
    struct Case {
        // A std::string, since one row holds a NUL at which a plain C string would end. Its length
        // of 9 is given by hand: zz, the NUL, yy, a blank and Esc.
        std::string script;
        const char* message;
    };
    // Valid UTF-8 such as żółw is shown as typed. The literal with \x7F is split in two because a
    // following b would be read as another hex digit. In the last row the first backslash shown is
    // the script's own and \x07 stands for the control byte after it.
    const Case cases[] = {
        {"red\x1B[31mtext", "line 1: unknown token 'red\\x1B[31mtext' (type words as \"quoted text\")"},
        {std::string("zz\0yy Esc", 9), "line 1: unknown token 'zz\\x00yy' (type words as \"quoted text\")"},
        {"żółw", "line 1: unknown token 'żółw' (type words as \"quoted text\")"},
        {"shot:a\x7F"
         "b",
         "line 1: bad shot name 'a\\x7Fb' (letters, digits, _ - . only)"},
        {"\"\\\x07\"", "line 1: unknown escape \\\\x07 in quoted text (use \\\" \\\\ or \\xNN)"},
    };
    for (const Case& c : cases) {
        try {
            Script::parse(c.script);
            // Prints the expected message rather than the script, which holds raw control bytes.
            ADD_FAILURE() << c.message << " was accepted";
        } catch (const ScriptError& e) {
            // Compares the whole message, so a token cut at its NUL or a lost hint fails here.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(HeadlessEventLog, QuotesTexts) {
    struct Case {
        std::string text;
        const char* quoted;
    };
    // Quotes and backslashes gain a backslash, and control bytes, 0x7F and 0x98 become \xNN, the
    // form the script's quoted text also accepts. The character ~ is 0x7E, just below 0x7F, and
    // stays as it is. The explicit length of 4 keeps the leading NUL in the text.
    const Case cases[] = {
        {"Cieplo ", "\"Cieplo \""},
        {"a \"b\" \\c", "\"a \\\"b\\\" \\\\c\""},
        {"\x98wiat", "\"\\x98wiat\""},
        {std::string("\x00\x1F\x7F~", 4), "\"\\x00\\x1F\\x7F~\""},
        {"", "\"\""},
    };
    for (const Case& c : cases) EXPECT_EQ(quote_text(c.text), c.quoted) << c.quoted;
}

}  // namespace
}  // namespace zyr
