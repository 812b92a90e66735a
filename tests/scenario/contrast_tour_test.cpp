// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The high-contrast palettes against a whole tour: each text's ink colour against the colours under its box
// when it is drawn, each console write against its cell, the colours that touch in the pictures, the same
// washed out by a lit room; and, for each goal a screen's palette misses, the proof that no palette keeping
// its colours could meet it beside the goals it meets, and that it stands at its best.
#include "support/contrast_tour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "host/contrast.h"
#include "host/headless/booklet.h"
#include "support/palette_solver.h"

namespace zyr {
namespace {

using testing::contrast_ratio;
using testing::described;
using testing::Goal;
using testing::luminance;
using testing::Need;
using testing::Pair;
using testing::Sighting;
using testing::tour_pairs;
using testing::TourPairs;

TEST(ContrastRatio, MatchesPublishedFigures) {
    EXPECT_NEAR(21.0, contrast_ratio({0, 0, 0}, {255, 255, 255}), 1e-9);
    EXPECT_NEAR(1.0, contrast_ratio({0x77, 0x77, 0x77}, {0x77, 0x77, 0x77}), 1e-9);
    // #767676 on white is the lightest grey that passes AA: 4.54.
    EXPECT_NEAR(4.54, contrast_ratio({0x76, 0x76, 0x76}, {255, 255, 255}), 0.005);
    // The standard palette's red on black, as measured for the specific heat formula: 2.71.
    EXPECT_NEAR(2.71, contrast_ratio({0xAA, 0, 0}, {0, 0, 0}), 0.005);
    // Washed out, white on black falls from 21 to (1 + 0.05) / (0.2 + 0.05) = 4.2.
    EXPECT_NEAR(4.2, testing::washed_ratio({0, 0, 0}, {255, 255, 255}), 1e-9);
}

const Palette& high(const std::string& screen) {
    return testing::high_palette_of(screen);
}

std::vector<std::string> every_screen_shown() {
    std::vector<std::string> screens = {"title"};
    for (const std::string& s : tour_pairs().screens) screens.push_back(s);
    return screens;
}

// A goal a screen's palette misses, and why: each is proven out of reach below.
struct Exception {
    std::string_view screen;
    Goal::Kind kind;
    Pair pair;  // text: ink and ground; figure: the lower index first; light_over_dark: light and dark
    const char* why;
};
const Exception exceptions[] = {
    {"mechanical_equivalent_page",
     Goal::Kind::text,
     {RED, BLUE},
     "J = W/Q on the blue panel: red is the ground of the yellow Esc label, and the panel cannot be darker "
     "and still blue"},
    {"melting_page",
     Goal::Kind::figure,
     {BLUE, RED},
     "the red and the blue particles, told apart by hue: each stands 3 : 1 out of the black panel, blue "
     "carries white paragraphs and red the yellow Esc label"},
    {"kelvin_page",
     Goal::Kind::figure,
     {BLACK, LIGHTBLUE},
     "the light blue tube is dark under its white numbers so that the red column and the green capillary "
     "stand out in it; the light blue buttons show on black by their shadows and labels"},
    {"fahrenheit_page", Goal::Kind::figure, {BLACK, LIGHTBLUE}, "as on the Kelvin page"},
    {"kelvin_page",
     Goal::Kind::light_over_dark,
     {LIGHTBLUE, BLUE},
     "light blue is the dark tube, blue the glass standing out against black"},
    {"fahrenheit_page", Goal::Kind::light_over_dark, {LIGHTBLUE, BLUE}, "as on the Kelvin page"},
    {"end_of_program",
     Goal::Kind::light_over_dark,
     {LIGHTBLUE, BLUE},
     "light blue is the end screen's hatch, dark under its texts; blue the field around it"},
    {"melting_page",
     Goal::Kind::light_over_dark,
     {LIGHTBLUE, BLUE},
     "blue is as light as white paragraphs on it let it be, for the particles"},
    {"kelvin_page",
     Goal::Kind::washed,
     {YELLOW, RED},
     "the Esc label: red is the column, 3 : 1 against black and out of the dark tube, so lighter than the "
     "standard red"},
    {"fahrenheit_page", Goal::Kind::washed, {YELLOW, RED}, "as on the Kelvin page"},
    {"specific_heat_page",
     Goal::Kind::washed,
     {YELLOW, RED},
     "the Esc label: red is also a formula's letters on black, 4.5 : 1"},
    {"mechanical_equivalent_page",
     Goal::Kind::washed,
     {YELLOW, RED},
     "the Esc label: red is also J = W/Q on the blue panel"},
    {"melting_page",
     Goal::Kind::washed,
     {WHITE, BLUE},
     "the paragraphs on the blue panel: blue is also the particles, 3 : 1 out of the black panel"},
};

Pair pair_of(const Need& n) {
    return {n.a, n.b};
}

const Exception* exception_for(const std::string& screen, const Goal& g) {
    for (const Exception& e : exceptions) {
        const Pair p = pair_of(g.need);
        if (e.screen == screen && e.kind == g.kind && (e.pair == p || e.pair == Pair{p.ground, p.ink}))
            return &e;
    }
    return nullptr;
}

// Every goal of a kind met on every screen, or missed as an exception says: proven out of reach beside the
// goals that weigh more (goals_of gives them first), those met and those missed as they stand, and at its
// best beside them.
void expect_met_or_proven(Goal::Kind kind) {
    std::set<const Exception*> seen;
    for (const std::string& screen : every_screen_shown()) {
        std::vector<Need> before;
        for (const Goal& g : testing::goals_of(tour_pairs(), screen)) {
            const bool met = testing::met(high(screen), g.need);
            const double reached =
                g.need.kind == Need::Kind::apart ? testing::ratio_of(high(screen), g.need) : 0;
            if (met || g.kind != kind) {
                if (met)
                    before.push_back(g.need);
                else if (g.need.kind == Need::Kind::apart)
                    before.push_back(
                        testing::apart(g.need.a, g.need.b, reached * 0.9999, g.need.flare, "as it stands"));
                continue;
            }
            const std::string context =
                screen + ": " + described(g.need) + ", reached " + std::to_string(reached);
            const Exception* e = exception_for(screen, g);
            if (e == nullptr) {
                ADD_FAILURE() << context;
                continue;
            }
            seen.insert(e);
            std::vector<Need> with_goal = before;
            with_goal.push_back(g.need);
            if (testing::solve(with_goal)) {
                ADD_FAILURE() << context << ": a palette could meet it (" << e->why << ")";
                continue;
            }
            // The proof: the fewest of those needs that already cannot all hold.
            std::cout << context << "; out of reach:\n";
            for (const std::size_t i : testing::conflict(with_goal))
                std::cout << "    " << described(with_goal[i]) << "\n";
            if (g.need.kind == Need::Kind::apart) {
                EXPECT_GE(reached, testing::best_ratio(before, g.need.a, g.need.b, g.need.flare) - 0.03)
                    << context << ": not at its best";
                before.push_back(
                    testing::apart(g.need.a, g.need.b, reached * 0.9999, g.need.flare, "as it stands"));
            }
        }
    }
    for (const Exception& e : exceptions)
        if (e.kind == kind) {
            EXPECT_TRUE(seen.contains(&e))
                << e.screen << ", " << e.why << ": met, or no longer drawn, so no longer an exception";
        }
}

TEST(HighContrast, EveryTextStandsAtLeast4point5To1OrAtItsProvenBest) {
    expect_met_or_proven(Goal::Kind::text);
    const TourPairs& s = tour_pairs();
    double lowest = 21;
    for (const auto& [screen, pairs] : s.pairs_by_screen)
        for (const auto& [p, seen] : pairs)
            lowest = std::min(lowest, contrast_ratio(high(screen)[p.ink], high(screen)[p.ground]));
    std::cout << s.texts_measured << " texts and " << s.writes_measured << " console writes in "
              << s.pairs.size() << " colour pairs; lowest " << lowest << " : 1\n";
}

// Lines and shapes that touch along testing::figure_touches pixel edges or more, each pair at least 3 : 1
// apart on its screen unless it carries no meaning against each other (testing::decorations): the blue glass
// on black, the columns in their tubes, the particles on their panel, the calorimeter's walls.
TEST(HighContrast, EveryFigureThatCarriesMeaningStandsAtLeast3To1OrAtItsProvenBest) {
    expect_met_or_proven(Goal::Kind::reading);
    expect_met_or_proven(Goal::Kind::figure);
}

// With every pixel washed out by a lit room, no text falls below 3 : 1 where the standard palette keeps it
// above; and counting every text drawn over the tour, each colour under it, fewer fall below 3 : 1 and 2 : 1
// than in the standard palette.
TEST(HighContrast, WashedOutNoTextFallsBelow3To1WhereTheStandardPaletteKeepsIt) {
    expect_met_or_proven(Goal::Kind::washed);
    int standard_below_3 = 0, high_below_3 = 0, standard_below_2 = 0, high_below_2 = 0;
    for (const auto& [screen, pairs] : tour_pairs().pairs_by_screen)
        for (const auto& [p, seen] : pairs) {
            const double standard = testing::washed_ratio(palette[p.ink], palette[p.ground]);
            const double projected = testing::washed_ratio(high(screen)[p.ink], high(screen)[p.ground]);
            standard_below_3 += standard < 3 ? seen.count : 0;
            high_below_3 += projected < 3 ? seen.count : 0;
            standard_below_2 += standard < 2 ? seen.count : 0;
            high_below_2 += projected < 2 ? seen.count : 0;
        }
    std::cout << "washed out, texts below 3 : 1: standard " << standard_below_3 << ", high " << high_below_3
              << "; below 2 : 1: standard " << standard_below_2 << ", high " << high_below_2 << "\n";
    EXPECT_LE(high_below_3, standard_below_3);
    EXPECT_LE(high_below_2, standard_below_2);
}

// Where a screen writes yellow and white paragraphs on black, its yellow is plainly yellow.
TEST(HighContrast, YellowParagraphsStayApartFromWhiteOnes) {
    int screens_with_both = 0;
    for (const auto& [screen, pairs] : tour_pairs().pairs_by_screen) {
        if (!pairs.contains({YELLOW, BLACK}) || !pairs.contains({WHITE, BLACK})) continue;
        ++screens_with_both;
        const Rgb yellow = high(screen)[YELLOW];
        EXPECT_GE(255 - yellow.b, 0.6 * 255) << screen << ": yellow as pale as white";
        EXPECT_EQ(yellow.r, 255);
        EXPECT_EQ(yellow.g, 255);
    }
    EXPECT_GE(screens_with_both, 5);
}

TEST(HighContrast, TheTourWalksEveryScreenAndTheTestScreen) {
    const TourPairs& s = tour_pairs();
    const std::set<std::string> every_screen = {"main_menu",
                                                "temperature_menu",
                                                "calorimetry_menu",
                                                "heat_page",
                                                "temperature_page",
                                                "celsius_page",
                                                "kelvin_page",
                                                "fahrenheit_page",
                                                "mass_page",
                                                "specific_heat_page",
                                                "specific_heat_table_page",
                                                "melting_page",
                                                "melting_table_page",
                                                "vaporisation_page",
                                                "vaporisation_table_page",
                                                "mechanical_equivalent_page",
                                                "heat_exchange_page",
                                                "heat_equation_page",
                                                "calorimeter_page",
                                                "calorimeter_exercise",
                                                "test_run",
                                                "end_of_program"};
    EXPECT_EQ(every_screen, s.screens);
    // The test's ten questions with their verdicts, and its result, are console writes in text mode.
    EXPECT_GE(s.writes_measured, 10 * 6);
    EXPECT_TRUE(s.pairs.contains({LIGHTGRAY, RED})) << "the result's Esc line";
    EXPECT_TRUE(s.pairs.contains({RED, LIGHTBLUE})) << "the end screen";
}

// The figures keep their meaning: each colour of every palette still is its standard colour (its hue, its
// purity, near its lightness; the greys grey), the rules of each screen hold (black black, white white, the
// yellow of paragraphs yellow), and each light colour is at least as light as its dark one but where the
// screen needs otherwise.
TEST(HighContrast, EachColourKeepsItsColour) {
    for (const ScreenPalette& s : high_contrast_screens)
        for (int i = 0; i < 16; ++i)
            EXPECT_TRUE(testing::keeps_colour(palette[i], s.colours[i]))
                << "\"" << s.screen << "\": colour " << i;
    for (const std::string& screen : every_screen_shown())
        for (const Goal& g : testing::goals_of(tour_pairs(), screen))
            if (g.kind == Goal::Kind::rule) {
                EXPECT_TRUE(testing::met(high(screen), g.need)) << screen << ": " << described(g.need);
            }
    expect_met_or_proven(Goal::Kind::light_over_dark);
}

// The rule itself, on colours a teacher would name.
TEST(HighContrast, KeepingAColourMeansItsHueItsPurityAndNearItsLightness) {
    struct Case {
        Rgb standard, shown;
        bool keeps;
    };
    const Case cases[] = {
        {{0xAA, 0, 0}, {0xE0, 0x10, 0x10}, true},         // a brighter red
        {{0xAA, 0, 0}, {0xFF, 0xC0, 0xC0}, false},        // pink
        {{0xAA, 0, 0}, {0xFF, 0x80, 0}, false},           // orange
        {{0, 0, 0xAA}, {0, 0, 0x30}, false},              // blue that shows black
        {{0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xBF}, true},   // a pale yellow
        {{0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xE0}, false},  // cream
        {{0xFF, 0xFF, 0x55}, {0x80, 0x80, 0}, false},     // olive: far darker
        {{0x55, 0x55, 0x55}, {0x10, 0x10, 0x10}, true},   // a darker grey
        {{0x55, 0x55, 0x55}, {0x40, 0x40, 0x60}, false},  // no longer grey
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.keeps, testing::keeps_colour(c.standard, c.shown))
            << int(c.shown.r) << "," << int(c.shown.g) << "," << int(c.shown.b);
}

std::string described(const std::string& screen, Pair p, const Sighting& seen) {
    return screen + ": colour " + std::to_string(p.ink) + " on " + std::to_string(p.ground) + ", " +
           std::to_string(seen.count) + " texts, e.g. " + seen.first;
}

// The grey a black-and-white printer makes of a colour: the luma of its encoded values, as printers and
// poppler's grey rendering weigh them.
double printer_grey(Rgb c) {
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

// On paper the screen's black is the paper, and every two colours that touch in a picture print as greys
// apart: a column from its scale, a text from its panel.
TEST(PaperBooklet, ColoursThatTouchStayApartInAPrintersGrey) {
    constexpr double touching_apart = 24, text_apart = 40;
    const TourPairs& s = tour_pairs();
    double lowest_touching = 255, lowest_text = 255;
    for (const auto& [screen, touching] : s.touching_by_screen) {
        const Palette paper = booklet_colours(BookletLook::paper, screen);
        EXPECT_EQ(printer_grey(paper[BLACK]), 255) << screen << ": the screen's black prints as paper";
        for (const auto& [p, count] : touching) {
            if (count < testing::figure_touches) continue;
            const double apart = std::abs(printer_grey(paper[p.ink]) - printer_grey(paper[p.ground]));
            lowest_touching = std::min(lowest_touching, apart);
            EXPECT_GE(apart, touching_apart) << screen << ": colours " << p.ink << " and " << p.ground
                                             << " touch along " << count << " pixel edges";
        }
        for (const auto& [p, seen] : s.pairs_by_screen.at(screen)) {
            const double apart = std::abs(printer_grey(paper[p.ink]) - printer_grey(paper[p.ground]));
            lowest_text = std::min(lowest_text, apart);
            EXPECT_GE(apart, text_apart) << described(screen, p, seen);
        }
    }
    std::cout << "on paper, touching colours at least " << lowest_touching << " grey levels apart, texts "
              << lowest_text << "\n";
}

}  // namespace
}  // namespace zyr
