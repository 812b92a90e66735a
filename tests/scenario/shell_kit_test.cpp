// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen kit: the graphics state each procedure leaves, the buttons' pixels, erasing, the pause for
// Enter.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kit/screen_kit.h"
#include "kit/settings.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "replay_log.h"

namespace zyr {
namespace {

// Every program replayed below calls this first, because the procedures under test draw with the
// graphics calls that initgraph makes usable.
void start_graphics() {
    int driver = DETECT;
    int mode = 0;
    initgraph(driver, mode, driver_directory);
}

// A state no kit procedure leaves, so that each value it sets shows, and the line style it must keep.
constexpr TextStyle before_text{SANS_SERIF_FONT, VERT_DIR, 7};

// Each value differs from what state_cases expects in its place: no case expects colour 3, fill
// colour 12 or CLOSE_DOT_FILL. A case added with one of these would pass even if its procedure set
// nothing.
void set_state_before() {
    setcolor(3);
    setfillstyle(CLOSE_DOT_FILL, 12);
    settextstyle(before_text.font, before_text.direction, before_text.size);
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
}

// One call and the state expected right after it. The script holds the keys the call itself
// consumes, so wait_for_enter has an Enter to return on.
struct StateCase {
    const char* procedure;
    void (*call)();
    const char* script;
    int colour;
    FillPattern fill;
    int fill_colour;
    std::optional<TextStyle> text;  // nothing: unchanged
};

// For draw_menu_frame the first argument comes back as the fill colour, the third as the drawing
// colour and the fourth as the text size: (9, 358, 4, 2) leaves 9, 4 and 2. The lambdas capture
// nothing, so that they convert to the plain function pointer in StateCase.
const StateCase state_cases[] = {
    {"draw_menu_frame (6, 385, 9, 2, ...)", [] { draw_menu_frame(6, 385, 9, 2, " * Menu * "); }, "", 9,
     XHATCH_FILL, 6, TextStyle{TRIPLEX_FONT, HORIZ_DIR, 2}},
    {"draw_menu_frame (9, 358, 4, 2, ...)", [] { draw_menu_frame(9, 358, 4, 2, " KONIEC "); }, "", 4,
     XHATCH_FILL, 9, TextStyle{TRIPLEX_FONT, HORIZ_DIR, 2}},
    {"draw_menu_frame (5, 352, 9, 1, ...)", [] { draw_menu_frame(5, 352, 9, 1, "* Menu *"); }, "", 9,
     XHATCH_FILL, 5, TextStyle{TRIPLEX_FONT, HORIZ_DIR, 1}},
    {"draw_lesson_frame", draw_lesson_frame, "", 11, SOLID_FILL, 0, std::nullopt},
    {"draw_esc_button", draw_esc_button, "", 14, SOLID_FILL, 4, TextStyle{TRIPLEX_FONT, HORIZ_DIR, 1}},
    {"draw_next_button", draw_next_button, "", 14, SOLID_FILL, 9, TextStyle{SMALL_FONT, HORIZ_DIR, 5}},
    {"draw_back_button", draw_back_button, "", 14, SOLID_FILL, 9, TextStyle{SMALL_FONT, HORIZ_DIR, 5}},
    {"draw_enter_button", draw_enter_button, "", 14, SOLID_FILL, 9, TextStyle{TRIPLEX_FONT, HORIZ_DIR, 1}},
    {"wait_for_enter", wait_for_enter, "Enter", 14, SOLID_FILL, 9, TextStyle{TRIPLEX_FONT, HORIZ_DIR, 1}},
    {"erase_button_area ()", [] { erase_button_area(); }, "", 0, SOLID_FILL, 0, std::nullopt},
    {"erase_button_area (410, 8)", [] { erase_button_area(410, 8); }, "", 8, SOLID_FILL, 8, std::nullopt},
};

// Every case runs as a replayed program of its own, so no state carries over from one procedure to
// the next. A failed ASSERT leaves the whole test, and the cases after it are then not run.
TEST(ShellKit, EachProcedureLeavesItsGraphicsState) {
    for (const auto& c : state_cases) {
        std::optional<GraphicsState> after;
        const testing::Replay result = testing::replay(testing::scripted(c.script), [&] {
            start_graphics();
            set_state_before();
            c.call();
            // Copied out while the program is still running, straight after the call. If the call
            // did not return, the optional stays empty and the has_value check below names the
            // procedure.
            after = platform().graphics;
            // Ends the program with code 0, which tells a finished case from one still waiting for
            // a key when its script runs out; that ends with 3, as the erase test expects.
            end_program(0);
        });
        ASSERT_EQ(result.exit_code, 0) << c.procedure << "\n" << result.tail();
        ASSERT_TRUE(after.has_value()) << c.procedure;
        const GraphicsState& s = *after;
        EXPECT_EQ(s.colour, c.colour) << c.procedure;
        EXPECT_EQ(static_cast<int>(s.fill_pattern), static_cast<int>(c.fill)) << c.procedure;
        EXPECT_EQ(s.fill_colour, c.fill_colour) << c.procedure;
        // A case without a text style claims that the procedure leaves text alone, so the style
        // set beforehand must still be there, down to its size 7.
        const TextStyle text = c.text.value_or(before_text);
        EXPECT_EQ(static_cast<int>(s.text_style.font), static_cast<int>(text.font)) << c.procedure;
        EXPECT_EQ(static_cast<int>(s.text_style.direction), static_cast<int>(text.direction)) << c.procedure;
        EXPECT_EQ(s.text_style.size, text.size) << c.procedure;
        // No kit procedure touches the line style.
        EXPECT_EQ(static_cast<int>(s.line_style), static_cast<int>(SOLID_LINE)) << c.procedure;
        EXPECT_EQ(static_cast<int>(s.line_width), static_cast<int>(THICK_WIDTH)) << c.procedure;
    }
}

struct Probe {
    int x;
    int y;
    int colour;
    const char* what;
};

// EXPECT rather than ASSERT, so that one run reports every wrong pixel of a button and not just
// the first.
void expect_probes(const Framebuffer& shot, const std::vector<Probe>& probes, const std::string& context) {
    for (const auto& p : probes)
        EXPECT_EQ(shot.at({p.x, p.y}), p.colour)
            << context << ": " << p.what << " at (" << p.x << ", " << p.y << ")";
}

// Both corners belong to the area, so its size is (x2 - x1 + 1) * (y2 - y1 + 1). A full count
// therefore proves one solid colour: 0, 0 to 639, 413 must give 640 * 414.
int count_colour(const Framebuffer& shot, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += shot.at({x, y}) == colour;
    return n;
}

// Runs one drawing procedure and returns the screen it leaves. The picture is returned by value
// because the replay that holds it ends with this function.
Framebuffer shot_of(void (*draw)(), const std::string& what) {
    const testing::Replay result = testing::replay(testing::scripted("shot:drawn"), [&] {
        start_graphics();
        draw();
        read_key();  // the script's shot is taken while the program waits here
    });
    auto found = result.shots.find("drawn");
    // ASSERT cannot be used in a function that returns a value, so a missing shot is recorded with
    // ADD_FAILURE and a picture of full screen size is returned, in which the callers' coordinates
    // still fit.
    if (found == result.shots.end()) {
        ADD_FAILURE() << what << ": no shot\n" << result.tail();
        return Framebuffer(screen_width, screen_height);
    }
    return found->second;
}

// The probes fix single pixels at the edges of the button's parts; the caption is checked as a
// count of yellow pixels between the two columns, both included, which does not depend on the
// shapes of the letters.
struct ButtonCase {
    const char* what;
    void (*draw)();
    std::vector<Probe> probes;
    int caption_x1, caption_x2;  // where yellow caption pixels must be, rows 418-449
};

// The three slots lie 200 pixels apart, so matching probes differ by 200 in x: the shadow at 213,
// 413 and 613, the left highlight at 27, 227 and 427. Pairs such as 95 and 96 pin down where the
// top highlight stops. The PgUp and Enter buttons share the middle slot and are told apart by
// pixel (227, 430), 10 for the first and 9 for the second.
const ButtonCase button_cases[] = {
    {"draw_esc_button",
     draw_esc_button,
     {
         {213, 452, 13, "shadow strip, bottom right"},
         {100, 453, 13, "shadow strip below the face"},
         {212, 425, 13, "shadow strip right of the face"},
         {29, 418, 4, "face just inside its outline"},
         {30, 419, 4, "face over the shadow's top left corner"},
         {216, 452, 0, "right of the shadow"},
         {27, 430, 9, "left highlight"},
         {60, 417, 9, "top highlight"},
         {95, 417, 9, "top highlight, last pixel"},
         {96, 417, 4, "top edge past the highlight"},
         {25, 430, 4, "face outline"},
         {200, 446, 4, "face"},
     },
     28,
     209},
    {"draw_next_button",
     draw_next_button,
     {
         {413, 452, 13, "shadow strip"},
         {227, 430, 10, "left highlight"},
         {295, 417, 10, "top highlight, last pixel"},
         {296, 417, 9, "top edge past the highlight"},
         {405, 446, 9, "face"},
     },
     228,
     409},
    {"draw_back_button",
     draw_back_button,
     {
         {613, 452, 13, "shadow strip"},
         {427, 430, 10, "left highlight"},
         {495, 417, 10, "top highlight, last pixel"},
         {496, 417, 9, "top edge past the highlight"},
         {605, 446, 9, "face"},
     },
     428,
     609},
    {"draw_enter_button",
     draw_enter_button,
     {
         {413, 452, 13, "shadow strip"},
         {227, 430, 9, "no left highlight: face colour"},
         {260, 417, 9, "no top highlight: face colour"},
         {405, 446, 9, "face"},
     },
     228,
     409},
};

TEST(ShellKit, ButtonsShowShadowFaceHighlightAndCaption) {
    for (const auto& c : button_cases) {
        const Framebuffer shot = shot_of(c.draw, c.what);
        expect_probes(shot, c.probes, c.what);
        EXPECT_GT(count_colour(shot, c.caption_x1, 418, c.caption_x2, 449, 14), 50)
            << c.what << ": yellow caption";
        EXPECT_EQ(count_colour(shot, 0, 0, 639, 413, 0), 640 * 414)
            << c.what << ": nothing drawn above the row";
    }
}

// Both orders are needed: the Enter button has no highlight of its own, so it has to paint over
// the one of colour 10, while the PgUp button has to add it on top of the Enter face.
TEST(ShellKit, MiddleSlotShowsTheButtonDrawnLast) {
    const Framebuffer enter_last = shot_of(
        [] {
            draw_next_button();
            draw_enter_button();
        },
        "PgUp then Enter");
    EXPECT_EQ(count_colour(enter_last, 220, 410, 420, 460, 10), 0)
        << "no green highlight left of the PgUp button";
    const Framebuffer next_last = shot_of(
        [] {
            draw_enter_button();
            draw_next_button();
        },
        "Enter then PgUp");
    EXPECT_EQ(next_last.at({227, 430}), 10) << "the PgUp highlight shows over the Enter button";
}

// top and colour serve twice: they are passed to erase_button_area, and they give the box and the
// colour that the test then expects.
struct EraseCase {
    const char* what;
    void (*draw)();
    int top;
    int colour;
};

// The erased box spans columns 220 to 415, which are 196, and rows top to 455. With top 400 that
// is 56 rows, or 10976 pixels; with top 410 it is 46 rows, or 9016.
TEST(ShellKit, EraseButtonAreaRemovesOnlyTheMiddleButton) {
    const EraseCase cases[] = {
        {"on a black lesson page, top 400, black",
         [] {
             draw_lesson_frame();
             draw_esc_button();
             draw_next_button();
             draw_back_button();
         },
         400, 0},
        {"after the Enter button, top 410, black",
         [] {
             draw_lesson_frame();
             draw_esc_button();
             draw_enter_button();
             draw_back_button();
         },
         410, 0},
        {"on a dark grey page, top 410, dark grey",
         [] {
             // The fill comes before the buttons, while nothing on the screen has the border
             // colour 15 to stop it, so the whole page turns to colour 8. Erasing in black would
             // then show.
             setfillstyle(SOLID_FILL, 8);
             floodfill(5, 5, 15);
             draw_esc_button();
             draw_next_button();
             draw_back_button();
         },
         410, 8},
    };
    for (const auto& c : cases) {
        // The buttons drawn and shot, then the middle slot erased and shot again.
        const testing::Replay run = testing::replay(testing::scripted("shot:before Enter shot:after"), [&] {
            start_graphics();
            c.draw();
            // Holds the buttons on the screen for the first shot; the script's Enter lets the
            // program go on to erase, and the second read_key holds the result for the other shot.
            read_key();
            erase_button_area(c.top, c.colour);
            read_key();
        });
        // The program has no end of its own: the script runs out in the second read_key, hence 3
        // and not 0.
        ASSERT_EQ(run.exit_code, 3) << c.what << "\n" << run.tail();
        const Framebuffer& before = run.shot("before");
        const Framebuffer& after = run.shot("after");
        EXPECT_EQ(count_colour(after, 220, c.top, 415, 455, c.colour), 196 * (456 - c.top))
            << c.what << ": the middle slot";
        int changed_outside = 0;
        for (int y = 0; y < screen_height; ++y)
            for (int x = 0; x < screen_width; ++x) {
                const bool in_box = x >= 220 && x <= 415 && y >= c.top && y <= 455;
                if (!in_box && after.at({x, y}) != before.at({x, y})) ++changed_outside;
            }
        EXPECT_EQ(changed_outside, 0) << c.what << ": pixels changed outside the erased box";
        // These probes suit all three cases because each draws the Esc and PgDn buttons. They sit
        // close to the box on both sides, at x = 213 and 427.
        expect_probes(after,
                      {
                          {213, 452, 13, "Esc shadow kept"},
                          {200, 446, 4, "Esc face kept"},
                          {427, 430, 10, "PgDn highlight kept"},
                          {613, 452, 13, "PgDn shadow kept"},
                      },
                      c.what);
    }
}

// The pause for Enter: typed characters echo in 8 x 16 cells and each line end goes one cell row down; from
// row 25 on the pauses stay there, and the picture changes only in the cells typed into.
void stripes_then_pauses() {
    start_graphics();
    // Neighbouring rows differ in colour and none is black, so a page that moves shows up.
    // Scrolling by one cell row of 16 pixels would shift the 13-colour cycle by 3. The stripes
    // start at x = 320, clear of the cells typed into.
    for (int y = 0; y < 400; ++y) {
        setcolor(1 + y % 13);
        line(320, y, 639, y);
    }
    // Has no exit: the replay stops it with code 3 when the script is used up.
    for (;;) wait_for_enter();
}

// Must stay in step with the setcolor call in stripes_then_pauses. Row 390, for example, is 30
// full cycles of 13 down and has colour 1.
int stripe_colour(int y) {
    return 1 + y % 13;
}

// Pixels of the two shots that differ outside cells x1..x2 of one cell row.
int changed_outside_cells(const Framebuffer& before, const Framebuffer& after, int row, int x1, int x2) {
    int changed = 0;
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x) {
            // Cell rows and columns count from 1: pixel (8, 384) is in row 25, column 2. With x1
            // greater than x2, as in 1 to 0, no pixel counts as inside and any difference on the
            // screen is found.
            const bool in_cells = y / 16 + 1 == row && x / 8 + 1 >= x1 && x / 8 + 1 <= x2;
            changed += !in_cells && before.at({x, y}) != after.at({x, y});
        }
    return changed;
}

// The first 24 pauses bring the cells down to row 25, the last one. Each later shot is then
// compared with an earlier one, so a page that scrolled on a line end would differ far beyond the
// cells typed into.
TEST(ShellKit, WaitForEnterEchoesDownTheCellsAndStaysOnTheLastRow) {
    std::string script;
    for (int row = 1; row <= 24; ++row) script += "a Enter ";
    script += "shot:row25 b c Enter shot:typed Enter Enter Enter shot:later d Enter shot:overwritten";
    const testing::Replay result = testing::replay(testing::scripted(script), stripes_then_pauses);
    EXPECT_EQ(result.exit_code, 3);

    const std::vector<std::string> lines = testing::lines(testing::of_kind(result.log_events, "line"));
    // One logged line for each pause that ended: 24 with "a", then "bc", three empty ones and "d".
    // The "bc" is therefore at index 24.
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[0], "line \"a\"");
    EXPECT_EQ(lines[24], "line \"bc\"");

