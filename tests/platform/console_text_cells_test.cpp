// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The text cells in text mode: window, cursor placement, wrapping, scrolling, delline, colours, textmode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_test_host.h"
#include "platform/console.h"

namespace zyr {
namespace {

using testing::cell_row;
using testing::ConsoleTestHost;

// Rows y1..y2, columns x1..x2 of the cells as ASCII art.
std::vector<std::string> cell_rows(const Display& d, int x1, int y1, int x2, int y2) {
    // Coordinates are 1-based screen cells with both ends included, so (1, 1, 8, 5) gives five
    // strings of eight characters. Only the characters are compared; attributes need their own
    // checks.
    std::vector<std::string> out;
    for (int y = y1; y <= y2; ++y) out.push_back(cell_row(d, y, x1, x2));
    return out;
}

// Writes the cells directly rather than through the console, so window, cursor and current
// attribute stay as they were. The known 0x07 lets a test tell untouched cells from ones the
// console blanked in another attribute.
void fill_cells(Display& d, char ch) {
    for (Cell& c : d.cells.cells) c = Cell{static_cast<std::uint8_t>(ch), 0x07};
}

// Each case first sets a known window and an off-corner cursor, then tries the new window. A
// refused call must leave both exactly as they were, not clip the rectangle to the screen.
TEST(ConsoleTextCells, WindowValidation) {
    struct Case {
        int x1, y1, x2, y2;
        bool accepted;
    };
    // Accepted windows lie within columns 1-80 and rows 1-25 with x1 <= x2 and y1 <= y2, so a
    // single cell such as (5, 5, 5, 5) is valid. Each refused case breaks just one of these
    // limits.
    const Case cases[] = {
        {1, 1, 80, 25, true},  {70, 15, 74, 15, true}, {5, 5, 5, 5, true},
        {0, 1, 80, 25, false}, {1, 0, 80, 25, false},  {1, 1, 81, 25, false},
        {1, 1, 80, 26, false}, {6, 5, 5, 5, false},    {5, 6, 5, 5, false},
    };
    for (const Case& c : cases) {
        ConsoleTestHost host;
        PlatformScope scope(host);
        window(2, 2, 10, 10);
        gotoxy(3, 4);
        window(c.x1, c.y1, c.x2, c.y2);
        const ConsoleState& con = scope.get().console;
        const Rect expected = c.accepted ? Rect{c.x1, c.y1, c.x2, c.y2} : Rect{2, 2, 10, 10};
        const std::string what = "window(" + std::to_string(c.x1) + "," + std::to_string(c.y1) + "," +
                                 std::to_string(c.x2) + "," + std::to_string(c.y2) + ")";
        EXPECT_EQ(con.window.x1, expected.x1) << what;
        EXPECT_EQ(con.window.y1, expected.y1) << what;
        EXPECT_EQ(con.window.x2, expected.x2) << what;
        EXPECT_EQ(con.window.y2, expected.y2) << what;
        // The cursor is relative to the window: 1, 1 after an accepted call, while the earlier
        // gotoxy(3, 4) survives a refused one.
        EXPECT_EQ(con.cursor_x, c.accepted ? 1 : 3)
            << what << ": an accepted window puts the cursor top-left";
        EXPECT_EQ(con.cursor_y, c.accepted ? 1 : 4) << what;
    }
}

TEST(ConsoleTextCells, GotoxyIsWithinTheWindowAndIgnoredOutside) {
    struct Case {
        int x, y;
        int column, row;  // screen cell of the cursor afterwards; (11, 6) means ignored
    };
    // The window is 10 columns by 3 rows, so x may be 1-10 and y 1-3. For example, (10, 3) lands
    // on screen cell (10 + 10 - 1, 5 + 3 - 1) = (19, 7).
    const Case cases[] = {
        {1, 1, 10, 5}, {10, 3, 19, 7}, {11, 1, 11, 6},  {1, 4, 11, 6},
        {0, 1, 11, 6}, {1, 0, 11, 6},  {-1, -1, 11, 6},
    };
    for (const Case& c : cases) {
        ConsoleTestHost host;
        PlatformScope scope(host);
        window(10, 5, 19, 7);
        // Parks the cursor on screen cell (11, 6), which no accepted case targets, so an ignored
        // call can be told from one that moved it.
        gotoxy(2, 2);
        gotoxy(c.x, c.y);
        const std::string what = "gotoxy(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
        EXPECT_EQ(scope.get().display.cursor_column, c.column) << what;
        EXPECT_EQ(scope.get().display.cursor_row, c.row) << what;
        write("*");
        // Writing in cell (19, 7) wraps past the window's end and scrolls at once, carrying the
        // '*' up to row 6 and leaving a blank behind. Column 19 occurs only in that case, so it is
        // enough to pick it out.
        EXPECT_EQ(scope.get().display.cells.at(c.column, c.row).ch, c.column == 19 ? ' ' : '*')
            << what << " (the window's last cell scrolls away at once)";
    }
}

TEST(ConsoleTextCells, WriteWrapsAtTheWindowsLastColumnAndScrollsOnlyTheWindow) {
    ConsoleTestHost host;
    PlatformScope scope(host);
    Display& d = scope.get().display;
    fill_cells(d, '.');
    window(3, 2, 6, 4);
    clrscr();
    // Ten characters in a window four wide fill two rows and put two on the third, leaving the
    // cursor at column 3 of row 3 without a scroll.
    write("abcdefghij");
    EXPECT_EQ(cell_rows(d, 1, 1, 8, 5), (std::vector<std::string>{
                                            "........",
                                            "..abcd..",
                                            "..efgh..",
                                            "..ij  ..",
                                            "........",
                                        }));
    EXPECT_EQ(scope.get().console.cursor_x, 3);
    EXPECT_EQ(scope.get().console.cursor_y, 3);

    // Changed after "ij" is written and before "k", so the moved 'i' should still carry 0x07 while
    // the row blanked by the scroll takes 0x17.
    textbackground(1);
    write_line("k");  // the line end on the window's last row moves its rows up
    EXPECT_EQ(cell_rows(d, 1, 1, 8, 5), (std::vector<std::string>{
                                            "........",
                                            "..efgh..",
                                            "..ijk ..",
                                            "..    ..",
                                            "........",
                                        }));
    EXPECT_EQ(d.cells.at(3, 4).attr, 0x17) << "the new last row is blanked in the current attribute";
    EXPECT_EQ(d.cells.at(3, 3).attr, 0x07) << "moved cells keep their attribute";
    EXPECT_EQ(scope.get().console.cursor_x, 1);
    EXPECT_EQ(scope.get().console.cursor_y, 3);

    // The 'o' fills the last column of the last row, so the window scrolls before 'p' is written.
    // "efgh" drops out and 'p' starts the fresh row.
    write("lmnop");  // a write that fills the last row scrolls as it goes
    EXPECT_EQ(cell_rows(d, 3, 2, 6, 4), (std::vector<std::string>{"ijk ", "lmno", "p   "}));
}

TEST(ConsoleTextCells, LineEndOnTheLastScreenRowScrollsTheWholeScreen) {
    ConsoleTestHost host;
    PlatformScope scope(host);
    Display& d = scope.get().display;
    textmode(3);
    gotoxy(1, 24);
    // This line end only steps from row 24 to row 25. The scroll comes from the later write_line()
    // on row 25, so each text moves up exactly once.
    write_line("row 24");
    write("row 25");
    write_line();
    EXPECT_EQ(cell_row(d, 23, 1, 6), "row 24");
    EXPECT_EQ(cell_row(d, 24, 1, 6), "row 25");
    EXPECT_EQ(cell_row(d, 25, 1, 6), "      ");
    EXPECT_EQ(scope.get().console.cursor_y, 25);
}

TEST(ConsoleTextCells, DellineRemovesTheCursorsRowInTheWindow) {
    ConsoleTestHost host;
    PlatformScope scope(host);
    Display& d = scope.get().display;
    textmode(3);
    for (int row = 22; row <= 25; ++row) {
        gotoxy(1, row);
        write(std::to_string(row) + "row");
    }
    // Column 40 is well away from the text, which shows that delline removes the whole row and not
    // just the part from the cursor on.
    gotoxy(40, 24);
    textbackground(2);
    delline();
    EXPECT_EQ(cell_rows(d, 1, 22, 5, 25), (std::vector<std::string>{"22row", "23row", "25row", "     "}));
    EXPECT_EQ(d.cells.at(1, 25).attr, 0x27);
    EXPECT_EQ(scope.get().console.cursor_x, 40) << "the cursor stays";
    EXPECT_EQ(scope.get().console.cursor_y, 24);

    // In a window only its columns move.
    window(2, 22, 3, 23);
    gotoxy(1, 1);
    delline();
    // Only columns 2-3 of rows 22-23 take part: "3r" moves up between the '2' and "ow" already on
    // row 22, and row 23 keeps its own '2' and "ow" around two blanks.
    EXPECT_EQ(cell_rows(d, 1, 22, 5, 25), (std::vector<std::string>{"23row", "2  ow", "25row", "     "}));
}

TEST(ConsoleTextCells, ClrscrBlanksTheWindowInTheAttribute) {
    ConsoleTestHost host;
    PlatformScope scope(host);
    Display& d = scope.get().display;
    fill_cells(d, '.');
    window(2, 2, 3, 3);
    // Moves the cursor off the window's corner, so that finding it at 1, 1 afterwards shows clrscr
    // put it there.
    gotoxy(2, 2);
    textcolor(14);
    textbackground(4);
    clrscr();
    EXPECT_EQ(cell_rows(d, 1, 1, 4, 4), (std::vector<std::string>{"....", ".  .", ".  .", "...."}));
    // Background 4 in the high nibble and foreground 14 in the low one make 0x4E.
    EXPECT_EQ(d.cells.at(2, 2).attr, 0x4E);
    EXPECT_EQ(d.cells.at(1, 1).attr, 0x07);
    EXPECT_EQ(scope.get().console.cursor_x, 1);
    EXPECT_EQ(scope.get().console.cursor_y, 1);
}

TEST(ConsoleTextCells, TextcolorAndTextbackgroundBits) {
    struct Step {
        bool background;
        int k;
        std::uint8_t attribute;
    };
    // The steps run in order on one console, each attribute building on the last, so every call
    // must keep the other colour's bits. Background 9 keeps only its low three bits: 0x7F becomes
    // 0x1F, not 0x9F.
    const Step steps[] = {
        {false, 14, 0x0E}, {true, 4, 0x4E},   {false, 3, 0x43}, {true, 0, 0x03},
        {true, 7, 0x73},   {false, 15, 0x7F}, {true, 9, 0x1F},  {false, 0, 0x10},
    };
    ConsoleTestHost host;
    PlatformScope scope(host);
    for (const Step& s : steps) {
        if (s.background)
            textbackground(s.k);
        else
            textcolor(s.k);
        EXPECT_EQ(scope.get().console.attribute, s.attribute)
            << (s.background ? "textbackground(" : "textcolor(") << s.k << ")";
    }
}

TEST(ConsoleTextCells, TextmodeClearsTheScreenAndRestoresWindowAttributeAndCursor) {
    ConsoleTestHost host;
    PlatformScope scope(host);
    Platform& p = scope.get();
    // Set directly on the display, which tells the host nothing, so the single mode event expected
    // below comes from textmode itself.
    p.display.mode = DisplayMode::graphics;
    fill_cells(p.display, 'x');
    window(10, 10, 20, 20);
    gotoxy(3, 3);
    textcolor(14);
    textbackground(1);
    const auto before = p.display.revision;

    textmode(3);
    EXPECT_EQ(p.display.mode, DisplayMode::text);
    EXPECT_EQ(host.modes, std::vector<DisplayMode>{DisplayMode::text});
    EXPECT_GT(p.display.revision, before);
    for (const Cell& c : p.display.cells.cells) {
        ASSERT_EQ(c.ch, ' ');
        ASSERT_EQ(c.attr, 0x07);
    }
    EXPECT_EQ(p.console.attribute, 0x07);
    EXPECT_EQ(p.console.window.x1, 1);
    EXPECT_EQ(p.console.window.y2, 25);
    EXPECT_EQ(p.console.cursor_x, 1);
    EXPECT_EQ(p.console.cursor_y, 1);

    textmode(3);
    EXPECT_EQ(host.modes.size(), 1u) << "no mode event when the mode stays text";
}

TEST(ConsoleTextCells, WritesReportTheirFirstCellAndColours) {
    ConsoleTestHost host;
    PlatformScope scope(host);
    textmode(3);
    gotoxy(30, 7);
    write_line(" PYTANIE 1");
    textbackground(4);
    textcolor(14);
    gotoxy(4, 23);
    write("x");
    window(70, 15, 74, 15);
    write("ab");
    // Each record is screen column, screen row, foreground, background and text, so the window's
    // first cell reports as 70 15, not 1 1. The double space before PYTANIE is the separator plus
    // the text's own leading space; the line end is not part of the text.
    EXPECT_EQ(host.writes, (std::vector<std::string>{"30 7 7 0  PYTANIE 1", "4 23 14 4 x", "70 15 14 4 ab"}));
}

}  // namespace
}  // namespace zyr
