// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The BGI-style calls on the installed platform: start and close, defaults, viewport, colours, styles, and
// the error that ends the program when graphics are off.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graphics_test_host.h"
#include "platform/graphics.h"
#include "platform/platform.h"

namespace zyr {
namespace {

using testing::exit_code_of;
using testing::GraphicsTestHost;
using testing::Screen;

// Runs the BGI-style calls against a platform installed for the test and checks pixels, graphics
// state and what the host recorded. A Bgi object holds the host, the platform scope and the
// variables initgraph writes to; the calls themselves are free functions that act on the installed
// platform. Drawing needs a successful start first: with graphics off, a call writes this error
// line and ends the program with code 1. Tests that go through a table build a new Bgi per case,
// so no viewport, colour or style carries over.
constexpr const char* error_line = "BGI Error: Graphics not initialized (use InitGraph)";

// Keep one alive while calling graphics functions, since its scope installs the platform they use.
// Screen::absent gives a host on which start fails.
struct Bgi {
    explicit Bgi(Screen screen = Screen::present) : host(screen) {}
    bool start() {
        // initgraph overwrites the driver on success, so it is set back to DETECT to let start be
        // called again on the same object.
        driver = DETECT;
        initgraph(driver, mode, "/fonts/here");
        return platform().graphics.active;
    }
    Framebuffer& fb() { return scope.get().display.pixels; }
    // Pixels not black.
    int lit() {
        int n = 0;
        for (auto px : fb().pixels()) n += px != 0;
        return n;
    }

