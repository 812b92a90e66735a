// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The heat page through the headless host: chime first, paragraph 1, the pause, the rest in the Enter
// button's font.
#include <gtest/gtest.h>

#include "lessons_support.h"

namespace zyr::lessons_test {
namespace {

const std::string enter_caption = text(225, 420, 1, 1, 14, " <wcisnij - ENTER>");
const std::string esc_caption = text(35, 420, 1, 1, 14, " < Esc - wyjscie > ");

// Everything the page does from its chime to the key loop, in order; 63 shows as 15.
const std::vector<std::string> heat_page_drawing = {
    std::string(chime),
    text(240, 25, 1, 2, 13, "Cieplo "),
    text(30, 65, 3, 1, 14, "   Cieplo i temperatura sa to dwa rozne pojecia, ktorych nie "),
    text(20, 90, 3, 1, 14, "nalezy utozsamiac."),
    enter_caption,
    "line \"\"",
    text(30, 115, 1, 1, 63, "  Gdy zetkniemy ze soba dwa ciala o roznej temperatu-"),
    text(20, 140, 1, 1, 63, "rze, to cialo zimne ogrzewa sie, a cialo gorace ostyga. Kubek"),
    text(20, 165, 1, 1, 63, "wrzacej wody, stygnac do temperatury pokojowej, moze oddac"),
    text(20, 190, 1, 1, 63, "wiecej ciepla niz wiadro wody w temp. 30 C."),
    text(20, 215, 1, 1, 14, "  Ilosc ciepla Q pobrana przez cialo przy ogrzewaniu jest"),
    text(20, 240, 1, 1, 14, "wprost proporcjonalna do jego masy m i do uzyskanego przy-"),
    text(20, 265, 1, 1, 14, "rostu temp. dt=t-t  , a zalezy takze od rodzaju ciala."),
    text(20, 290, 1, 1, 13, "Zaleznosc ta wyraza rownanie: Q = c m(t-t )  w [J-dzulach] "),
    text(20, 315, 1, 1, 13, "gdzie : t  - temp. poczatkowa  t - temp.koncowa"),
    text(25, 340, 1, 1, 13, "          c - cieplo wlasciwe     m - masa ciala "),
    esc_caption,
};

std::vector<std::string> then(std::vector<std::string> story, const std::vector<std::string>& more) {
    story.insert(story.end(), more.begin(), more.end());
    return story;
}

struct KeyLoopCase {
    const char* what;
    std::string keys;  // typed on the finished page
    std::vector<std::string> reads;
};

// Only Esc leaves; every other byte, alias or scan code is read and ignored without a sound or a drawing.
const std::vector<KeyLoopCase> key_loop_cases = {
    {"Esc at once", "Esc", {"read 27"}},
    {"PgUp, PgDn and F1 are read as 0 and a scan code, then ignored",
     "PgUp PgDn F1 Esc",
     {"read 0", "read 73", "read 0", "read 81", "read 0", "read 59", "read 27"}},
    {"Enter and letters, including the PgUp alias I, are ignored",
     "Enter I q Esc",
     {"read 13", "read 73", "read 113", "read 27"}},
};

TEST(HeatPage, DrawsInOrderAndLeavesOnEscOnly) {
    for (const KeyLoopCase& c : key_loop_cases) {
        SCOPED_TRACE(c.what);
        const Replay result = replay("F1 Enter " + c.keys + " Esc");
        expect_story(then(heat_page_drawing, then(c.reads, {std::string(chime)})),
                     story_of(result, "heat_page"), c.what);
        EXPECT_EQ((std::vector<std::string>{"main_menu", "heat_page", "main_menu"}),
                  screens(result.log_events));
        EXPECT_EQ(0, result.exit_code) << result.tail();
    }
}

TEST(HeatPage, EnterButtonIsErasedAfterThePause) {
    const Replay result = replay("F1 shot:pause Enter shot:done Esc Esc");
    expect_enter_button_erased(result);
    if (HasFatalFailure()) return;
    const Framebuffer& done = result.shot("done");
    EXPECT_EQ(RED, done.at({30, 445})) << "the Esc button's face";
}

}  // namespace
}  // namespace zyr::lessons_test
