// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The high-contrast palette against every text a whole tour draws: each text's ink colour measured against
// the colours under its box at the moment it is drawn, and each console write against its cell background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/contrast.h"
#include "host/headless/booklet.h"
#include "host/headless/tour.h"
#include "platform/platform.h"
#include "shell/screens.h"
#include "support/replay_log.h"
#include "support/text_ink.h"
#include "support/text_metrics.h"

namespace zyr {
namespace {

using testing::font_metrics;

// WCAG 2 relative luminance and contrast ratio, written out from the recommendation's formulas.
double channel(std::uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(Rgb c) {
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
double contrast_ratio(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastRatio, MatchesPublishedFigures) {
    EXPECT_NEAR(21.0, contrast_ratio({0, 0, 0}, {255, 255, 255}), 1e-9);
    EXPECT_NEAR(1.0, contrast_ratio({0x77, 0x77, 0x77}, {0x77, 0x77, 0x77}), 1e-9);
    // #767676 on white is the lightest grey that passes AA: 4.54.
    EXPECT_NEAR(4.54, contrast_ratio({0x76, 0x76, 0x76}, {255, 255, 255}), 0.005);
    // The standard palette's red on black, as measured for the specific heat formula: 2.71.
    EXPECT_NEAR(2.71, contrast_ratio({0xAA, 0, 0}, {0, 0, 0}), 0.005);
}

// A text colour and a colour around it, with where the pair was first met.
struct Pair {
    int ink = 0;
    int ground = 0;
    friend auto operator<=>(const Pair&, const Pair&) = default;
};
struct Sighting {
    int count = 0;
    double largest_share = 0;  // of the pixels around the text
    std::string first;         // screen and text
};

// Pixels inside a box drawn over, by colour; the box is the text's ink with one pixel around it.
struct Box {
    int left, top, right, bottom;
};

Box ink_box(const testing::DrawnText& d) {
    const TextStyle flat{d.style.font, HORIZ_DIR, d.style.size};
    const testing::Ink ink = testing::ink_of(font_metrics().spans(flat, {0, 0}, d.text));
    if (ink.left > ink.right) return {0, 0, -1, -1};
    if (d.style.direction == VERT_DIR) {
        // Drawn turned: the text's x runs up the screen from the bottom of its width.
        const int width = text_width_px(font_metrics().face(flat), d.text);
        return {d.at.x + ink.top - 1, d.at.y + width - 1 - ink.right - 1, d.at.x + ink.bottom + 1,
                d.at.y + width - 1 - ink.left + 1};
    }
    return {d.at.x + ink.left - 1, d.at.y + ink.top - 1, d.at.x + ink.right + 1, d.at.y + ink.bottom + 1};
}

// Walks the tour and notes every pair a text is drawn in.
class PairSink final : public ReplaySink {
  public:
    void event(std::int64_t, std::string_view line) override {
        const testing::LogEvent e = testing::parse_log_line("0 " + std::string(line));
        if (e.kind == "screen") screens.insert(screen_ = e.fields.at(0));
        if (e.kind == "mode") text_mode_ = e.fields.at(0) == "text";
        if (e.kind == "text") text(testing::texts({e}).front());
        if (e.kind == "write") write(testing::writes({e}).front());
    }
    void shot(const std::string&, const Framebuffer& picture) override {
        std::map<Pair, long>& touching = touching_by_screen[screen_];
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const int here = picture.at({x, y}) & 15;
                for (const Point next : {Point{x + 1, y}, Point{x, y + 1}}) {
                    if (!picture.contains(next)) continue;
                    const int there = picture.at(next) & 15;
                    if (there != here) ++touching[{std::min(here, there), std::max(here, there)}];
                }
            }
    }

    std::map<Pair, Sighting> pairs;
    std::map<std::string, std::map<Pair, Sighting>> pairs_by_screen;
    std::map<std::string, std::map<Pair, long>> touching_by_screen;
    std::set<std::string> screens;
    int texts_measured = 0;
    int writes_measured = 0;

  private:
    void note(Pair p, double share, const std::string& what) {
        for (Sighting* s : {&pairs[p], &pairs_by_screen[screen_][p]}) {
            if (s->count++ == 0 || share > s->largest_share) s->first = what;
            s->largest_share = std::max(s->largest_share, share);
        }
    }
    void text(const testing::DrawnText& d) {
        const Box box = ink_box(d);
        const Framebuffer& pixels = platform().display.pixels;
        std::map<int, int> under;
        for (int y = box.top; y <= box.bottom; ++y)
            for (int x = box.left; x <= box.right; ++x)
                if (pixels.contains({x, y})) ++under[pixels.at({x, y})];
        // A copy of the same colour (the text drawn again, a line of its colour) is ink, not ground.
        under.erase(d.colour);
        if (under.empty()) return;
        ++texts_measured;
        int total = 0;
        for (const auto& [colour, count] : under) total += count;
        for (const auto& [colour, count] : under)
            note({d.colour, colour}, double(count) / total,
                 "\"" + d.text + "\" at " + std::to_string(d.at.x) + "," + std::to_string(d.at.y));
    }
    void write(const testing::Written& w) {
        if (w.text.find_first_not_of(' ') == std::string::npos) return;
        ++writes_measured;
        // Over the graphics a cell shows its character on black.
        note({w.foreground, text_mode_ ? w.background : BLACK}, 1, "write \"" + w.text + "\"");
    }

    std::string screen_ = "title";
    bool text_mode_ = true;
};

const PairSink& tour_pairs() {
    static const PairSink sink = [] {
        PairSink s;
        run_tour(program_main, s);
        return s;
    }();
    return sink;
}

// The title comes before the first screen, where a host knows no screen's name.
const Palette& high(const std::string& screen) {
    return palette_for(Contrast::high, screen == "title" ? "" : screen);
}
double ratio_in(const Palette& colours, Pair p) {
    return contrast_ratio(colours[p.ink], colours[p.ground]);
}

// A projector in a lit room: every pixel lifted a fifth of the way towards white.
Rgb washed_out(Rgb c) {
    const auto lift = [](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::lround(v + (255 - v) * 0.2));
    };
    return {lift(c.r), lift(c.g), lift(c.b)};
}
double washed_ratio(const Palette& colours, Pair p) {
    return contrast_ratio(washed_out(colours[p.ink]), washed_out(colours[p.ground]));
}

// Texts that cannot reach 4.5 : 1 in any palette that keeps the others there.
// Light blue, magenta, brown and red are texts on black (so at least 0.175 luminance) or grounds of yellow
// or white texts (so at most 0.18): no two colours in that band differ by 4.5 : 1. Where such a text stands
// on a cross-hatch of another of them, its colour takes at most a quarter of the pixels around and the text
// stands 4.5 : 1 against the black of the rest. Red is in that band too, so the blue under red could only
// reach 4.5 : 1 near black.
enum class Ground : std::uint8_t { hatch_on_black, panel };
struct Exception {
    Pair pair;
    Ground ground;
    double at_least;  // the ratio it keeps
    const char* why;
    std::string_view screen = {};  // where it may stand so; everywhere if empty
};
constexpr Exception exceptions[] = {
    {{LIGHTBLUE, MAGENTA}, Ground::hatch_on_black, 1, "the menu title over the main menu's hatch"},
    {{LIGHTBLUE, BROWN}, Ground::hatch_on_black, 1, "the submenu titles over their hatch"},
    {{RED, LIGHTBLUE}, Ground::hatch_on_black, 1, "the end screen's title over its hatch"},
    {{LIGHTCYAN, RED},
     Ground::hatch_on_black,
     3,
     "the title's large ZYRKONADA: 3 : 1 is enough for large text"},
    {{RED, BLUE}, Ground::panel, 4.05, "J = W/Q on the blue panel: a darker blue would look black"},
    {{YELLOW, LIGHTBLUE},
     Ground::hatch_on_black,
     4.1,
     "the end screen's KONIEC PROGRAMU over its hatch, light blue being the menus' title colour on black",
     "main_menu"},
};

const Exception* exception_for(const std::string& screen, Pair p) {
    for (const Exception& e : exceptions)
        if (e.pair == p && (e.screen.empty() || e.screen == screen)) return &e;
    return nullptr;
}

std::string described(const std::string& screen, Pair p, const Sighting& seen) {
    return screen + ": colour " + std::to_string(p.ink) + " on " + std::to_string(p.ground) + ", " +
           std::to_string(seen.count) + " texts, e.g. " + seen.first;
}

TEST(HighContrast, EveryTextOfTheTourStandsAtLeast4point5To1OnItsScreen) {
    const PairSink& s = tour_pairs();
    double lowest = 21;
    for (const auto& [screen, pairs] : s.pairs_by_screen)
        for (const auto& [p, seen] : pairs) {
            const std::string context = described(screen, p, seen);
            const double r = ratio_in(high(screen), p);
            lowest = std::min(lowest, r);
            const Exception* e = exception_for(screen, p);
            if (e == nullptr) {
                EXPECT_GE(r, 4.5) << context << " (standard palette " << ratio_in(palette, p) << ")";
                continue;
            }
            EXPECT_GE(r, e->at_least) << context;
            if (e->ground == Ground::hatch_on_black) {
                EXPECT_LE(seen.largest_share, 0.3) << context << ": more than a hatch around it";
                EXPECT_GE(ratio_in(high(screen), {p.ink, BLACK}), 4.5)
                    << context << ": against the hatch's black";
            }
        }
    for (const Exception& e : exceptions)
        EXPECT_TRUE(s.pairs.contains(e.pair)) << e.why << ": no longer drawn, so no longer an exception";
    std::cout << s.texts_measured << " texts and " << s.writes_measured << " console writes in "
              << s.pairs.size() << " colour pairs; lowest " << lowest << " : 1\n";
}

// Lines and shapes that touch in the tour's pictures, each pair at least 3 : 1 apart on its screen: the blue
// axes and thermometer glass on black, the columns in their tubes, the particles on their panel, the
// calorimeter's walls. Pairs a text is drawn in are measured as texts, above; a pair that touches along
// fewer than figure_touches pixel edges over a screen's pictures is where a line happens to cross another.
constexpr long figure_touches = 300;
struct FigureException {
    Pair pair;  // the lower index first
    std::string_view screens[8];
    const char* why;
};
constexpr FigureException figure_exceptions[] = {
    {{BLUE, RED},
     {"title", "melting_page", "test_run"},
     "hue alone tells them apart: the title's red hatch on its blue field, the red and blue particles, the "
     "test's red result bar beside its blue window; both stay grounds of yellow and white texts"},
    {{BLUE, MAGENTA}, {"main_menu"}, "the main menu's hatch lines on the blue field around its panel"},
    {{BLUE, BROWN}, {"temperature_menu", "calorimetry_menu"}, "the submenus' hatch lines on the blue field"},
    {{BLUE, LIGHTBLUE}, {"main_menu"}, "the menu title's light blue beside the blue field"},
    {{BLACK, BLUE},
     {"mechanical_equivalent_page"},
     "the blue panel's edge: J = W/Q on it is red, so the panel stays near black"},
    {{BLACK, DARKGRAY},
     {"melting_page"},
     "the melting panel's edge: the panel stays near black under its red and blue particles"},
    {{GREEN, LIGHTBLUE},
     {"kelvin_page", "fahrenheit_page"},
     "the green column in the light blue vessel: light blue carries white numbers and yellow labels"},
    {{RED, LIGHTBLUE},
     {"kelvin_page", "fahrenheit_page"},
     "the red column in the light blue tube and vessel: both colours are grounds of yellow labels"},
    {{LIGHTBLUE, LIGHTGREEN}, {"heat_equation_page"}, "a button's highlight line on its face"},
    {{LIGHTBLUE, LIGHTMAGENTA},
     {"temperature_page", "melting_page", "vaporisation_page", "mechanical_equivalent_page",
      "heat_exchange_page", "heat_equation_page", "calorimeter_page", "calorimeter_exercise"},
     "a button's face on its shadow: the face stands out against black"},
    {{LIGHTBLUE, LIGHTMAGENTA},
     {"kelvin_page", "fahrenheit_page"},
     "the light blue tube in its light magenta case: the tube carries white numbers, the case's colour is "
     "the "
     "page title's on black; the buttons' faces on their shadows"},
};

const FigureException* figure_exception_for(const std::string& screen, Pair p) {
    for (const FigureException& e : figure_exceptions)
        if (e.pair == p && std::ranges::find(e.screens, screen) != std::end(e.screens)) return &e;
    return nullptr;
}

TEST(HighContrast, EveryFigureOfTheTourStandsAtLeast3To1AgainstWhatItTouches) {
    const PairSink& s = tour_pairs();
    std::set<std::pair<std::string, Pair>> excepted;
    for (const auto& [screen, touching] : s.touching_by_screen) {
        const std::map<Pair, Sighting>& texts = s.pairs_by_screen.at(screen);
        for (const auto& [p, count] : touching) {
            if (count < figure_touches || texts.contains(p) || texts.contains({p.ground, p.ink})) continue;
            const double r = ratio_in(high(screen), p);
            const std::string context = screen + ": colours " + std::to_string(p.ink) + " and " +
                                        std::to_string(p.ground) + " touch along " + std::to_string(count) +
                                        " pixel edges";
            if (const FigureException* e = figure_exception_for(screen, p)) {
                excepted.insert({screen, p});
                EXPECT_LT(r, 3) << context << ": no longer an exception (" << e->why << ")";
                continue;
            }
            EXPECT_GE(r, 3) << context << " (standard palette " << ratio_in(palette, p) << ")";
        }
    }
    for (const FigureException& e : figure_exceptions)
        for (std::string_view screen : e.screens)
            if (!screen.empty()) {
                EXPECT_TRUE(excepted.contains({std::string(screen), e.pair}))
                    << screen << ", " << e.why << ": not seen there";
            }
}

// With every pixel washed out, no text falls below 3 : 1 where the standard palette keeps it above.
TEST(HighContrast, WashedOutNoTextFallsBelow3To1WhereTheStandardPaletteKeepsIt) {
    const PairSink& s = tour_pairs();
    int standard_below_3 = 0, high_below_3 = 0, standard_below_2 = 0, high_below_2 = 0;
    for (const auto& [screen, pairs] : s.pairs_by_screen)
        for (const auto& [p, seen] : pairs) {
            const double standard = washed_ratio(palette, p), projected = washed_ratio(high(screen), p);
            standard_below_3 += standard < 3 ? seen.count : 0;
            high_below_3 += projected < 3 ? seen.count : 0;
            standard_below_2 += standard < 2 ? seen.count : 0;
            high_below_2 += projected < 2 ? seen.count : 0;
            if (standard >= 3) {
                EXPECT_GE(projected, 3) << described(screen, p, seen) << " washed out";
            }
        }
    std::cout << "washed out, texts below 3 : 1: standard " << standard_below_3 << ", high " << high_below_3
              << "; below 2 : 1: standard " << standard_below_2 << ", high " << high_below_2 << "\n";
    EXPECT_LE(high_below_3, standard_below_3);
    EXPECT_LE(high_below_2, standard_below_2);
}

// Where a screen writes yellow and white paragraphs on black, its yellow is plainly yellow.
TEST(HighContrast, YellowParagraphsStayApartFromWhiteOnes) {
    const PairSink& s = tour_pairs();
    int screens_with_both = 0;
    for (const auto& [screen, pairs] : s.pairs_by_screen) {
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
    const PairSink& s = tour_pairs();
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
                                                "test_run"};
    EXPECT_EQ(every_screen, s.screens);
    // The test's ten questions with their verdicts, and its result, are console writes in text mode.
    EXPECT_GE(s.writes_measured, 10 * 6);
    EXPECT_TRUE(s.pairs.contains({LIGHTGRAY, RED})) << "the result's Esc line";
    EXPECT_TRUE(s.pairs.contains({RED, LIGHTBLUE})) << "the end screen";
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
    const PairSink& s = tour_pairs();
    double lowest_touching = 255, lowest_text = 255;
    for (const auto& [screen, touching] : s.touching_by_screen) {
        const Palette paper = booklet_colours(BookletLook::paper, screen);
        EXPECT_EQ(printer_grey(paper[BLACK]), 255) << screen << ": the screen's black prints as paper";
        for (const auto& [p, count] : touching) {
            if (count < figure_touches) continue;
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

// Hue in degrees, and how far from grey, of a colour.
struct Hue {
    double degrees;
    double chroma;
};
Hue hue_of(Rgb c) {
    const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), chroma = hi - lo;
    if (chroma == 0) return {0, 0};
    double h = hi == r   ? std::fmod((g - b) / chroma, 6.0)
               : hi == g ? (b - r) / chroma + 2
                         : (r - g) / chroma + 4;
    if (h < 0) h += 6;
    return {60 * h, chroma};
}

// The figures keep their meaning: each colour keeps its hue (the red column red, the water blue or cyan),
// the greys stay grey, and each light colour stays at least as light as its dark one, in every palette.
TEST(HighContrast, EachColourKeepsItsHue) {
    std::vector<const Palette*> palettes = {&high_contrast_palette};
    for (const ScreenPalette& s : high_contrast_screens) palettes.push_back(&s.colours);
    for (const Palette* shown : palettes)
        for (int i = 0; i < 16; ++i) {
            const Hue before = hue_of(palette[i]), after = hue_of((*shown)[i]);
            if (before.chroma == 0) {
                EXPECT_LT(after.chroma, 0.05) << "colour " << i << " stays grey";
                continue;
            }
            const double turn = std::abs(before.degrees - after.degrees);
            EXPECT_LT(std::min(turn, 360 - turn), 30) << "colour " << i;
            EXPECT_GT(after.chroma, 0.15) << "colour " << i << " keeps a visible hue";
        }
    for (const Palette* shown : palettes)
        for (int dark = BLUE; dark <= LIGHTGRAY; ++dark)
            EXPECT_GE(luminance((*shown)[dark + 8]), luminance((*shown)[dark]))
                << "colour " << dark + 8 << " against " << dark;
}

}  // namespace
}  // namespace zyr