    // The host must be declared before the scope: the scope is built from it and, as members are
    // destroyed in reverse, goes away first.
    GraphicsTestHost host;
    PlatformScope scope{host};
    int driver = DETECT;
    int mode = 0;
};

// Reads one row of the text screen, with rows and columns counted from 1, and drops the trailing
// spaces. On a blank row find_last_not_of returns npos, npos + 1 wraps to 0 and the result is
// empty.
std::string cells_row(const Display& d, int row) {
    std::string out;
    for (int column = 1; column <= text_columns; ++column)
        out += static_cast<char>(d.cells.at(column, row).ch);
    return out.substr(0, out.find_last_not_of(' ') + 1);
}

TEST(GraphicsCalls, InitgraphDetectsAndSetsTheDefaults) {
    Bgi bgi;
    Platform& p = bgi.scope.get();
    // Leftovers from an earlier session must not survive the start.
    p.display.pixels.fill(LIGHTGRAY);
    // Each value set here differs from its default, so the checks after the start would notice a
    // field that was not reset.
    p.graphics.colour = CYAN;
    p.graphics.fill_pattern = XHATCH_FILL;
    p.graphics.line_width = THICK_WIDTH;
    p.graphics.viewport = {10, 10, 20, 20, false};
    p.graphics.text_style = {TRIPLEX_FONT, VERT_DIR, 4};
    p.console.cursor_x = 5;
    p.console.cursor_y = 7;

    ASSERT_TRUE(bgi.start());
    // initgraph replaces both variables; they held DETECT and 0 before the call.
    EXPECT_EQ(bgi.driver, 9);
    EXPECT_EQ(bgi.mode, 9);
    EXPECT_EQ(bgi.host.opens, 1);
    EXPECT_EQ(p.display.mode, DisplayMode::graphics);
    EXPECT_EQ(bgi.host.modes, std::vector<DisplayMode>{DisplayMode::graphics});
    EXPECT_EQ(bgi.lit(), 0) << "the screen starts black";
    EXPECT_EQ(getcolor(), WHITE);
    EXPECT_EQ(p.graphics.fill_pattern, SOLID_FILL);
    EXPECT_EQ(p.graphics.fill_colour, WHITE);
    EXPECT_EQ(p.graphics.line_style, SOLID_LINE);
    EXPECT_EQ(p.graphics.line_width, NORM_WIDTH);
    EXPECT_EQ(gettextstyle(), (TextStyle{DEFAULT_FONT, HORIZ_DIR, 1}));
    const Viewport& v = p.graphics.viewport;
    // Packing the viewport into a vector compares the four edges and the clip flag in one check
    // and prints them all on failure.
    EXPECT_EQ((std::vector<int>{v.area.x1, v.area.y1, v.area.x2, v.area.y2, v.clip}),
              (std::vector<int>{0, 0, 639, 479, 1}));
    EXPECT_EQ(p.graphics.directory, "/fonts/here");
    EXPECT_EQ(p.console.cursor_x, 1);
    EXPECT_EQ(p.console.cursor_y, 1);
}

TEST(GraphicsCalls, WithoutAScreenInitgraphStaysOffSilently) {
    Bgi bgi(Screen::absent);
    // A failed start is reported by the state alone: active stays false, and the error text
    // appears only once something is drawn.
    EXPECT_FALSE(bgi.start());
    EXPECT_EQ(bgi.driver, DETECT) << "the driver variable is left as it was";
    EXPECT_EQ(bgi.scope.get().display.mode, DisplayMode::text);
    EXPECT_TRUE(bgi.host.modes.empty());
    EXPECT_TRUE(bgi.host.writes.empty()) << "nothing is said at the start";
    closegraph();
    EXPECT_EQ(bgi.host.closes, 0) << "closegraph with graphics off does nothing";
}

TEST(GraphicsCalls, ClosegraphReturnsToTextOnceAndOnlyWhenOn) {
    Bgi bgi;
    ASSERT_TRUE(bgi.start());
    closegraph();
    EXPECT_FALSE(platform().graphics.active);
    EXPECT_EQ(bgi.scope.get().display.mode, DisplayMode::text);
    EXPECT_EQ(bgi.host.closes, 1);
    // The first call has already turned graphics off, so this one must reach neither the host's
    // close nor its mode record.
    closegraph();
    EXPECT_EQ(bgi.host.closes, 1) << "a second closegraph does nothing";
    EXPECT_EQ(bgi.host.modes, (std::vector<DisplayMode>{DisplayMode::graphics, DisplayMode::text}));
}

TEST(GraphicsCalls, TheHostHearsOfAModeOnlyWhenItChanges) {
    Bgi bgi;
    ASSERT_TRUE(bgi.start());
    // The screen is in graphics mode already, so this start adds neither an open nor a mode to the
    // host's record.
    ASSERT_TRUE(bgi.start()) << "a second start while on";
    EXPECT_EQ(bgi.host.opens, 1) << "the screen is already open";
    // The test page switches to text mode itself before it closes the graphics.
    bgi.scope.get().display.mode = DisplayMode::text;
    closegraph();
    // The mode is already text when closegraph runs, so no change is reported, yet the screen is
    // still closed.
    EXPECT_EQ(bgi.host.modes, std::vector<DisplayMode>{DisplayMode::graphics});
    EXPECT_EQ(bgi.host.closes, 1);
    ASSERT_TRUE(bgi.start()) << "and the start after the test";
    EXPECT_EQ(bgi.host.opens, 2);
    // The host sees graphics twice in a row, because the switch to text in between was made
    // directly in the display state.
    EXPECT_EQ(bgi.host.modes, (std::vector<DisplayMode>{DisplayMode::graphics, DisplayMode::graphics}));
}

TEST(GraphicsCalls, AnyDrawingCallWithGraphicsOffReportsAndEndsWithCode1) {
    // The lambdas capture nothing and act on whichever platform is installed when they run, so one
    // list serves every fresh Bgi.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"putpixel", [] { putpixel(1, 1, 4); }},    {"getpixel", [] { getpixel(1, 1); }},
        {"line", [] { line(0, 0, 10, 10); }},       {"rectangle", [] { rectangle(0, 0, 10, 10); }},
        {"circle", [] { circle(10, 10, 5); }},      {"floodfill", [] { floodfill(5, 5, 1); }},
        {"clearviewport", [] { clearviewport(); }}, {"outtextxy", [] { outtextxy(0, 0, "A"); }},
    };
    for (const auto& [name, call] : calls) {
        Bgi bgi(Screen::absent);
        // This start fails, as the host has no screen; the result is not needed.
        bgi.start();
        EXPECT_EQ(exit_code_of(call), 1) << name;
        // Comparing the whole list also shows that the line was written exactly once.
        EXPECT_EQ(bgi.host.writes, std::vector<std::string>{error_line}) << name;
        EXPECT_EQ(cells_row(bgi.scope.get().display, 1), error_line) << name << ": on the text screen";
        // The cursor moves from row 1 to row 2, so the message ends with a line break.
        EXPECT_EQ(bgi.scope.get().console.cursor_y, 2) << name << ": written as a line";
        EXPECT_EQ(bgi.lit(), 0) << name << ": nothing drawn";
    }
    // Here graphics were on and then closed, which must give the same error as never having
    // started.
    Bgi closed;
    ASSERT_TRUE(closed.start());
    closegraph();
    EXPECT_EQ(exit_code_of([] { line(0, 0, 5, 5); }), 1) << "after closegraph too";
}

struct ViewportCase {
    const char* what;
    int x1, y1, x2, y2;
};

// A refused call leaves the viewport that initgraph set, the full 0..639 by 0..479. Edges are
// inclusive, so 640 and 480 are already one pixel outside.
TEST(GraphicsCalls, ViewportsOutsideTheScreenAreRefused) {
    const std::vector<ViewportCase> cases = {
        {"the whole screen with edges one past the last pixel", 0, 0, 640, 480},
        {"right edge one past", 0, 0, 640, 479},
        {"bottom edge one past", 0, 0, 639, 480},
        {"left of the screen", -1, 0, 100, 100},
        {"above the screen", 0, -1, 100, 100},
        {"x1 > x2", 50, 10, 40, 20},
        {"y1 > y2", 10, 50, 20, 40},
    };
    for (const ViewportCase& c : cases) {
        Bgi bgi;
        ASSERT_TRUE(bgi.start());
        setviewport(c.x1, c.y1, c.x2, c.y2, 1);
        const Viewport& v = platform().graphics.viewport;
        EXPECT_EQ((std::vector<int>{v.area.x1, v.area.y1, v.area.x2, v.area.y2, v.clip}),
                  (std::vector<int>{0, 0, 639, 479, 1}))
            << c.what;
        // Drawing in the far corner shows that the old viewport is still in effect, not merely
        // still stored.
        putpixel(639, 479, YELLOW);
        EXPECT_EQ(bgi.fb().at({639, 479}), YELLOW) << c.what << ": drawing still reaches the corner";
    }
}

TEST(GraphicsCalls, AViewportOffsetsAndClips) {
    Bgi bgi;
    ASSERT_TRUE(bgi.start());
    // From here (0, 0) means screen pixel (100, 50), and the area is 100 x 50 pixels.
    setviewport(100, 50, 199, 99, 1);
    putpixel(0, 0, GREEN);
    EXPECT_EQ(bgi.fb().at({100, 50}), GREEN) << "origin at the viewport's corner";
    EXPECT_EQ(getpixel(0, 0), GREEN) << "getpixel reads in viewport coordinates";
    // On the screen this runs from x 50 to 400 in row 60; clipping leaves only 100..199.
    line(-50, 10, 300, 10);
    EXPECT_EQ(bgi.fb().at({100, 60}), WHITE);
    EXPECT_EQ(bgi.fb().at({199, 60}), WHITE);
    EXPECT_EQ(bgi.fb().at({99, 60}), BLACK) << "clipped at the left edge";
    EXPECT_EQ(bgi.fb().at({200, 60}), BLACK) << "clipped at the right edge";
    // The seed is screen pixel (105, 55). The white line in row 60 is the border below, so the
    // fill covers rows 50 to 59.
    floodfill(5, 5, WHITE);
    EXPECT_EQ(bgi.fb().at({150, 55}), WHITE) << "the fill above the line";
    EXPECT_EQ(bgi.fb().at({150, 49}), BLACK) << "the fill stops at the viewport";
    EXPECT_EQ(bgi.fb().at({150, 70}), BLACK) << "the line closes the fill";

    // The origin stays at (100, 50) and only the clipping goes, so the next line covers x 50 to
    // 400 in row 70.
    setviewport(100, 50, 199, 99, 0);
    line(-50, 20, 300, 20);
    EXPECT_EQ(bgi.fb().at({50, 70}), WHITE) << "without clipping the line reaches beyond";
    EXPECT_EQ(bgi.fb().at({399, 70}), WHITE);
}

TEST(GraphicsCalls, ClearviewportBlanksTheViewportOnly) {
    Bgi bgi;
    ASSERT_TRUE(bgi.start());
    bgi.fb().fill(MAGENTA);
    setviewport(10, 20, 29, 39, 1);
    clearviewport();
    EXPECT_EQ(bgi.fb().at({10, 20}), BLACK);
    EXPECT_EQ(bgi.fb().at({29, 39}), BLACK);
    EXPECT_EQ(bgi.fb().at({9, 20}), MAGENTA);
    EXPECT_EQ(bgi.fb().at({30, 39}), MAGENTA);
    // The edges are inclusive: 10..29 and 20..39 are 20 pixels each, so 400 of the 307200 pixels
    // turn black.
    EXPECT_EQ(bgi.lit(), 640 * 480 - 20 * 20);
    setviewport(0, 0, 639, 479, 1);
    clearviewport();
    EXPECT_EQ(bgi.lit(), 0);
}

struct ColourCase {
    int given;
    int shown;
};

// 63 is 3 * 16 + 15 and shows as 15; 16 leaves no remainder and shows as 0, black. The same
// reduction has to hold for lines, circles, single pixels, fills and the border a fill looks for.
TEST(GraphicsCalls, ColoursAbove15ShowAsTheirValueMod16) {
    const std::vector<ColourCase> cases = {{63, 15}, {57, 9}, {16, 0}, {15, 15}, {4, 4}, {255, 15}};
    for (const ColourCase& c : cases) {
        Bgi bgi;
        ASSERT_TRUE(bgi.start());
        setcolor(c.given);
        EXPECT_EQ(getcolor(), c.shown) << "setcolor " << c.given;
        line(0, 0, 3, 0);
        EXPECT_EQ(bgi.fb().at({3, 0}), c.shown) << "line in colour " << c.given;
        circle(20, 20, 2);
        // The circle's rightmost point: centre 20 plus radius 2.
        EXPECT_EQ(bgi.fb().at({22, 20}), c.shown) << "circle in colour " << c.given;
        putpixel(5, 5, c.given);
        EXPECT_EQ(getpixel(5, 5), c.shown) << "putpixel " << c.given;
        setfillstyle(SOLID_FILL, c.given);
        rectangle(30, 30, 40, 40);
        // Adding 16 names the same shown colour by another number: for 63 the border is given as
        // 79, which is also 15. The fill must still stop at the rectangle.
        floodfill(35, 35, c.given + 16);
        EXPECT_EQ(bgi.fb().at({35, 35}), c.shown) << "fill colour and border " << c.given;
        EXPECT_EQ(bgi.fb().at({45, 45}), BLACK) << "the border held, " << c.given;
    }
}

struct StyleCase {
    const char* what;
    LineStyle style;
    unsigned pattern;
    LineWidth width;
    // The row above the line shows its thickness, the row on it the dash pattern.
    std::vector<int> row_above, row_on;  // pixels x 0..7 of rows 9 and 10
};

TEST(GraphicsCalls, SetlinestyleGivesStyleAndWidthAndIgnoresThePattern) {
    const std::vector<StyleCase> cases = {
        {"solid, one pixel", SOLID_LINE, 0, NORM_WIDTH, {0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1}},
        {"dotted whatever the pattern",
         DOTTED_LINE,
         0xFFFF,
         NORM_WIDTH,
         {0, 0, 0, 0, 0, 0, 0, 0},
         {1, 1, 0, 0, 1, 1, 0, 0}},
        {"thick solid", SOLID_LINE, 0, THICK_WIDTH, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}},
        {"width 2 draws one pixel",
         SOLID_LINE,
         0,
         static_cast<LineWidth>(2),
         {0, 0, 0, 0, 0, 0, 0, 0},
         {1, 1, 1, 1, 1, 1, 1, 1}},
        {"width 0 draws one pixel",
         SOLID_LINE,
         0,
         static_cast<LineWidth>(0),
         {0, 0, 0, 0, 0, 0, 0, 0},
         {1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const StyleCase& c : cases) {
        Bgi bgi;
        ASSERT_TRUE(bgi.start());
        // BLUE is colour 1, so the pixels read back can be compared directly with the ones in the
        // table.
        setcolor(BLUE);
        setlinestyle(c.style, c.pattern, c.width);
        // Row 10 is the line itself; a three-pixel line also covers row 9, where a thin one leaves
        // it black.
        line(0, 10, 7, 10);
        std::vector<int> above, on;
        for (int x = 0; x < 8; ++x) {
            above.push_back(bgi.fb().at({x, 9}));
            on.push_back(bgi.fb().at({x, 10}));
        }
        EXPECT_EQ(above, c.row_above) << c.what;
        EXPECT_EQ(on, c.row_on) << c.what;
        circle(100, 100, 10);
        // With radius 10 the top of the circle is row 90. Rows 89 and 91 must stay black even when
        // the line width is thick.
        EXPECT_EQ(bgi.fb().at({100, 89}), BLACK) << c.what << ": circles stay one pixel";
        EXPECT_EQ(bgi.fb().at({100, 90}), BLUE) << c.what << ": circles stay solid";
        EXPECT_EQ(bgi.fb().at({100, 91}), BLACK) << c.what << ": circles stay one pixel";
    }
}

TEST(GraphicsCalls, DrawingPastTheScreenEdgeIsClipped) {
    Bgi bgi;
    ASSERT_TRUE(bgi.start());
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    // The thick line covers rows 478 to 480, of which the last is off the screen, and its x runs
    // past 639.
    line(600, 479, 700, 479);
    EXPECT_EQ(bgi.fb().at({639, 479}), WHITE);
    EXPECT_EQ(bgi.fb().at({639, 478}), WHITE);
    // The left and top sides lie outside the screen; only parts of the right and bottom sides can
    // show.
    rectangle(-10, -10, 5, 5);
    EXPECT_EQ(bgi.fb().at({5, 0}), WHITE);
    EXPECT_EQ(bgi.fb().at({0, 5}), WHITE);
    // Centred on the corner pixel, so just the quarter to the lower left is visible, reaching
    // (636, 0) and (639, 3).
    circle(639, 0, 3);
    EXPECT_EQ(bgi.fb().at({636, 0}), WHITE);
    EXPECT_EQ(bgi.fb().at({639, 3}), WHITE);
    putpixel(640, 10, WHITE);
    putpixel(-1, 10, WHITE);
    EXPECT_EQ(getpixel(640, 10), 0) << "outside the screen reads 0";
    // Counted right before the fill, so any pixel it added would change the number.
    const int before = bgi.lit();
    floodfill(700, 10, RED);
    EXPECT_EQ(bgi.lit(), before) << "a seed outside the screen fills nothing";
}

TEST(GraphicsCalls, EachDrawingCallMarksThePictureChanged) {
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"putpixel", [] { putpixel(1, 1, 4); }},        {"line", [] { line(0, 0, 10, 10); }},
        {"rectangle", [] { rectangle(0, 0, 10, 10); }}, {"circle", [] { circle(10, 10, 5); }},
        {"floodfill", [] { floodfill(5, 5, 1); }},      {"clearviewport", [] { clearviewport(); }},
    };
    for (const auto& [name, call] : calls) {
        Bgi bgi;
        ASSERT_TRUE(bgi.start());
        // Read after the start, so that only the call itself can account for the increase.
        const std::uint64_t before = bgi.scope.get().display.revision;
        call();
        EXPECT_GT(bgi.scope.get().display.revision, before) << name;
    }
}

