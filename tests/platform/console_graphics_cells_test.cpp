// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Console output over the graphics screen: 8 x 16 cells of pixels, the number field's echo, scrolling pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_test_host.h"
#include "platform/bitmap_font.h"
#include "platform/console.h"

namespace zyr {
namespace {

using testing::ConsoleTestHost;

// One letter per cell of a text row: W all white (15), B all black, g a glyph of 15 on 0, ? anything else.
std::string cell_classes(const Framebuffer& fb, int row, int x1, int x2) {
    std::string out;
    for (int column = x1; column <= x2; ++column) {
        int white = 0, black = 0, other = 0;
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 8; ++dx) {
                const int c = fb.at({8 * (column - 1) + dx, 16 * (row - 1) + dy});
                c == 15 ? ++white : c == 0 ? ++black : ++other;
            }
        out += other ? '?' : black == 0 ? 'W' : white == 0 ? 'B' : 'g';
    }
    return out;
}

struct GraphicsConsole {
    ConsoleTestHost host;
    PlatformScope scope{host};
    Framebuffer& fb = scope.get().display.pixels;
    GraphicsConsole() {
        scope.get().display.mode = DisplayMode::graphics;
        fb.fill(CYAN);
    }
};

TEST(ConsoleGraphicsCells, AGlyphCellSitsAt8xMinus1By16yMinus1InTheTextColourOnBlack) {
    GraphicsConsole g;
    textcolor(YELLOW);
    textbackground(BLUE);  // the background does not show over graphics
    gotoxy(3, 2);
    write("A");
    const auto& glyph = console_glyph('A');
    for (int dy = 0; dy < 16; ++dy)
        for (int dx = 0; dx < 8; ++dx) {
            const int expected = (glyph[dy] & (0x80 >> dx)) ? YELLOW : BLACK;
            ASSERT_EQ(g.fb.at({16 + dx, 16 + dy}), expected) << "pixel " << dx << "," << dy << " of the cell";
        }
    for (Point outside : {Point{15, 16}, Point{24, 16}, Point{16, 15}, Point{16, 32}, Point{23, 31 + 1}})
        EXPECT_EQ(g.fb.at(outside), CYAN) << outside.x << "," << outside.y;
    EXPECT_EQ(g.scope.get().display.cells.at(3, 2).ch, ' ')
        << "over graphics the text cells stay as they were";
}

// Byte 0x98 is code page 852's s with acute: the body of an 's' with an accent above it.
TEST(ConsoleGraphicsCells, Byte0x98ShowsAsSWithAcute) {
    GraphicsConsole g;
    textcolor(WHITE);
    write("\x98s");
    int first_s_row = -1, accent_pixels = 0;
    for (int dy = 0; dy < 16; ++dy) {
        bool s_ink = false;
        for (int dx = 0; dx < 8; ++dx) s_ink |= g.fb.at({8 + dx, dy}) == WHITE;
        if (s_ink && first_s_row < 0) first_s_row = dy;
        for (int dx = 0; dx < 8; ++dx) {
            const int with_accent = g.fb.at({dx, dy});
            if (first_s_row >= 0) {
                ASSERT_EQ(with_accent, g.fb.at({8 + dx, dy})) << "the s body, pixel " << dx << "," << dy;
            } else if (with_accent == WHITE) {
                ++accent_pixels;
            }
        }
    }
    ASSERT_GT(first_s_row, 3) << "an 's' has no ink at the top of its cell";
    EXPECT_GT(accent_pixels, 1) << "no accent above the s";
}

// The number field: a one-row window of five cells, typed into over the graphics screen.
TEST(ConsoleGraphicsCells, NumberFieldEchoInAOneRowWindow) {
    struct FieldHost final : ConsoleTestHost {
        std::vector<std::string> seen;  // the field's five cells at each wait, one key typed per wait
        void wait_for_key() override {
            seen.push_back(cell_classes(platform->display.pixels, 15, 70, 74));
            if (to_type.empty()) end_program(3);
            platform->keys.push(to_type.front());
            to_type.pop_front();
        }
    };
    FieldHost host;
    PlatformScope scope(host);
    Framebuffer& fb = scope.get().display.pixels;
    scope.get().display.mode = DisplayMode::graphics;
    window(70, 15, 74, 15);
    textcolor(WHITE);
    clrscr();
    host.type("12345");
    host.type({8, '6', 0, 59, 13});

    const std::string text = read_string();
    read_line();

    EXPECT_EQ(text, "12346");
    const std::vector<std::string> expected = {
        "WWWWW",  // cleared in the text colour, cursor in the first cell
        "gWWWW", "ggWWW", "gggWW", "ggggW",
        "WWWWW",  // the fifth character's line end blanks the row, cursor back in the first cell
        "BWWWW",  // Backspace stays in the first cell and leaves it black
        "gWWWW",  // '6'
        "gWWWW",  // F1's 0 ...
        "gWWWW",  // ... and its scan code add nothing
    };
    EXPECT_EQ(host.seen, expected);
    EXPECT_EQ(cell_classes(fb, 15, 70, 74), "WWWWW") << "Enter's line end whitens the field";
    // The field's pixel box is (552, 224)-(591, 239); nothing around it changed.
    for (Point outside : {Point{551, 224}, Point{592, 224}, Point{552, 223}, Point{591, 240}})
        EXPECT_EQ(fb.at(outside), BLACK) << outside.x << "," << outside.y;
}

int band(int y) {
    return (y / 7) % 16;
}

void fill_bands(Framebuffer& fb) {
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x) fb.set({x, y}, static_cast<std::uint8_t>(band(y)));
}

