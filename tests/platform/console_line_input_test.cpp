// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The line input's editing keys, its echo in text mode and the pending-line reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_test_host.h"
#include "platform/console.h"

namespace zyr {
namespace {

using testing::cell_row;
using testing::ConsoleTestHost;

// Drives the console's line input and key queue through a ConsoleTestHost and compares what comes
// back with what was echoed and recorded. Bytes put in host.to_type stay there until the console
// waits for a key; the host then pushes them all into the key queue, where the read functions find
// them. A script therefore needs its Enter (13): a further wait with nothing left to type ends the
// run with code 3. PlatformScope ties a host to the platform that the free functions work on, so
// it is created before any of them is called.
struct EditCase {
    const char* what;
    std::string previous_line;
    std::vector<std::uint8_t> keys;  // Enter is added at the end
    std::string text;                // the line read
    std::string echo;                // row 1, columns 1-8, after the line ended
};

// Ctrl-D (4) and Ctrl-F (6) copy from the previous line, starting at the index equal to the
// current length. With "hello" before and "xy" typed, Ctrl-F starts at index 2 and adds "llo",
// giving "xyllo". After "abc" against a previous "ab" the index is past the end and nothing is
// added. A 0 byte announces a scan code, so the byte after it is swallowed too, even one that is a
// printable character such as 59.
const std::vector<EditCase> edit_cases = {
    {"plain characters", "", {'a', 'b', 'c'}, "abc", "abc     "},
    {"Backspace removes the last and blanks its cell", "", {'a', 'b', 'c', 8}, "ab", "ab      "},
    {"Ctrl-S is Backspace", "", {'a', 'b', 19}, "a", "a       "},
    {"Backspace on an empty line", "", {8, 8, 'x'}, "x", "x       "},
    {"Esc removes all", "", {'a', 'b', 'c', 27, 'd'}, "d", "d       "},
    {"Ctrl-A removes all", "", {'a', 'b', 1, 'e'}, "e", "e       "},
    {"F1 adds neither its 0 nor its scan code ';'", "", {'a', 0, 59, 'b'}, "ab", "ab      "},
    {"cursor keys add nothing", "", {0, 72, 0, 75, 'z', 0, 83}, "z", "z       "},
    {"other control codes are ignored", "", {9, 'a', 2, 7, 10, 'b'}, "ab", "ab      "},
    {"Ctrl-D brings back the next character", "hello", {'h', 'e', 4}, "hel", "hel     "},
    {"Ctrl-D twice from empty", "hello", {4, 4}, "he", "he      "},
    {"Ctrl-F brings back the rest", "hello", {'h', 6}, "hello", "hello   "},
    {"Ctrl-F from empty", "hello", {6}, "hello", "hello   "},
    {"Ctrl-F continues from the typed length", "hello", {'x', 'y', 6}, "xyllo", "xyllo   "},
    {"Ctrl-D past the previous line's end", "ab", {'a', 'b', 'c', 4}, "abc", "abc     "},
    {"Ctrl-D with no previous line", "", {4, 'q'}, "q", "q       "},
    {"an empty line", "", {}, "", "        "},
    {"8-bit characters are stored", "", {0x98, 0xA5}, "\x98\xA5", "\x98\xA5      "},
};

TEST(ConsoleLineInput, EditingKeys) {
    for (const EditCase& c : edit_cases) {
        // A new host and platform for each row, since a read overwrites previous_line and the
        // count of host.lines below must start from zero.
        ConsoleTestHost host;
        PlatformScope scope(host);
        // Planted before textmode, which has to leave it alone for the Ctrl-D and Ctrl-F rows to
        // work.
        scope.get().console.previous_line = c.previous_line;
        host.to_type.assign(c.keys.begin(), c.keys.end());
        host.to_type.push_back(13);
        textmode(3);

        EXPECT_EQ(read_string(), c.text) << c.what;
        // The eight columns reach past the text, so a removed character that stayed on screen
        // would show: "abc" and Backspace must leave "ab" and six blanks.
        EXPECT_EQ(cell_row(scope.get().display, 1, 1, 8), c.echo) << c.what;
        // Fatal on failure, because the next check indexes lines[0].
        ASSERT_EQ(host.lines.size(), 1u) << c.what;
        EXPECT_EQ(host.lines[0], c.text) << c.what;
        // The line just read becomes the source for Ctrl-D and Ctrl-F in the next one.
        EXPECT_EQ(scope.get().console.previous_line, c.text) << c.what;
        // Enter's line end: first column, one row down.
        EXPECT_EQ(scope.get().console.cursor_x, 1) << c.what;
        EXPECT_EQ(scope.get().console.cursor_y, 2) << c.what;
        EXPECT_TRUE(host.reads.empty()) << c.what << ": the line input's keys are not key reads";
    }
}

TEST(ConsoleLineInput, KeepsAtMost126Characters) {
    ConsoleTestHost host;
    PlatformScope scope(host);
    textmode(3);
    std::string typed;
    // The letters cycle so that a shifted position shows up. Index 124 is 'u' (124 % 26 = 20);
    // with 80 cells on row 1 it lands on row 2, column 45, and the '!' that replaces index 125
    // lands beside it in column 46.
    for (int i = 0; i < 130; ++i) typed += static_cast<char>('a' + i % 26);
    host.type(typed);
    host.type({8, '!', 13});

    // The 127th to 130th are dropped; Backspace then takes the 126th and '!' fits again.
    EXPECT_EQ(read_string(), typed.substr(0, 125) + "!");
    // 126 echoed cells: row 1 full, 46 on row 2, then Enter's line end.
    EXPECT_EQ(cell_row(scope.get().display, 2, 45, 47), typed.substr(124, 1) + "! ");
    EXPECT_EQ(scope.get().console.cursor_y, 3);
}

TEST(ConsoleLineInput, EchoStartsAtTheCursorAndWrapsInTheWindow) {
    ConsoleTestHost host;
    PlatformScope scope(host);
    textmode(3);
    window(10, 3, 14, 5);
    // Window column 3 is screen column 12, which leaves room for three characters before the edge
    // at 14. The rows read below start at column 9 and end at 15, one column outside the window on
    // each side, to show that the echo stays within it.
    gotoxy(3, 1);
    host.type("abcdef");
    host.type({13});
    read_line();

    const Display& d = scope.get().display;
    EXPECT_EQ(cell_row(d, 3, 9, 15),
              " "
              "  abc"
              " ");
    EXPECT_EQ(cell_row(d, 4, 9, 15),
              " "
              "def  "
              " ");
    // The window's last column took a line end after 'c', Enter another after 'f'.
    EXPECT_EQ(scope.get().console.cursor_y, 3);
    // Window position (1, 3) is screen column 10 + 1 - 1 = 10 and row 3 + 3 - 1 = 5.
    EXPECT_EQ(d.cursor_column, 10);
    EXPECT_EQ(d.cursor_row, 5);
}

TEST(ConsoleLineInput, CursorShowsInTextModeOnlyWhileWaiting) {
    struct SeeingHost final : testing::ConsoleTestHost {
        std::vector<bool> seen;
        void wait_for_key() override {
            // Sampled before the base call, while the console is still waiting; the base call then
            // delivers the keys, without which the read could not finish.
            seen.push_back(platform->display.cursor_shown);
            ConsoleTestHost::wait_for_key();
        }
    };
    for (DisplayMode mode : {DisplayMode::text, DisplayMode::graphics}) {
        SeeingHost host;
        PlatformScope scope(host);
        // Set directly, not through textmode, so that the mode is the only difference between the
        // two runs.
        scope.get().display.mode = mode;
        host.type("a\r");
        read_line();
        // Both bytes arrive at the first wait, so one sample is expected.
        ASSERT_EQ(host.seen.size(), 1u);
        EXPECT_EQ(host.seen[0], mode == DisplayMode::text) << "while waiting";
        EXPECT_FALSE(scope.get().display.cursor_shown) << "after the line";
    }
}

// read_line ends a pending line; string and character reads take from it, reading one if none is pending.
TEST(ConsolePendingLine, Reads) {
    ConsoleTestHost host;
    PlatformScope scope(host);
    textmode(3);

    host.type("2abc\r");
    // Reads the whole line but takes only its first character; "abc" stays pending.
    EXPECT_EQ(read_char(), '2');
    read_line();  // ends "2abc": nothing more is read
    EXPECT_EQ(host.lines.size(), 1u);

    host.type("\r");
    EXPECT_EQ(read_char(), 13) << "an empty line gives 13";
    EXPECT_EQ(read_char(), 13) << "and stays at its end";
    // Ends the empty line. Without this the next read_char would give 13 again instead of reading
    // "xy".
    read_line();

    host.type("xy\r");
    EXPECT_EQ(read_char(), 'x');
    EXPECT_EQ(read_string(), "y") << "the rest of the pending line";
    // Comes back empty without waiting: the host has nothing left to type, so another wait would
    // end the run.
    EXPECT_EQ(read_string(), "") << "nothing left of it";
    read_line();

    host.type("dropped\r");
    read_line();  // nothing pending: a line is read and dropped
    // The four lines are "2abc", the empty one, "xy" and "dropped".
    ASSERT_EQ(host.lines.size(), 4u);
    EXPECT_EQ(host.lines[3], "dropped");

    host.type("next\r");
    EXPECT_EQ(read_string(), "next");
    read_line();
    // The read_line above only ended "next", so the count rises by one, not two.
    EXPECT_EQ(host.lines.size(), 5u);
}

TEST(ConsoleKeys, ReadKeyAndKeyPressed) {
    ConsoleTestHost host;
    PlatformScope scope(host);
    EXPECT_FALSE(key_pressed());
    EXPECT_EQ(host.polls, 1) << "an empty queue asks the host first";

    // Queues two bytes, 0 and then 59, which the two read_key calls take one at a time.
    scope.get().keys.push_scan(59);
    EXPECT_TRUE(key_pressed());
    EXPECT_TRUE(key_pressed()) << "key_pressed takes nothing";
    EXPECT_EQ(host.polls, 1) << "a waiting byte needs no poll";
    EXPECT_EQ(read_key(), 0);
    EXPECT_EQ(read_key(), 59);

    host.type({27});
    // The 27 is still with the host at this point; read_key finds the queue empty and gets it
    // through a single wait_for_key.
    EXPECT_EQ(read_key(), 27) << "an empty queue waits";
    EXPECT_EQ(host.waits, 1);
    EXPECT_EQ(host.reads, (std::vector<std::uint8_t>{0, 59, 27}));
}

TEST(ConsoleKeys, CtrlBreakEndsTheProgramWith255AtTheNextKeyRead) {
    struct Case {
        const char* what;
        void (*read)();
    };
    const Case cases[] = {
        {"read_key", [] { read_key(); }},
        {"read_line", [] { read_line(); }},
        {"read_char", [] { read_char(); }},
    };
    for (const Case& c : cases) {
        ConsoleTestHost host;
        PlatformScope scope(host);
        // A byte is already waiting, so read_key could return 'a'; the test demands that the break
        // wins over it.
        scope.get().keys.push('a');
        scope.get().keys.request_break();
        EXPECT_TRUE(key_pressed()) << c.what << ": a polling loop must get to its key read";
        try {
            c.read();
            ADD_FAILURE() << c.what << " returned";
        } catch (const ProgramExit& e) {
            // 255 also tells the break from the host's own exit, which uses code 3.
            EXPECT_EQ(e.code, 255) << c.what;
        }
    }
}

}  // namespace
}  // namespace zyr