// A key area lasts while what was drawn there stays: a fill seeded inside it, a clear meeting it or a change
// of mode takes it away; other drawing leaves it. Each change is told to the host with all the areas left.
TEST(GraphicsCalls, KeyAreasLastUntilPaintedOverClearedOrTheModeChanges) {
    Bgi bgi;
    ASSERT_TRUE(bgi.start());
    // A reference into the host's record, so it grows as the calls below are made. Each entry is
    // the full list of areas at that moment.
    std::vector<std::vector<KeyArea>>& told = bgi.host.key_areas;
    // Drops whatever the start reported, so the counts below begin at zero.
    told.clear();
    setviewport(10, 20, 630, 470, 1);
    key_area(0, 0, 99, 29, PcKey::f1);  // the viewport's coordinates, as drawn
    key_area(0, 40, 99, 69, PcKey::f2);
    // Areas are reported in screen coordinates: the viewport's corner (10, 20) turns (0, 0)..(99,
    // 29) into (10, 20)..(109, 49).
    const KeyArea f1{{10, 20}, {109, 49}, PcKey::f1};
    const KeyArea f2{{10, 60}, {109, 89}, PcKey::f2};
    ASSERT_EQ(told.size(), 2U);
    EXPECT_EQ(told.back(), (std::vector<KeyArea>{f1, f2}));

    setcolor(14);
    rectangle(0, 0, 99, 29);  // drawing over it is no reason to forget it
    setfillstyle(SOLID_FILL, 4);
    // The seed is screen pixel (310, 320). No border was drawn round F2's area, so the fill can
    // run over it, but only the seed's place counts.
    floodfill(300, 300, 14);  // a fill seeded elsewhere neither
    EXPECT_EQ(told.size(), 2U);
    floodfill(50, 15, 14);  // (60, 35): inside F1's button
    ASSERT_EQ(told.size(), 3U);
    EXPECT_EQ(told.back(), (std::vector<KeyArea>{f2}));

    key_area(0, 400, 99, 420, PcKey::escape);
    // The clear covers rows 0 to 60 and F2 begins at row 60, so an overlap of one row is enough to
    // remove it. Escape starts at row 420 and stays.
    setviewport(0, 0, 639, 60, 1);
    clearviewport();  // meets F2's top row only
    EXPECT_EQ(told.back(), (std::vector<KeyArea>{{{10, 420}, {109, 440}, PcKey::escape}}));
    closegraph();
    // Leaving graphics mode removes the remaining area, and the host is told so with an empty
    // list.
    EXPECT_EQ(told.back(), std::vector<KeyArea>{});
}

}  // namespace
}  // namespace zyr
