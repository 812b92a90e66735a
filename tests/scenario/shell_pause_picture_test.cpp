// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Pauses over the graphics screen leave the page alone: pages with pauses look the same on every visit,
// whatever ran before them (the test in text mode, dozens of pauses, the exercise's small text windows).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "replay_log.h"

namespace zyr {
namespace {

const std::string five_enters = "Enter Enter Enter Enter Enter ";

// The pages shot in every round, at their last key loop, after all their pauses.
const std::vector<std::string> pages = {"temperature", "heat", "heat_exchange", "heat_equation",
                                        "calorimeter"};

// One walk through the pages with pauses: 14 pauses, each page shot as "<page>_<round>".
std::string round_of_pages(const std::string& round) {
    return "F2 " + five_enters + "shot:temperature_" + round + " Esc " +                           // 5 pauses
           "F1 Enter shot:heat_" + round + " Esc " +                                               // 1
           "F8 F1 Enter shot:heat_exchange_" + round + " PgUp Enter Enter " +                      // 1 + 2
           "shot:heat_equation_" + round + " PgUp " + five_enters + "shot:calorimeter_" + round +  // 5
           " Esc Esc ";
}

// The test with every answer 1, back on the main menu; then the exercise with 1 kg of water at 20 degrees and
// 1 kg of copper, back on the main menu.
std::string the_test() {
    std::string script = "F9 Esc ";
    for (int n = 1; n <= 10; ++n) script += "1 Enter Enter ";
    return script + "Esc ";
}
const std::string the_exercise =
    "F8 F2 Enter \"1\" Enter \"20\" Enter \"1\" Enter Enter Enter \"25\" Enter Enter Esc Esc ";

// Pixels of the two pictures that differ, with the first of them for the message.
struct Difference {
    int count = 0;
    Point first{-1, -1};
};

Difference difference(const Framebuffer& a, const Framebuffer& b) {
    Difference d;
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x) {
            if (a.at({x, y}) == b.at({x, y})) continue;
            if (d.count++ == 0) d.first = {x, y};
        }
    return d;
}

TEST(ShellPauses, PagesAfterTheTestFortyPausesAndTheExerciseEqualTheirFirstVisit) {
    // After the test the console's cursor starts again on row 1; rounds b, c and d take it to row 25 and keep
    // it there (42 pauses). The exercise leaves its one-row window of four cells in force for round e.
    const testing::Replay result =
        testing::replay(round_of_pages("a") + the_test() + round_of_pages("b") + round_of_pages("c") +
                        round_of_pages("d") + the_exercise + round_of_pages("e") + "Esc");
    ASSERT_EQ(result.exit_code, 0) << result.tail();
    const std::vector<std::string> screens = testing::screens(result.log_events);
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "test_run"), 1);
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "calorimeter_exercise"), 1);
    for (const char* later : {"d", "e"}) {
        for (const std::string& page : pages) {
            const Difference d = difference(result.shot(page + "_a"), result.shot(page + "_" + later));
            EXPECT_EQ(d.count, 0) << page << " in round " << later << ": first differing pixel " << d.first.x
                                  << "," << d.first.y;
        }
    }
}

}  // namespace
}  // namespace zyr
