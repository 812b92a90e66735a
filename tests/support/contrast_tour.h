// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the high-contrast palettes are measured on: every text a whole tour draws with the colours under it,
// every two colours that touch in its pictures, by screen; and what each screen's palette must meet, put as
// needs on its colours' luminances for the solver.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/headless/replay.h"
#include "platform/types.h"
#include "support/palette_solver.h"

namespace zyr::testing {

// WCAG 2 relative luminance and contrast ratio, written out from the recommendation's formulas.
double luminance(Rgb c);
double contrast_ratio(Rgb a, Rgb b);
// The ratio on a projector in a lit room: the room's light adds to every pixel's, lifting each a fifth of the
// way towards white in light (in the encoded values black would only rise to 1 : 30 of white).
double washed_ratio(Rgb a, Rgb b);

// Hue in degrees, how far from grey (max - min of the channels) and how pure (that over max) a colour is.
struct Hue {
    double degrees;
    double chroma;
    double saturation;
};
Hue hue_of(Rgb c);
// A colour shown in place of a standard one still is that colour: within 3 : 1 of its lightness; a grey
// stays grey; a colour keeps its hue to within 30 degrees, enough of its purity (no red turns pink, no
// yellow cream) and a strongest channel of 0x40 (none turns black).
bool keeps_colour(Rgb standard, Rgb shown);
// The least purity a colour keeps: half, and a quarter for yellow, the lightest hue.
double least_saturation(Rgb standard);
// The darkest and the lightest luminance of a colour keeping a standard one.
std::pair<double, double> luminances_keeping_colour(Rgb standard);

// A text colour and a colour around it, or two colours that touch (the lower index first).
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

// Every text of the tour measured against the colours under its box when it is drawn, every console write
// against its cell, and the pixel edges between colours in every shot, by screen ("title" before the first).
struct TourPairs {
    std::map<Pair, Sighting> pairs;
    std::map<std::string, std::map<Pair, Sighting>> pairs_by_screen;
    std::map<std::string, std::map<Pair, long>> touching_by_screen;
    std::set<std::string> screens;
    int texts_measured = 0;
    int writes_measured = 0;
};
const TourPairs& tour_pairs();

// The palette a host shows for a screen of the tour.
const Palette& high_palette_of(const std::string& screen);

// Two colours that touch along this many pixel edges over a screen's pictures draw a figure against its
// ground; fewer is where a line happens to cross another.
inline constexpr long figure_touches = 300;

// Colours that touch without carrying meaning against each other: what counts is each against the black.
struct Decoration {
    Pair pair;
    std::string_view screens[8];
    const char* why;
};
extern const std::vector<Decoration> decorations;
bool decoration(const std::string& screen, Pair p);

// The goals a screen's palette is held to, each a need: its texts 4.5 : 1 against every colour under them,
// its figures 3 : 1 against what they touch, washed out no text below 3 : 1 where the standard palette keeps
// it above; the rules of every palette: black black, white white, each colour keeping its hue, the yellow
// of a screen with yellow and white paragraphs plainly yellow; and, last, each light colour at least as light
// as its dark one.
struct Goal {
    enum class Kind { rule, text, reading, figure, washed, light_over_dark };
    Kind kind;  // in order of weight: where goals cannot all hold, the earlier ones are kept
    Need need;
};
// The figures a reading is taken from: a thermometer's column in its tube, a particle on its panel.
struct Reading {
    Pair pair;
    std::string_view screens[4];
    const char* what;
};
extern const std::vector<Reading> readings;
std::vector<Goal> goals_of(const TourPairs& tour, const std::string& screen);
// Whether a palette meets a need (a colour's luminance, a ratio).
bool met(const Palette& colours, const Need& need);
double ratio_of(const Palette& colours, const Need& need);

}  // namespace zyr::testing
