// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The lines, panels, erases and particles the melting and vaporisation pages draw, read from the replay log
// step by step: each expected run of drawing calls stands unbroken in its step, between two pauses.
#include <gtest/gtest.h>

#include <algorithm>

#include "lessons_support.h"

namespace zyr::lessons_test {
namespace {

const std::string pause_end = "line \"\"";

const Replay& both_lessons_and_tables() {
    static const Replay run = replay(
        "F5 Enter Enter Enter Enter Enter Enter Enter Enter Enter PgUp Esc F6 Enter Enter Enter Enter PgUp "
        "Esc "
        "Esc");
    return run;
}

// The drawing calls of one step of a screen's first visit: after its nth pause (0: before the first), up to
// the next pause.
std::vector<std::string> step_draws(std::string_view screen, int pause) {
    std::vector<std::string> out;
    int pauses = 0;
    for (const LogEvent& e : visit(both_lessons_and_tables().log_events, screen)) {
        if (e.line == pause_end && ++pauses > pause) break;
        if (pauses == pause && e.kind == "draw") out.push_back(e.line);
    }
    return out;
}

std::string line(int x1, int y1, int x2, int y2, int colour) {
    return line_event(x1, y1, x2, y2, colour);
}

std::string dotted_line(int x1, int y1, int x2, int y2, int colour) {
    return line_event(x1, y1, x2, y2, colour, 1, 1);  // DOTTED_LINE
}

// An outline rectangle and the solid flood fill in its colour from the seed: a panel, or an erased button.
std::vector<std::string> filled(int x1, int y1, int x2, int y2, int colour, Point seed) {
    return {rectangle_event(x1, y1, x2, y2, colour), solid_fill_event(seed.x, seed.y, colour, colour)};
}

std::vector<std::string> erased_button(int top, int colour) {
    return filled(220, top, 415, 455, colour, {235, 430});
}

// The temperature axis, the time axis and their arrowheads in light blue, the left stroke from arrow_left_x.
std::vector<std::string> axes(int arrow_left_x) {
    return {line(200, 180, 200, 400, LIGHTBLUE),          line(200, 400, 500, 400, LIGHTBLUE),
            line(arrow_left_x, 190, 200, 180, LIGHTBLUE), line(205, 190, 200, 180, LIGHTBLUE),
            line(490, 395, 500, 400, LIGHTBLUE),          line(490, 405, 500, 400, LIGHTBLUE)};
}

// The reds of rows 250, 306, 362 at 150, 206, 262 and of rows 278, 334 at 178, 234, then the blues of the
// other places; each a circle of radius 14, its fill from two pixels down and right, a white highlight.
std::vector<std::string> lattice() {
    struct Group {
        int colour;
        std::vector<int> rows, columns;
    };
    const Group order[] = {{RED, {250, 306, 362}, {150, 206, 262}},
                           {RED, {278, 334}, {178, 234}},
                           {BLUE, {278, 334}, {150, 206, 262}},
                           {BLUE, {250, 306, 362}, {178, 234}}};
    std::vector<std::string> out;
    for (const Group& g : order) {
        for (int y : g.rows) {
            for (int x : g.columns) {
                out.push_back(circle_event(x, y, 14, g.colour));
                out.push_back(solid_fill_event(x + 2, y + 2, g.colour, g.colour));
                out.push_back(circle_event(x + 5, y + 5, 1, WHITE));
            }
        }
    }
    return out;
}

std::vector<std::string> delta(int left_x, int base_y, int colour) {
    return {line(left_x, base_y, left_x + 8, base_y, colour),
            line(left_x, base_y, left_x + 4, base_y - 10, colour),
            line(left_x + 8, base_y, left_x + 4, base_y - 10, colour)};
}

enum class Place { opens_the_step, within_the_step };

struct DrawnRun {
    const char* what;
    const char* screen;
    int pause;  // the step after this pause (0: before the first)
    Place place;
    std::vector<std::string> draws;
};

void PrintTo(const DrawnRun& r, std::ostream* os) {
    *os << r.what;
}

// clang-format off
const DrawnRun runs[] = {
    {"melting: title underline", "melting_page", 0, Place::within_the_step,
     {line(180, 50, 380, 50, 13)}},
    {"melting: axes, arrowhead from x 195", "melting_page", 0, Place::within_the_step, axes(195)},
    {"melting: dotted red level line across the graph", "melting_page", 0, Place::within_the_step,
     {dotted_line(180, 300, 520, 300, RED)}},
    {"melting: grey erase of the button, then the lattice in its order", "melting_page", 7,
     Place::opens_the_step, joined({erased_button(410, DARKGRAY), lattice()})},
    {"melting: divider, leader of the solid", "melting_page", 7, Place::within_the_step,
     {line(280, 220, 280, 400, YELLOW), line(140, 200, 230, 200, WHITE), line(230, 200, 240, 230, WHITE)}},
    {"melting: grey erase before the heap", "melting_page", 8, Place::opens_the_step,
     erased_button(410, DARKGRAY)},
    {"melting: leader of the liquid", "melting_page", 8, Place::within_the_step,
     {line(330, 230, 340, 200, WHITE), line(340, 200, 385, 200, WHITE)}},
    {"melting: last blue panel, grey erase from y 400", "melting_page", 9, Place::opens_the_step,
     joined({filled(25, 20, 610, 180, BLUE, {80, 80}), erased_button(400, DARKGRAY)})},
    {"melting: line under the heat of fusion", "melting_page", 9, Place::within_the_step,
     {line(380, 145, 565, 145, WHITE)}},
    {"melting table: title underline", "melting_table_page", 0, Place::within_the_step,
     {line(80, 60, 545, 60, 13)}},
    {"vaporisation: title underline", "vaporisation_page", 0, Place::within_the_step,
     {line(100, 50, 530, 50, 13)}},
    {"vaporisation: axes, arrowhead from x 196", "vaporisation_page", 0, Place::within_the_step, axes(196)},
    {"vaporisation: dotted red level line across the graph", "vaporisation_page", 0, Place::within_the_step,
     {dotted_line(180, 300, 520, 300, RED)}},
    {"vaporisation: red panel down to y 170, black erase from y 410", "vaporisation_page", 4,
     Place::opens_the_step, joined({filled(25, 20, 610, 170, RED, {80, 80}), erased_button(410, BLACK)})},
    {"vaporisation: white delta of energii  E", "vaporisation_page", 4, Place::within_the_step,
     delta(141, 81, WHITE)},
    {"vaporisation: yellow delta of the formula", "vaporisation_page", 4, Place::within_the_step,
     delta(313, 136, YELLOW)},
    {"vaporisation table: title underline", "vaporisation_table_page", 0, Place::within_the_step,
     {line(25, 55, 600, 55, 13)}},
};
// clang-format on

class HeatingCurveDrawing : public ::testing::TestWithParam<DrawnRun> {};

TEST_P(HeatingCurveDrawing, RunStandsUnbrokenInItsStep) {
    const DrawnRun& r = GetParam();
    const std::vector<std::string> step = step_draws(r.screen, r.pause);
    ASSERT_FALSE(step.empty()) << "no drawing after pause " << r.pause;
    const auto found = std::search(step.begin(), step.end(), r.draws.begin(), r.draws.end());
    ASSERT_NE(step.end(), found) << "expected, unbroken:\n"
                                 << listed(r.draws) << "step drew:\n"
                                 << listed(step);
    if (r.place == Place::opens_the_step) {
        EXPECT_EQ(step.begin(), found) << "drawn first in its step; before it:\n"
                                       << listed({step.begin(), found});
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, HeatingCurveDrawing, ::testing::ValuesIn(runs));

}  // namespace
}  // namespace zyr::lessons_test