    const Framebuffer& before = result.shot("row25");
    // Before the 25th pause: an 'a' echoed in column 1 of each of the first 24 rows, nothing in column 2.
    for (int row = 1; row <= 24; ++row) {
        EXPECT_GT(count_colour(before, 0, 16 * (row - 1), 7, 16 * row - 1, 7), 4) << "'a' in row " << row;
        // Columns 8 to 319 are 312 pixels wide and must be black over the 16 rows of the cell,
        // which shows that the echo took one cell and left the rest of its line alone.
        EXPECT_EQ(count_colour(before, 8, 16 * (row - 1), 319, 16 * row - 1, 0), 312 * 16) << "row " << row;
    }
    EXPECT_EQ(before.at({400, 390}), stripe_colour(390)) << "row 25 before the line end";

    // "bc" in cells 1-2 of row 25 and nothing else changed, also after three more empty pauses.
    const Framebuffer& typed = result.shot("typed");
    EXPECT_GT(count_colour(typed, 0, 384, 15, 399, 7), 8) << "\"bc\" in row 25";
    EXPECT_EQ(changed_outside_cells(before, typed, 25, 1, 2), 0) << "the pause with \"bc\" moved the page";
    // The range 1 to 0 excludes no cell, so the two pictures must be equal in every pixel.
    EXPECT_EQ(changed_outside_cells(typed, result.shot("later"), 25, 1, 0), 0) << "empty pauses on row 25";
    // The next typed character goes to column 1 of row 25 again.
    const Framebuffer& overwritten = result.shot("overwritten");
    EXPECT_EQ(changed_outside_cells(typed, overwritten, 25, 1, 1), 0) << "\"d\" moved the page";
    // The check above allows changes in column 1 alone, which also proves that the "c" beside it
    // stays. This count shows that the cell did change, so the "d" was really drawn there.
    int redrawn = 0;
    for (int y = 384; y < 400; ++y)
        for (int x = 0; x < 8; ++x) redrawn += overwritten.at({x, y}) != typed.at({x, y});
    EXPECT_GT(redrawn, 0) << "\"d\" over the \"b\" in column 1";
    EXPECT_EQ(overwritten.at({400, 390}), stripe_colour(390)) << "the stripes of row 25 stay";
    // Row 420 lies below the stripes and inside the button's face, so colour 9 here shows that the
    // button was neither moved nor covered.
    EXPECT_EQ(overwritten.at({400, 420}), 9) << "the Enter button below the cells stays";
}

}  // namespace
}  // namespace zyr
