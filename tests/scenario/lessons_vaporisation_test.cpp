// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The vaporisation lesson through the headless host: four pauses, two traces and no third, the formula with
// its deltas, the table with water's 2256 kJ/kg; which of the four phase-change screens clear the console.
#include <gtest/gtest.h>

#include <map>

#include "lessons_frame_recorder.h"
#include "lessons_support.h"

namespace zyr::lessons_test {
namespace {

// Replays key scripts that open the lesson with F6, then checks the events the run logs, their
// times and the pixels on screen. The two drawing builders hold the expected events in order, and
// drawing_of hands the right one to the visit check by screen name. The graph and panel tests work
// on a recording instead, from which they take the traced pixels and named shots. The last test
// reads the console cursor's row from where a typed letter lands. Scripts that go on to the table
// or leave the lesson first spend one Enter on each of its four pauses, hence the shared
// four_enters.
const std::string line_end = "line \"\"";
const std::string four_enters = "Enter Enter Enter Enter";

// The order of the joined parts is the order of the calls, so a step moved in the lesson has to
// move here too. Each paragraph is given by the start points of its lines: an indented first line
// at x 50, the rest at x 30, 25 pixels apart.
std::vector<std::string> vaporisation_page_drawing() {
    return joined({
        {text(110, 25, 1, 2, 13, "Cieplo parowania i temperatura wrzenia")},
        worded_paragraph({{50, 65}, {30, 90}, {30, 115}, {30, 140}}),
        {"text 180 190 2 1 5 15 \"temperatura\"", text(455, 405, 2, 5, 15, "czas"),
         text(250, 280, 2, 5, 15, "temperatura wrzenia")},
        traced_step(),  // heating the liquid
        enter_pause(),  // boiling
        worded_paragraph({{50, 40}, {30, 65}, {30, 90}}),
        traced_step(),
        enter_pause(),  // heat of vaporisation
        worded_paragraph({{50, 40}, {30, 65}, {30, 90}}),
        {text(440, 96, 2, 6, 15, "w"), text(262, 139, 2, 6, 14, "w"), text(250, 130, 3, 1, 14, "q =  ---"),
         text(253, 120, 3, 1, 14, "        E"), text(253, 140, 3, 1, 14, "      m")},
        esc_and_next_buttons(),
    });
}

// The table is written column by column, not row by row: eight names at x 80, then eight
// temperatures at x 290, then eight heats at x 480. Rows start at y 161 and lie 26 pixels apart,
// so the fifth, water, is at 161 + 4 * 26 = 265. Numbers are padded with blanks to four characters
// to line up on the right, as in "  78" and "1750".
std::vector<std::string> vaporisation_table_drawing() {
    return {
        text(20, 35, 2, 6, 13, " Temp. wrzenia i ciepla parowania substancji w temp. wrzenia"),
        text(95, 110, 2, 5, 15, "Substancja"),
        text(230, 100, 2, 5, 15, "Temperatura wrzenia"),
        text(290, 118, 2, 5, 15, " (w  C)"),
        text(433, 90, 2, 5, 15, "Cieplo parowania"),
        text(465, 114, 2, 5, 15, " (w ---)"),
        // over the dashes of the unit text, one space on with it: placed by the layout test
        text_placed_by_ink(std::nullopt, 103, 2, 5, 15, "kJ"),
        text_placed_by_ink(std::nullopt, 122, 2, 5, 15, "kg"),
        text(80, 161, 2, 5, 15, "Hel"),
        text(80, 187, 2, 5, 15, "Wodor"),
        text(80, 213, 2, 5, 15, "Tlen"),
        text(80, 239, 2, 5, 15, "Alkohol etylowy"),
        text(80, 265, 2, 5, 15, "Woda"),
        text(80, 291, 2, 5, 15, "Rtec"),
        text(80, 317, 2, 5, 15, "Olow"),
        text(80, 343, 2, 5, 15, "Zelazo"),
        text(290, 161, 2, 5, 15, "-269"),
        text(290, 187, 2, 5, 15, "-253"),
        text(290, 213, 2, 5, 15, "-183"),
        text(290, 239, 2, 5, 15, "  78"),
        text(290, 265, 2, 5, 15, " 100"),
        text(290, 291, 2, 5, 15, " 356"),
        text(290, 317, 2, 5, 15, "1750"),
        text(290, 343, 2, 5, 15, "2800"),
        text(480, 161, 2, 5, 15, "  25"),
        text(480, 187, 2, 5, 15, " 465"),
        text(480, 213, 2, 5, 15, " 213"),
        text(480, 239, 2, 5, 15, " 854"),
        text(480, 265, 2, 5, 15, "2256"),  // water: 2256 kJ/kg, not the swapped " 2556"
        text(480, 291, 2, 5, 15, " 285"),
        text(480, 317, 2, 5, 15, " 871"),
        text(480, 343, 2, 5, 15, "6320"),
        text(35, 420, 1, 1, 14, " < Esc - wyjscie > "),
        text(425, 420, 1, 1, 14, " < PgDn -        >"),
        text(538, 419, 2, 5, 14, "strona"),
        text(538, 431, 2, 5, 14, "wstecz"),
    };
}

// Any name other than the lesson page's gets the table's drawing, so a third screen among the
// visits would be compared with the wrong list.
std::vector<std::string> drawing_of(const std::string& screen) {
    return screen == "vaporisation_page" ? vaporisation_page_drawing() : vaporisation_table_drawing();
}

// The paging cases supply the keys pressed after the fourth pause and the visits they should
// produce. One more Esc is added after them to end the run.
TEST(VaporisationPages, EachVisitDrawsEveryStepAndLeavesByItsKeys) {
    for (const LessonTablePaging& c :
         lesson_table_paging("vaporisation_page", "vaporisation_table_page", four_enters)) {
        SCOPED_TRACE(c.what);
        expect_visits(replay("F6 " + four_enters + " " + c.keys + " Esc"), c.visits, drawing_of);
    }
}

// Two checks are needed: the exact event must be present, and no event on the page may contain the
// swapped digits. The first alone would still pass if both numbers were drawn.
TEST(VaporisationTablePage, WaterBoilsAwayWith2256KilojoulesPerKilogram) {
    const ReplayResult result = replay("F6 " + four_enters + " PgUp Esc Esc");
    const std::vector<std::string> story = story_of(result, "vaporisation_table_page");
    EXPECT_NE(story.end(), std::find(story.begin(), story.end(), text(480, 265, 2, 5, 15, "2256")));
    for (const std::string& event : story) EXPECT_EQ(std::string::npos, event.find("2556")) << event;
}

// Callers pass just the keys and shots used inside the lesson; opening it with F6 and the two
// closing Esc are added here.
Recording recorded_lesson(const std::string& script) {
    ReplayOptions options;
    options.script = "F6 " + script + " Esc Esc";
    return record(options, 10);
}

TEST(VaporisationPage, GraphEndsWithThePlateau) {
    const Recording lesson = recorded_lesson(four_enters);
    // The trace count is asserted, not merely expected, because the loop below indexes both
    // entries.
    const std::vector<Trace> traces = traces_of(lesson.drawn);
    ASSERT_EQ(2u, traces.size()) << "a climb and the plateau, no third trace";
    struct Expected {
        std::size_t pixels;
        Point first, last;
    };
    // The climb moves one column right and one row up per pixel, so x 201 to 299 and y 399 to 301
    // both give 99 pixels. The plateau stays on row 300 from x 299 to 421, which gives 123.
    const Expected expected[] = {{99, {201, 399}, {299, 301}}, {123, {299, 300}, {421, 300}}};
    for (std::size_t t = 0; t < 2; ++t) {
        SCOPED_TRACE("trace " + std::to_string(t + 1));
        ASSERT_EQ(expected[t].pixels, traces[t].pixels.size());
        EXPECT_EQ(expected[t].first, traces[t].pixels.front().at);
        EXPECT_EQ(expected[t].last, traces[t].pixels.back().at);
        // A trace takes 50 ms a pixel, the wait after its last pixel included: 99 * 50 = 4950 ms
        // for the climb and 123 * 50 = 6150 ms for the plateau.
        EXPECT_EQ(50 * static_cast<int>(expected[t].pixels), traces[t].end_ms - traces[t].first_ms);
    }
}

TEST(VaporisationPage, EnterTypedDuringTheTraceEndsTheNextPause) {
    // The first trace runs from 16 000 to 20 950 ms; the pause after it ends as its chime does.
    const ReplayResult result = replay("F6 Enter @17000 Enter Enter Enter Esc Esc");
    EXPECT_EQ(0, result.exit_code);
    std::vector<std::int64_t> line_ends;
    for (const auto& [ms, event] : timed(result)) {
        if (event == line_end) line_ends.push_back(ms);
    }
    ASSERT_EQ(4u, line_ends.size());
    // The climb ends at 16 000 + 4950 = 20 950 ms and the chime adds 8000. The Enter typed at 17
    // 000 is already waiting by then, so the line ends at 28 950 with no further delay.
    EXPECT_EQ(28950, line_ends[1]);
}

TEST(VaporisationPage, PanelsHideEarlierTextAndTheDeltasStandInWhiteAndYellow) {
    // Five shots surround the four Enters: one before the first, one between each pair and one
    // after the last. Each name therefore stands for the screen as it is when the next key is due.
    const Recording lesson = recorded_lesson(
        "shot:axes Enter shot:rise Enter shot:boiling_text Enter shot:plateau Enter shot:formula");
    const auto& shots = lesson.result.shots;
    ASSERT_EQ(5u, shots.size());
    const Framebuffer& boiling = shots.at("boiling_text");
    // The title is drawn in colour 13, which is not in the allowed set, so any part of it left
    // uncovered would be counted.
    EXPECT_EQ(0, others_in(boiling, 25, 20, 610, 160, {BLUE, WHITE})) << "title and paragraph 1 hidden";
    // The box is exactly the climb's extent and holds its 99 pixels; the bound of 90 lets a few be
    // covered.
    EXPECT_GT(count_in(boiling, 201, 301, 299, 399, YELLOW), 90) << "the first trace stays";
    const Framebuffer& formula = shots.at("formula");
    EXPECT_EQ(0, others_in(formula, 25, 20, 610, 170, {RED, WHITE, YELLOW})) << "paragraph 2 hidden";
    EXPECT_EQ(0, count_in(formula, 25, 20, 610, 115, YELLOW)) << "only the formula is yellow";
    EXPECT_EQ(0, count_in(formula, 25, 171, 610, 299, RED)) << "the red panel ends at y 170, above the graph";
    EXPECT_EQ(LIGHTBLUE, formula.at({200, 180})) << "the temperature axis's arrowhead stays";
    EXPECT_GE(count_in(formula, 141, 71, 149, 81, WHITE), 9) << "the white delta of energii  E";
    EXPECT_GE(count_in(formula, 313, 126, 321, 136, YELLOW), 9) << "the yellow delta of the formula";
    // The box starts below the panel and reaches x 501, 80 columns past the plateau's end at 421,
    // so a trace carried on to the right would raise the second count.
    EXPECT_EQ(count_in(shots.at("plateau"), 201, 219, 501, 399, YELLOW),
              count_in(formula, 201, 219, 501, 399, YELLOW))
        << "nothing traced after the plateau";
}

// The console's line ends move its cursor down one row per pause; clrscr puts it back on row 1. A letter
// typed at a pause is echoed at the cursor, 8 x 16 pixels a cell.
struct ClearingCase {
    const char* what;
    std::string keys;
    // Counted from 1. With no clearing in between, it is one more than the pauses already ended:
    // four in the vaporisation lesson give row 5, and nine in the melting lesson would give row
    // 10.
    int echo_row;
};

const std::vector<ClearingCase> clearing_cases = {
    {"the vaporisation lesson clears the console, after the melting lesson's nine pauses",
     "F5 Enter Enter Enter Enter Enter Enter Enter Enter Enter Esc F6 x", 1},
    {"the vaporisation table does not: the melting lesson after it echoes four rows down",
     "F6 " + four_enters + " PgUp Esc F5 x", 5},
    {"the melting table clears it: the melting lesson after it echoes on row 1",
     "F5 Enter Enter Enter Enter Enter Enter Enter Enter Enter PgUp PgDn x", 1},
};

TEST(PhaseChangePages, OnlyTheVaporisationLessonAndTheMeltingTableClearTheConsole) {
    for (const ClearingCase& c : clearing_cases) {
        SCOPED_TRACE(c.what);
        ReplayOptions options;
        options.script = c.keys + " shot:echo";
        const ReplayResult result = run_replay(options, program_main);
        ASSERT_EQ(1u, result.shots.count("echo"));
        const Framebuffer& echo = result.shots.at("echo");
        // Row 5, for example, covers y 64 to 79. Twelve rows take in row 10, where the letter
        // would land if the nine line ends had not been cleared away. Requiring the other rows to
        // be empty also catches a letter echoed twice.
        for (int row = 1; row <= 12; ++row) {
            const int letter = count_in(echo, 0, 16 * (row - 1), 7, 16 * row - 1, LIGHTGRAY);
            if (row == c.echo_row) {
                EXPECT_GT(letter, 3) << "the x on row " << row;
            } else {
                EXPECT_EQ(0, letter) << "row " << row;
            }
        }
    }
}

}  // namespace
}  // namespace zyr::lessons_test
