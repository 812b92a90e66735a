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

#include "host/contrast.h"
#include "host/headless/tour.h"
#include "platform/platform.h"
#include "platform/text_metrics.h"
#include "shell/screens.h"
#include "support/replay_log.h"
#include "support/text_ink.h"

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
    void shot(const std::string&, const Framebuffer&) override {}

    std::map<Pair, Sighting> pairs;
    std::set<std::string> screens;
    int texts_measured = 0;
    int writes_measured = 0;

  private:
    void note(Pair p, double share, const std::string& what) {
        Sighting& s = pairs[p];
        if (s.count++ == 0 || share > s.largest_share) s.first = screen_ + ": " + what;
        s.largest_share = std::max(s.largest_share, share);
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
        ReplayOptions options;
        options.script = tour_script();
        run_replay(options, program_main, s);
        return s;
    }();
    return sink;
}

// Pairs that cannot reach 4.5 : 1 in any palette that keeps the others there.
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
};
constexpr Exception exceptions[] = {
    {{LIGHTBLUE, MAGENTA}, Ground::hatch_on_black, 1, "the menu title over the main menu's hatch"},
    {{LIGHTBLUE, BROWN}, Ground::hatch_on_black, 1, "the submenu titles over their hatch"},
    {{RED, LIGHTBLUE}, Ground::hatch_on_black, 1, "the end screen's title over its hatch"},
    {{LIGHTCYAN, RED},
     Ground::hatch_on_black,
     3,
     "the title's large ZYRKONADA: 3 : 1 is enough for large text"},
    {{RED, BLUE}, Ground::panel, 4.1, "J = W/Q on the blue panel: a darker blue would look black"},
};

const Exception* exception_for(Pair p) {
    for (const Exception& e : exceptions)
        if (e.pair == p) return &e;
    return nullptr;
}

double high_ratio(Pair p) {
    return contrast_ratio(high_contrast_palette[p.ink], high_contrast_palette[p.ground]);
}

TEST(HighContrast, EveryTextOfTheTourStandsAtLeast4point5To1) {
    const PairSink& s = tour_pairs();
    double lowest = 21;
    for (const auto& [p, seen] : s.pairs) {
        const std::string context = "colour " + std::to_string(p.ink) + " on " + std::to_string(p.ground) +
                                    ", " + std::to_string(seen.count) + " texts, e.g. " + seen.first;
        lowest = std::min(lowest, high_ratio(p));
        const Exception* e = exception_for(p);
        if (e == nullptr) {
            EXPECT_GE(high_ratio(p), 4.5) << context << " (standard palette "
                                          << contrast_ratio(palette[p.ink], palette[p.ground]) << ")";
            continue;
        }
        EXPECT_GE(high_ratio(p), e->at_least) << context;
        if (e->ground == Ground::hatch_on_black) {
            EXPECT_LE(seen.largest_share, 0.3) << context << ": more than a hatch around it";
            EXPECT_GE(high_ratio({p.ink, BLACK}), 4.5) << context << ": against the black of the hatch";
        }
    }
    for (const Exception& e : exceptions)
        EXPECT_TRUE(s.pairs.contains(e.pair)) << e.why << ": no longer drawn, so no longer an exception";
    std::cout << s.texts_measured << " texts and " << s.writes_measured << " console writes in "
              << s.pairs.size() << " colour pairs; lowest " << lowest << " : 1\n";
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
// the greys stay grey, and each light colour stays at least as light as its dark one.
TEST(HighContrast, EachColourKeepsItsHue) {
    for (int i = 0; i < 16; ++i) {
        const Hue before = hue_of(palette[i]), after = hue_of(high_contrast_palette[i]);
        if (before.chroma == 0) {
            EXPECT_LT(after.chroma, 0.05) << "colour " << i << " stays grey";
            continue;
        }
        const double turn = std::abs(before.degrees - after.degrees);
        EXPECT_LT(std::min(turn, 360 - turn), 30) << "colour " << i;
        EXPECT_GT(after.chroma, 0.15) << "colour " << i << " keeps a visible hue";
    }
    for (int dark = BLUE; dark <= LIGHTGRAY; ++dark)
        EXPECT_GE(luminance(high_contrast_palette[dark + 8]), luminance(high_contrast_palette[dark]))
            << "colour " << dark + 8 << " against " << dark;
}

}  // namespace
}  // namespace zyr