// With the whole screen as the window, a line end on row 25 moves pixel rows 16-399 up by 16.
TEST(ConsoleGraphicsCells, LineEndOnRow25MovesPixelRowsUp) {
    GraphicsConsole g;
    fill_bands(g.fb);
    textcolor(LIGHTRED);
    gotoxy(1, 25);
    write_line();
    for (int y = 0; y < screen_height; ++y) {
        const int expected = y < 384 ? band(y + 16) : y < 400 ? LIGHTRED : band(y);
        for (int x : {0, 320, 639}) ASSERT_EQ(g.fb.at({x, y}), expected) << "pixel " << x << "," << y;
    }
    EXPECT_EQ(g.scope.get().console.cursor_y, 25);
}

// A line read with LastRowLineEnd::stay_over_graphics, as a pause reads it: over graphics its line ends on
// the window's last row leave the cursor there, so only the cells typed into change; in text mode the rows
// move.
struct StayCase {
    const char* what;
    DisplayMode mode;
    Rect window;
    int cursor_row;     // within the window
    std::string typed;  // before Enter
    Rect changed;       // the only cells whose pixels change over graphics (empty: none)
    int cursor_x_after;
};

const std::vector<StayCase> stay_cases = {
    {"whole screen, cursor on row 25", DisplayMode::graphics, {1, 1, 80, 25}, 25, "bc", {1, 25, 2, 25}, 1},
    {"one-row window of four cells, nothing typed", DisplayMode::graphics, {25, 12, 28, 12}, 1, "", {}, 1},
    {"one-row window, six characters wrap back to its first cell",
     DisplayMode::graphics,
     {25, 12, 28, 12},
     1,
     "abcdef",
     {25, 12, 28, 12},
     1},
    {"whole screen, row 25, a full row of 80 wraps onto itself",
     DisplayMode::graphics,
     {1, 1, 80, 25},
     25,
     std::string(81, 'x'),
     {1, 25, 80, 25},
     1},
};

TEST(ConsoleGraphicsCells, PauseLineEndsStayOnTheWindowsLastRowOverGraphics) {
    for (const StayCase& c : stay_cases) {
        SCOPED_TRACE(c.what);
        GraphicsConsole g;
        fill_bands(g.fb);
        window(c.window.x1, c.window.y1, c.window.x2, c.window.y2);
        textcolor(LIGHTRED);
        gotoxy(1, c.cursor_row);
        g.host.type(c.typed);
        g.host.type({13});
        read_line(LastRowLineEnd::stay_over_graphics);
        int changed_outside = 0, changed_inside = 0;
        for (int y = 0; y < screen_height; ++y)
            for (int x = 0; x < screen_width; ++x) {
                const int column = x / 8 + 1, row = y / 16 + 1;
                const bool in_cells = y < 400 && column >= c.changed.x1 && column <= c.changed.x2 &&
                                      row >= c.changed.y1 && row <= c.changed.y2;
                const bool changed = g.fb.at({x, y}) != band(y);
                (in_cells ? changed_inside : changed_outside) += changed;
            }
        EXPECT_EQ(changed_outside, 0) << "pixels changed outside the typed cells";
        if (!c.typed.empty()) {
            EXPECT_GT(changed_inside, 0) << "the typed characters show";
        }
        const ConsoleState& console = g.scope.get().console;
        EXPECT_EQ(console.cursor_y, c.cursor_row) << "the cursor stays on the last row";
        EXPECT_EQ(console.cursor_x, c.cursor_x_after);
    }
}

// In text mode the same line end moves the window's rows up, as the test's answers need.
TEST(ConsoleGraphicsCells, PauseLineEndOnRow25StillMovesTheRowsInTextMode) {
    ConsoleTestHost host;
    PlatformScope scope{host};
    textmode(3);
    gotoxy(1, 24);
    write("above");
    gotoxy(1, 25);
    host.type("last");
    host.type({13});
    read_line(LastRowLineEnd::stay_over_graphics);
    EXPECT_EQ(testing::cell_row(scope.get().display, 23, 1, 5), "above");
    EXPECT_EQ(testing::cell_row(scope.get().display, 24, 1, 5), "last ");
    EXPECT_EQ(testing::cell_row(scope.get().display, 25, 1, 5), "     ");
    EXPECT_EQ(scope.get().console.cursor_y, 25);
}

TEST(ConsoleGraphicsCells, DellineAndClrscrInAWindow) {
    GraphicsConsole g;
    fill_bands(g.fb);
    textcolor(GREEN);
    window(3, 2, 4, 4);  // pixels x 16-31, y 16-63
    gotoxy(1, 2);
    delline();
    for (int y = 0; y < 80; ++y) {
        const int inside = y < 32 ? band(y) : y < 48 ? band(y + 16) : y < 64 ? GREEN : band(y);
        EXPECT_EQ(g.fb.at({16, y}), inside) << "y " << y;
        EXPECT_EQ(g.fb.at({31, y}), inside) << "y " << y;
        EXPECT_EQ(g.fb.at({15, y}), band(y)) << "left of the window, y " << y;
        EXPECT_EQ(g.fb.at({32, y}), band(y)) << "right of the window, y " << y;
    }
    textcolor(MAGENTA);
    clrscr();
    EXPECT_EQ(g.fb.at({16, 16}), MAGENTA);
    EXPECT_EQ(g.fb.at({31, 63}), MAGENTA);
    EXPECT_EQ(g.fb.at({32, 63}), band(63));
    EXPECT_EQ(g.fb.at({31, 64}), band(64));
    EXPECT_FALSE(g.scope.get().display.cursor_shown);
}

}  // namespace
}  // namespace zyr
