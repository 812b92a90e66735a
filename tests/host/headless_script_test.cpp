// The replay script's tokens and the log's text quoting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/headless/event_log.h"
#include "host/headless/script.h"

namespace zyr {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes of each key a script types, one inner list per key.
std::vector<Bytes> typed_keys(const std::vector<ScriptStep>& steps) {
    std::vector<Bytes> out;
    for (const ScriptStep& s : steps)
        for (const ScriptKey& k : s.keys) out.push_back(k.bytes);
    return out;
}

TEST(HeadlessScript, KeyTokens) {
    struct Case {
        const char* token;
        std::vector<Bytes> keys;
    };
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
        {"\"ab c\"", {{'a'}, {'b'}, {' '}, {'c'}}},
        {"\"say \\\"hi\\\" \\\\\"", {{'s'}, {'a'}, {'y'}, {' '}, {'"'}, {'h'}, {'i'}, {'"'}, {' '}, {'\\'}}},
        {"\"#1\"", {{'#'}, {'1'}}},
        {"\"\\x98\"", {{0x98}}},
        {"\"\"", {}},
        {"ś", {{0x98}}},
        {"Ż", {{0xBD}}},
        {"ą", {{0xA5}}},
    };
    for (const Case& c : cases) {
        std::vector<ScriptStep> steps;
        ASSERT_NO_THROW(steps = parse_script(c.token)) << c.token;
        ASSERT_EQ(steps.size(), 1u) << c.token;
        EXPECT_EQ(steps[0].kind, StepKind::keys) << c.token;
        EXPECT_EQ(typed_keys(steps), c.keys) << c.token;
    }
}

TEST(HeadlessScript, StepsCommentsAndLines) {
    const auto steps = parse_script(
        "# the title\n"
        "shot:title F1 # the heat page\n"
        "  @2500 PgUp   Ctrl+Break\n"
        "\"12 5\"\tshot:heat-2.b\n");
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps[0].kind, StepKind::shot);
    EXPECT_EQ(steps[0].shot_name, "title");
    EXPECT_EQ(typed_keys({steps[1]}), (std::vector<Bytes>{{0, 59}}));
    EXPECT_EQ(steps[2].kind, StepKind::at_ms);
    EXPECT_EQ(steps[2].at_ms, 2500);
    EXPECT_EQ(typed_keys({steps[3]}), (std::vector<Bytes>{{0, 73}}));
    EXPECT_EQ(steps[4].kind, StepKind::ctrl_break);
    EXPECT_EQ(typed_keys({steps[5]}), (std::vector<Bytes>{{'1'}, {'2'}, {' '}, {'5'}}));
    EXPECT_EQ(steps[6].shot_name, "heat-2.b");
    EXPECT_TRUE(parse_script(" \n # nothing\n").empty());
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
    };
    for (const Case& c : cases) {
        try {
            parse_script(c.script);
            ADD_FAILURE() << c.script << " was accepted";
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos)
                << c.script << " gave: " << e.what();
        }
    }
}

TEST(HeadlessEventLog, QuotesTexts) {
    struct Case {
        std::string text;
        const char* quoted;
    };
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
