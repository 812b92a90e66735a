// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The two specific heat pages through the headless host: drawn whole on every visit, joined by PgUp and PgDn.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "lessons_support.h"

namespace zyr::lessons_test {
namespace {

// Replays key scripts from the title and compares each visit of the formula page and the table
// page with the full list of texts it draws, the key bytes it reads and the chime that ends it.
// The expected drawings stay apart from the keys: with_keys joins the two for one visit, and
// story_of picks that visit out of the log by screen name and index. The order of screens and the
// exit code are checked as well. This caption appears on both pages and must stay above
// formula_page_drawing, which copies it during start-up in order of definition.
const std::string esc_caption = text(35, 420, 1, 1, 14, " < Esc - wyjscie > ");

// 63 shows as 15 and 57 as 9.
const std::vector<std::string> formula_page_drawing = {
    text(200, 25, 1, 2, 13, " Cieplo wlasciwe "),
    text(50, 65, 3, 1, 63, " Cieplo wlasciwe jest wielkoscia charakterystyczna dla danej"),
    text(30, 90, 3, 1, 63, "substancji."),
    text(230, 140, 3, 1, 4, "c = ----"),
    text(275, 128, 3, 1, 4, "   E"),
    text(275, 152, 3, 1, 4, "m  t"),
    text(75, 185, 3, 1, 5, "c  - cieplo wlalciwe"),
    text(75, 210, 3, 1, 5, " E - dostarczona energia"),
    text(75, 235, 3, 1, 5, "m  - masa ciala"),
    text(75, 260, 3, 1, 5, " t - roznica temperatur"),
    text(30, 290, 3, 1, 63, "Wzor ten pozwala okreslic cieplo wlasciwe i jego jednostki."),
    text(30, 315, 3, 1, 63, "Energie wyrazamy najczesciej w dzulach, mase w kilogramach,"),
    text(30, 340, 3, 1, 63, "a temperature w stopniach Celsjusza. Wzor na cieplo wlasciwe"),
    text(30, 365, 3, 1, 63, "przedstawiono powyzej:"),
    text(450, 140, 3, 1, 57, "-----"),
    text(470, 128, 3, 1, 57, " J"),
    text(455, 152, 3, 1, 57, "kg   C"),
    esc_caption,
    text(225, 420, 1, 1, 14, " < PgUp -        >"),
    text(328, 419, 2, 5, 14, "strona"),
    text(328, 431, 2, 5, 14, "nastepna"),
};

std::vector<std::string> unit_heading(int bar_x, int joule_x) {
    // The unit is set as a fraction in three texts: the bar at y 122, the numerator 7 pixels above
    // it and the denominator 6 below. Bar and denominator share their x, and the callers put the J
    // 10 pixels further right.
    return {text(bar_x, 122, 2, 4, 63, "-----"), text(joule_x, 115, 2, 4, 63, "J"),
            text(bar_x, 128, 2, 4, 63, "kg  C ")};
}

std::vector<std::string> table_page_drawing() {
    // Titles, footnotes and column heads come first, then the unit headings, then the rows. The
    // three groups are joined in that order.
    std::vector<std::string> d = {
        text(85, 25, 1, 2, 13, "Cieplo wlasciwe substancji (w temp. 20  C )   "),
        text(492, 18, 1, 2, 13, "o"),
        text(30, 350, 2, 5, 63, "   *  Pod stalym  cisnieniem "),
        text(30, 365, 2, 5, 63, "  **  W temperaturze  nieco  ponizej  0   C "),
        text(60, 85, 2, 5, 63, "Ciala  stale "),
        text(210, 85, 2, 5, 63, "Ciala  stale "),
        text(363, 85, 2, 5, 63, "Ciecze "),
        text(515, 85, 2, 5, 63, "Gazy *"),
        text(38, 122, 2, 4, 63, "Substancja "),
        text(180, 122, 2, 4, 63, "Substancja "),
        text(325, 122, 2, 4, 63, "Substancja "),
        text(467, 122, 2, 4, 63, "Substancja "),
    };
    // The first element spells out std::pair so that the bare braces after it take its type.
    for (auto [bar_x, joule_x] : {std::pair{125, 135}, {270, 280}, {415, 425}, {555, 565}}) {
        for (std::string& line : unit_heading(bar_x, joule_x)) d.push_back(line);
    }
    // The two second-line words, "(debowe)" and "etylowy", come after all the first-line names and
    // sit 10 pixels below the rows they complete, 205 and 240. The values then go down each group
    // in turn, with 5, 5, 4 and 4 substances.
    const std::vector<std::string> rows = {
        // names, row by row
        text(40, 170, 2, 4, 63, "zloto "),
        text(182, 170, 2, 4, 63, "szklo  "),
        text(327, 170, 2, 4, 63, "rtec  "),
        text(469, 170, 2, 4, 63, "tlen  "),
        text(40, 205, 2, 4, 63, "olow  "),
        text(182, 205, 2, 4, 63, "drewno  "),
        text(327, 205, 2, 4, 63, "nafta  "),
        text(469, 205, 2, 4, 63, "azot  "),
        text(40, 240, 2, 4, 63, "miedz "),
        text(182, 240, 2, 4, 63, "granit "),
        text(327, 240, 2, 4, 63, "alkohol "),
        text(469, 240, 2, 4, 63, "hel "),
        text(40, 275, 2, 4, 63, "zelazo "),
        text(182, 275, 2, 4, 63, "glina "),
        text(327, 275, 2, 4, 63, "woda "),
        text(469, 275, 2, 4, 63, "wodor "),
        text(40, 310, 2, 4, 63, "aluminium "),
        text(182, 310, 2, 4, 63, "lod ** "),
        text(182, 215, 2, 4, 63, "(debowe) "),
        text(327, 250, 2, 4, 63, "etylowy "),
        // values, group by group
        text(130, 170, 2, 4, 63, "129 "),
        text(130, 205, 2, 4, 63, "129 "),
        text(130, 240, 2, 4, 63, "385 "),
        text(130, 275, 2, 4, 63, "452 "),
        text(130, 310, 2, 4, 63, "896 "),
        text(270, 170, 2, 4, 63, "880 "),
        text(270, 205, 2, 4, 63, "2400 "),
        text(270, 240, 2, 4, 63, "750 "),
        text(270, 275, 2, 4, 63, "850 "),
        text(270, 310, 2, 4, 63, "2100 "),  // ice just below 0 C, not the oak's 2400 above it
        text(415, 170, 2, 4, 63, "139 "),
        text(415, 205, 2, 4, 63, "2100 "),
        text(415, 240, 2, 4, 63, "2403 "),
        text(415, 275, 2, 4, 63, "4186 "),
        text(555, 170, 2, 4, 63, "916 "),
        text(555, 205, 2, 4, 63, "1050 "),
        text(555, 240, 2, 4, 63, "5250 "),
        text(555, 275, 2, 4, 63, "14300 "),
        // the buttons
        esc_caption,
        text(425, 420, 1, 1, 14, " < PgDn -        >"),
        text(538, 419, 2, 5, 14, "strona"),
        text(538, 431, 2, 5, 14, "wstecz"),
    };
    d.insert(d.end(), rows.begin(), rows.end());
    return d;
}

// Takes the drawing by value, so the shared constant stays unchanged from one visit to the next.
// The order matters: a page is drawn whole before its first read, and the chime follows the byte
// that was accepted.
std::vector<std::string> with_keys(std::vector<std::string> drawing, const std::vector<std::string>& reads) {
    drawing.insert(drawing.end(), reads.begin(), reads.end());
    drawing.emplace_back(chime);
    return drawing;
}

// An extended key gives two reads, a 0 and then its scan code: PgUp is 0, 73 and PgDn is 0, 81.
// Plain keys give one, such as 27 for Esc.
struct Visit {
    std::string screen;
    std::vector<std::string> reads;  // what its key loop read, ending with the byte it accepted
};

struct PagingCase {
    const char* what;
    // Has to end with the Esc that leaves the lesson. The test adds one more for the main menu.
    std::string keys;  // after F4 on the title
    std::vector<Visit> visits;
};

const std::vector<PagingCase> paging_cases = {
    {"Esc on the formula page", "Esc", {{"specific_heat_page", {"read 27"}}}},
    {"PgUp, then Esc on the table page",
     "PgUp Esc",
     {{"specific_heat_page", {"read 0", "read 73"}}, {"specific_heat_table_page", {"read 27"}}}},
    {"PgDn on the formula page and PgUp on the table page are ignored",
     "PgDn PgUp PgUp PgDn Esc",
     {{"specific_heat_page", {"read 0", "read 81", "read 0", "read 73"}},
      {"specific_heat_table_page", {"read 0", "read 73", "read 0", "read 81"}},
      {"specific_heat_page", {"read 27"}}}},
    {"the aliases I and Q page like PgUp and PgDn; Enter, F4 and lower case are ignored",
     "Enter i I q F4 Q Esc",
     {{"specific_heat_page", {"read 13", "read 105", "read 73"}},
      {"specific_heat_table_page", {"read 113", "read 0", "read 62", "read 81"}},
      {"specific_heat_page", {"read 27"}}}},
};

TEST(SpecificHeatPages, EachVisitDrawsItsPageWholeAndLeavesByItsKeys) {
    for (const PagingCase& c : paging_cases) {
        SCOPED_TRACE(c.what);
        const Replay result = replay("F4 " + c.keys + " Esc");
        std::vector<std::string> expected_screens = {"main_menu"};
        // Counts the visits per screen, because story_of numbers them separately and from 0: the
        // second formula page is index 1 even though a table page came between.
        std::map<std::string, int> seen;
        for (const Visit& v : c.visits) {
            expected_screens.push_back(v.screen);
            // One branch is a named constant and the other a temporary, so the result is a
            // temporary vector, which the const reference keeps alive to the end of this pass.
            const auto& drawing =
                v.screen == "specific_heat_page" ? formula_page_drawing : table_page_drawing();
            expect_story(with_keys(drawing, v.reads), story_of(result, v.screen, seen[v.screen]++),
                         std::string(c.what) + ", " + v.screen + " visit " + std::to_string(seen[v.screen]));
        }
        expected_screens.emplace_back("main_menu");
        EXPECT_EQ(expected_screens, screens(result.log_events));
        EXPECT_EQ(0, result.exit_code) << result.tail();
    }
}

TEST(SpecificHeatPages, PagingBackAndForthManyTimesKeepsWorking) {
    constexpr int round_trips = 40;
    std::string script = "F4";
    for (int i = 0; i < round_trips; ++i) script += " PgUp PgDn";
    // The extra PgUp makes the walk end on the table page, so both pages are visited 41 times.
    const Replay result = replay(script + " PgUp Esc Esc");

    std::vector<std::string> expected = {"main_menu"};
    // Runs to round_trips inclusive for the same reason: 40 full round trips and the half one at
    // the end.
    for (int i = 0; i <= round_trips; ++i) {
        expected.emplace_back("specific_heat_page");
        expected.emplace_back("specific_heat_table_page");
    }
    expected.emplace_back("main_menu");
    EXPECT_EQ(expected, screens(result.log_events));
    EXPECT_EQ(0, result.exit_code) << result.tail();
    // The last visits draw exactly what the first ones did.
    expect_story(with_keys(formula_page_drawing, {"read 0", "read 73"}),
                 story_of(result, "specific_heat_page", round_trips), "last visit of the formula page");
    // Only this last visit is left by Esc, so its reads are a single 27 where the earlier table
    // visits have 0 and 81. Index 40 is the 41st visit.
    expect_story(with_keys(table_page_drawing(), {"read 27"}),
                 story_of(result, "specific_heat_table_page", round_trips), "last visit of the table page");
}

}  // namespace
}  // namespace zyr::lessons_test
