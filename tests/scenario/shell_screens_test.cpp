// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen, the menus and the end screen as the pupil sees them, and a run without a display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/settings.h"
#include "menus/menus.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "replay_log.h"
#include "shell/screens.h"

namespace zyr {
namespace {

// Checks the drawn screens in two ways: by the colours of chosen pixels in a saved picture and by
// the text lines in the replay log. Single probes fix the edges of fields, shadows and borders,
// while colour counts over a rectangle cover hatching and lettering, where exact pixels would be
// too strict. The menus and the end screen share one frame layout, so a table supplies what
// differs between them. Screens are reached by keys or drawn directly through a helper that opens
// graphics first. The last test runs with no display and expects an error and no sound.
struct Probe {
    int x;
    int y;
    int colour;
    const char* what;
};

// Both corners are included, and each matching pixel adds 1 because the comparison converts to 0
// or 1. A rectangle from 30 to 140 is therefore 111 pixels wide, and one whose second corner lies
// before the first counts 0.
int count_colour(const Framebuffer& shot, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += shot.at({x, y}) == colour;
    return n;
}

using testing::Replay;

// The index of the first log line is 0, so a match is tested with >= 0; a missing line gives -1.
bool has_event(const Replay& run, const std::string& event) {
    return testing::find_line(run.log_events, event) >= 0;
}

// Screens no key sequence reaches yet, or that never wait, are drawn on their own and held for the shot.
Replay shot_of(void (*draw)()) {
    return testing::replay(testing::scripted("shot:screen"), [&] {
        int driver = DETECT;
        int mode = 0;
        initgraph(driver, mode, driver_directory);
        draw();
        // The picture is taken while the program waits for a key. show_end_screen returns without
        // waiting, so this read provides the wait; temperature_menu already waits inside draw().
        read_key();
    });
}

TEST(ShellScreens, TitleShowsFieldShadowPanelBorderAndKeyBox) {
    const Replay result = testing::replay("shot:title Enter shot:menu");
    const Framebuffer& title = result.shot("title");
    // Many probes sit on either side of an edge, so a shifted frame is noticed. Along y = 240, x =
    // 610 is the red outline, 620 the shadow and 635 the blue field; on the key box's top edge the
    // highlight reaches 490 but no longer 501.
    const Probe probes[] = {
        {5, 5, 1, "blue field"},
        {635, 240, 1, "blue field right of the shadow"},
        {320, 475, 1, "blue field below the shadow"},
        {620, 240, 0, "black shadow right of the panel"},
        {320, 455, 0, "black shadow below the panel"},
        {15, 240, 4, "red panel outline"},
        {610, 240, 4, "red panel outline, right"},
        {23, 240, 14, "yellow inner border, left"},
        {602, 240, 14, "yellow inner border, right"},
        {320, 23, 14, "yellow inner border, top"},
        {320, 432, 14, "yellow inner border, bottom"},
        {575, 410, 2, "green key box"},
        {583, 418, 13, "magenta shadow, bottom right"},
        {478, 418, 13, "magenta shadow below the face"},
        {583, 390, 13, "magenta shadow right of the face"},
        {472, 400, 9, "key box highlight, left"},
        {490, 382, 9, "key box highlight, top"},
        {501, 382, 2, "key box top edge past the highlight"},
    };
    for (const auto& p : probes)
        EXPECT_EQ(title.at({p.x, p.y}), p.colour) << p.what << " at (" << p.x << ", " << p.y << ")";
    // The cross-hatch: red lines on black inside the panel, away from the texts.
    EXPECT_GT(count_colour(title, 30, 250, 140, 360, 4), 1000) << "red hatch lines";
    // The rectangle holds 111 x 111 = 12321 pixels. Minimums for both red and black rule out a
    // solid fill as well as an empty panel.
    EXPECT_GT(count_colour(title, 30, 250, 140, 360, 0), 4000) << "black between the hatch lines";
    EXPECT_GT(count_colour(title, 190, 80, 500, 130, 14), 300) << "yellow subtitle";
    EXPECT_GT(count_colour(title, 150, 185, 500, 260, 11), 500) << "light cyan title";
    EXPECT_GT(count_colour(title, 478, 386, 578, 412, 14), 50) << "yellow key caption";
    // The colour counts show that something was drawn in the right place; these log lines fix the
    // exact wording, with the position in the first two numbers and the colour in the last.
    EXPECT_TRUE(has_event(result, "text 187 80 1 0 3 14 \" Program edukacyjny \""));
    EXPECT_TRUE(has_event(result, "text 150 185 1 0 4 11 \"   ZYRKONADA         \""));
    EXPECT_TRUE(has_event(result, "text 477 385 1 0 1 14 \"< ENTER >\""));
    // The title stays during the chime and the menu replaces it.
    EXPECT_EQ(result.shot("menu").at({583, 418}), 0) << "the key box is gone under the menu's shadow";
}

// One framed screen and how to reach it. When draw is set it is used and script is ignored, so a
// row fills in one of the two.
struct FrameCase {
    const char* what;
    std::string script;  // through program_main, ending at the screen's key loop
    void (*draw)();      // or drawn on its own
    // Colour of both the panel's outline and its hatch lines.
    int panel_colour;
    // First x at which the top border resumes after the title. The border stops at 260, so a value
    // of 352 means a gap from 261 to 351.
    int gap_end_x;
    int title_colour;
    std::vector<std::string> texts;
};

// temperature_menu returns a screen id, which does not fit a void function pointer; the lambda
// around it drops the result and, having no captures, converts to the pointer type.
const FrameCase frame_cases[] = {
    {"main menu",
     "Enter shot:screen",
     nullptr,
     5,
     352,
     9,
     {"text 265 60 1 0 1 9 \"* Menu *\"", "text 100 80 1 0 1 14 \"F1 -  Cieplo \"",
      "text 100 200 1 0 1 14 \"F5 -  Cieplo topnienia i temp. topnienia\"",
      "text 100 350 1 0 1 14 \"Esc - W Y J S C I E \""}},
    {"calorimetry menu",
     "F8 shot:screen",
     nullptr,
     6,
     385,
     9,
     {"text 265 60 1 0 2 9 \" * Menu * \"", "text 100 150 1 0 2 14 \" F1 - Teoria - zyrkonada \"",
      "text 100 250 1 0 2 14 \" Esc - Wyjscie do menu GLOWNEGO \""}},
    {"temperature menu",
     "",
     [] { temperature_menu(); },
     6,
     352,
     9,
     {"text 265 60 1 0 1 9 \"* Menu *\"", "text 100 200 1 0 1 14 \"F2 -  Temperatura Kelvina\"",
      "text 100 340 1 0 1 14 \"Esc -  WYJSCIE DO MENU GLOWNEGO \""}},
    {"end screen",
     "",
     show_end_screen,
     9,
     358,
     4,
     {"text 265 60 1 0 2 4 \" KONIEC \"", "text 200 200 1 0 2 14 \" KONIEC  PROGRAMU \""}},
};

TEST(ShellScreens, MenuFramesShowFieldShadowPanelAndTheBorderOpenAtTheTitle) {
    for (const auto& c : frame_cases) {
        // Adds the case's name to each failure in this pass of the loop, including those whose
        // message does not mention it.
        SCOPED_TRACE(c.what);
        const Replay result = c.draw ? shot_of(c.draw) : testing::replay(c.script);
        const Framebuffer& shot = result.shot("screen");
        // Built anew for each case, because the outline colour and the end of the gap come from
        // the table.
        const Probe probes[] = {
            {5, 5, 1, "blue field"},
            {45, 410, 1, "blue field left of the shadow"},
            {610, 240, 1, "blue field right of the shadow"},
            {320, 430, 1, "blue field below the shadow"},
            {590, 240, 0, "black shadow right of the panel"},
            {320, 405, 0, "black shadow below the panel"},
            {25, 240, c.panel_colour, "panel outline, left"},
            {580, 240, c.panel_colour, "panel outline, right"},
            {30, 240, 14, "outer border, left"},
            {35, 240, 14, "inner border, left"},
            {575, 240, 14, "outer border, right"},
            {570, 240, 14, "inner border, right"},
            {320, 385, 14, "outer border, bottom"},
            {320, 381, 14, "inner border, bottom"},
            {100, 68, 14, "outer border, top left part"},
            {260, 72, 14, "inner border, top, last pixel before the gap"},
            {c.gap_end_x, 68, 14, "outer border, top, first pixel after the gap"},
            {c.gap_end_x, 72, 14, "inner border, top, first pixel after the gap"},
        };
        for (const auto& p : probes)
            EXPECT_EQ(shot.at({p.x, p.y}), p.colour)
                << c.what << ": " << p.what << " at (" << p.x << ", " << p.y << ")";
        // Rows 68 and 72 are the two lines of the top border. The title's letters may cross them
        // without upsetting the count, since they are drawn in colour 9 or 4 and only yellow, 14,
        // is counted.
        EXPECT_EQ(count_colour(shot, 261, 68, c.gap_end_x - 1, 68, 14) +
                      count_colour(shot, 261, 72, c.gap_end_x - 1, 72, 14),
                  0)
            << c.what << ": the gap for the title";
        // The area is 58 x 79 = 4582 pixels in the panel's lower left corner, clear of the menu
        // texts that start at x = 100.
        EXPECT_GT(count_colour(shot, 38, 300, 95, 378, c.panel_colour), 600) << c.what << ": hatch lines";
        EXPECT_GT(count_colour(shot, 38, 300, 95, 378, 0), 2000) << c.what << ": black between them";
        EXPECT_GT(count_colour(shot, 265, 55, c.gap_end_x - 5, 95, c.title_colour), 40)
            << c.what << ": the title";
        for (const auto& text : c.texts) EXPECT_TRUE(has_event(result, text)) << c.what << ": " << text;
    }
}

TEST(ShellScreens, WithoutADisplayTheFirstDrawingCallEndsTheProgram) {
    // The keys are there to show that none of them matters: the run ends at the first drawing
    // call, before any screen is logged.
    const Replay result = testing::replay("Enter F1 Esc", GraphicsHardware::absent);
    EXPECT_EQ(result.exit_code, 1);
    const std::vector<std::string> events = testing::lines(result.log_events);
    // An ASSERT, because the next lines index the first two events.
    ASSERT_EQ(events.size(), 2u) << "only the error line and the exit";
    EXPECT_EQ(events[0], "write 1 1 7 0 \"BGI Error: Graphics not initialized (use InitGraph)\"");
    EXPECT_EQ(events[1], "exit 1");
    // ASSERT stops at the first sample that is not silent, where EXPECT would report each one.
    for (int sample : result.samples) ASSERT_EQ(sample, 0) << "no sound";
}

}  // namespace
}  // namespace zyr
