// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The mass page through the headless host: two chimes after its opening lines, the pause, the rest in
// TRIPLEX 1.
#include <gtest/gtest.h>

#include "lessons_support.h"

namespace zyr::lessons_test {
namespace {

// No chime opens the page (F3 on the menu plays none); 63 shows as 15.
const std::vector<std::string> mass_page_drawing = {
    text(263, 25, 1, 2, 13, "Masa"),
    text(30, 65, 3, 1, 14, "   Ciezar i masa ciala to dwie rozne wielkosci,ktorych nie "),
    text(20, 90, 3, 1, 14, "nalezy mylic. "),
    std::string(chime),
    std::string(chime),
    text(225, 420, 1, 1, 14, " <wcisnij - ENTER>"),
    "line \"\"",
    text(30, 115, 1, 1, 63, "   Masa ciala                                      nie za- "),
    text(160, 115, 1, 1, 13, "w przeciwienstwie do ciezaru ciala,"),
    text(20, 140, 1, 1, 63, "lezy od polozenia ciala na powierzchni Ziemi. Masa jest nie-"),
    text(20, 165, 1, 1, 63, "zmienna cecha ciala i miara jego bezwladnosci."),
    text(20, 190, 1, 1, 63, "    Miedzy masa a ciezarem ciala istnieje prosta zaleznosc,"),
    text(20, 215, 1, 1, 63, "ktora wynika ze wzoru :"),
    text(20, 245, 1, 1, 63, "\t                  \tF = m  g\t"),
    text(20, 280, 1, 1, 63, "  Gdy masa pierwszego ciala jest np. 3 razy wieksza od"),
    text(20, 305, 1, 1, 63, "masy drugiego ciala, to ciezar pierwszego ciala w tym sa-"),
    text(20, 330, 1, 1, 63, "mym miejscu kuli ziemskiej jest rowniez 3 razy wiekszy od"),
    text(20, 355, 1, 1, 63, "ciezaru drugiego ciala."),
    text(35, 380, 1, 1, 63, "Postawowa jednostka masy w ukladzie SI jest 1kg. "),
    text(320, 225, 1, 1, 13, "F - ciezar ciala"),
    text(320, 240, 1, 1, 13, "m - masa ciala"),
    text(320, 255, 1, 1, 13, "g - przyspieszenie ziemskie"),
    text(35, 420, 1, 1, 14, " < Esc - wyjscie > "),
};

// One run of the mass page, given as the keys to type and the key codes its key loop should then
// report.
struct MassCase {
    const char* what;
    // Holds the whole run, since the test adds no keys: F3 opens the page, and of the two closing
    // Escs the first leaves the page and the second is for the menu.
    std::string script;  // from the title on
    // Starts after the pause, so the Enter that ends it is not listed. A function or paging key
    // takes two entries, 0 and then its scan code; a letter takes one. In the last case the second
    // F3 gives 0 and 61, Space 32, Q 81 and Esc 27.
    std::vector<std::string> reads;
};

const std::vector<MassCase> mass_cases = {
    {"F3, Enter, Esc", "F3 Enter Esc Esc", {"read 27"}},
    {"keys typed during the two chimes wait in the queue: Enter for the pause, the others for the key loop",
     "F3 @12000 Enter PgUp Esc Esc",
     {"read 0", "read 73", "read 27"}},
    {"F3 pressed again, Space and the PgDn alias Q are ignored",
     "F3 Enter F3 Space Q Esc Esc",
     {"read 0", "read 61", "read 32", "read 81", "read 27"}},
};

TEST(MassPage, DrawsInOrderAndLeavesOnEscOnly) {
    for (const MassCase& c : mass_cases) {
        SCOPED_TRACE(c.what);
        const Replay result = replay(c.script);
        // A copy, because the drawing list is shared by all cases; the reads follow it, and the
        // chime that goes with leaving comes last.
        std::vector<std::string> expected = mass_page_drawing;
        expected.insert(expected.end(), c.reads.begin(), c.reads.end());
        expected.emplace_back(chime);
        expect_story(expected, story_of(result, "mass_page"), c.what);
        // A single page entry between two menus shows that no ignored key, Q included, started the
        // page again.
        EXPECT_EQ((std::vector<std::string>{"main_menu", "mass_page", "main_menu"}),
                  screens(result.log_events));
        EXPECT_EQ(0, result.exit_code) << result.tail();
    }
}

TEST(MassPage, EnterButtonIsErasedAfterThePause) {
    // The first shot is taken before Enter ends the pause, the second once the page is finished
    // but before Esc leaves it.
    const Replay result = replay("F3 shot:pause Enter shot:done Esc Esc");
    expect_enter_button_erased(result);
}

}  // namespace
}  // namespace zyr::lessons_test
