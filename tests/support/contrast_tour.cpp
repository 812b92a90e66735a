// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/contrast_tour.h"

#include <algorithm>
#include <cmath>

#include "host/contrast.h"
#include "host/headless/tour.h"
#include "platform/platform.h"
#include "shell/screens.h"
#include "support/replay_log.h"
#include "support/text_ink.h"
#include "support/text_metrics.h"

namespace zyr::testing {

namespace {

// Turns an sRGB byte into linear light by the WCAG formula: 0 gives 0 and 255 gives 1. Values up
// to 10 take the straight part near black (10 / 255 = 0.0392), brighter ones the power curve, so
// 0x40 gives about 0.051.
double channel(std::uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Models light falling on the display by mixing in a fifth of white: black rises to 0.2 while
// white stays at 1. The order of two colours is kept, only their distance shrinks.
double washed(double luminance) {
    return luminance + 0.2 * (1 - luminance);
}

}  // namespace

// The weights add up to 1, so the result runs from 0 for black to 1 for white, with green counting
// most.
double luminance(Rgb c) {
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
// The lighter colour always goes on top, so the order of the arguments doesn't matter and equal
// colours give 1. The flare in the divisor keeps a ratio against black finite.
double contrast_ratio(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + wcag_flare) / (std::min(la, lb) + wcag_flare);
}
double washed_ratio(Rgb a, Rgb b) {
    const double la = washed(luminance(a)), lb = washed(luminance(b));
    return (std::max(la, lb) + wcag_flare) / (std::min(la, lb) + wcag_flare);
}

// Degrees from 0 up to 360, then chroma, then saturation as chroma over the strongest channel.
// Scaling all three channels alike changes chroma but neither hue nor saturation, which is why the
// colour checks below compare saturation.
Hue hue_of(Rgb c) {
    const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), chroma = hi - lo;
    // A grey has no hue; leaving here also keeps the divisions below from dividing by zero, black
    // included.
    if (chroma == 0) return {0, 0, 0};
    double h = hi == r   ? std::fmod((g - b) / chroma, 6.0)
               : hi == g ? (b - r) / chroma + 2
                         : (r - g) / chroma + 4;
    // Reds leaning to blue come out negative: magenta gives (0 - 1) / 1 = -1, which becomes 5 and
    // so 300 degrees.
    if (h < 0) h += 6;
    return {60 * h, chroma, chroma / hi};
}

namespace {

// A colour's strongest channel below this shows as black, whatever its hue.
constexpr std::uint8_t least_strongest_channel = 0x40;
// A colour this far lighter or darker than its standard one reads as another colour, as a figure against
// its ground does.
constexpr double farthest_from_standard = 3;

bool near_standard(Rgb standard, Rgb shown) {
    return contrast_ratio(standard, shown) <= farthest_from_standard;
}

// The colours with a strongest channel of value: scaled down from those, a colour keeps its hue and purity.
template <class Visit>
void each_with_strongest(std::uint8_t value, Visit visit) {
    // Each pass fixes one channel at value and runs the other two from 0 to value. Colours with
    // two channels at value are visited more than once, which does no harm to a search for a
    // minimum or maximum.
    for (int face = 0; face < 3; ++face)
        for (int u = 0; u <= value; ++u)
            for (int v = 0; v <= value; ++v) {
                // The loops count in int because a byte counter would wrap at 255 and never end
                // the scan for that value.
                const auto x = static_cast<std::uint8_t>(u), y = static_cast<std::uint8_t>(v);
                visit(face == 0 ? Rgb{value, x, y} : face == 1 ? Rgb{x, value, y} : Rgb{x, y, value});
            }
}

}  // namespace

// Only a yellow with red and green both full gets the lower limit; the test on blue keeps white
// out of it.
double least_saturation(Rgb standard) {
    return standard.r == 0xFF && standard.g == 0xFF && standard.b != 0xFF ? 0.25 : 0.5;
}

// A shown colour passes when its lightness, hue, saturation and strongest channel all stay near
// the standard's. The hue limits here are repeated in luminances_keeping_colour, so a change to
// one needs the same change in the other.
bool keeps_colour(Rgb standard, Rgb shown) {
    const Hue before = hue_of(standard), after = hue_of(shown);
    if (!near_standard(standard, shown)) return false;
    // A standard grey has no hue to compare, so the shown colour must itself be nearly grey: its
    // channels may differ by 12 steps (0.047) but not by 13 (0.051).
    if (before.chroma == 0) return after.chroma < 0.05;
    const double turn = std::abs(before.degrees - after.degrees);
    // Hue is a circle, so the shorter way round counts: 350 and 10 degrees differ by 340 one way
    // but by 20 the other.
    return std::min(turn, 360 - turn) < 30 && after.saturation >= least_saturation(standard) &&
           std::max({shown.r, shown.g, shown.b}) >= least_strongest_channel;
}

// Gives the darkest and lightest luminance a colour may have and still pass keeps_colour. These
// are outer bounds: a luminance between them can still belong to a colour of another hue.
std::pair<double, double> luminances_keeping_colour(Rgb standard) {
    const double own = luminance(standard);
    // Solves the contrast formula for the luminance exactly farthest_from_standard away on either
    // side, then clamps it to the 0 to 1 that a display can show.
    double darkest = std::max(0.0, (own + wcag_flare) / farthest_from_standard - wcag_flare);
    double lightest = std::min(1.0, (own + wcag_flare) * farthest_from_standard - wcag_flare);
    if (hue_of(standard).chroma == 0) return {darkest, lightest};
    // Of the hue and purity kept, the lightest have a strongest channel of 255 and the darkest of the least.
    double hue_darkest = 1, hue_lightest = 0;
    // Widens a bound only by colours that keep the hue and saturation. Nearness to the standard
    // isn't tested here because the last line applies it.
    const auto note = [&](Rgb c, double& bound, bool lighter) {
        const Hue h = hue_of(c), before = hue_of(standard);
        const double turn = std::abs(before.degrees - h.degrees);
        if (h.chroma == 0 || std::min(turn, 360 - turn) >= 30 || h.saturation < least_saturation(standard))
            return;
        bound = lighter ? std::max(bound, luminance(c)) : std::min(bound, luminance(c));
    };
    // The full scan visits 3 * 256 * 256 = 196608 colours, the dark one 3 * 65 * 65 = 12675, so
    // each call for a colour with a hue is costly.
    each_with_strongest(255, [&](Rgb c) { note(c, hue_lightest, true); });
    each_with_strongest(least_strongest_channel, [&](Rgb c) { note(c, hue_darkest, false); });
    // Both limits must hold, so the ranges are intersected: the higher of the lower ends and the
    // lower of the upper ends.
    return {std::max(darkest, hue_darkest), std::min(lightest, hue_lightest)};
}

namespace {

// Pixels inside a box drawn over, by colour; the box is the text's ink with one pixel around it.
struct Box {
    // Both ends are inclusive, so a box with right below left holds no pixel.
    int left, top, right, bottom;
};

// Measures the text lying flat at the origin, whatever its direction, then moves or turns the
// result to where it is drawn.
Box ink_box(const DrawnText& d) {
    const TextStyle flat{d.style.font, HORIZ_DIR, d.style.size};
    const Ink ink = ink_of(font_metrics().spans(flat, {0, 0}, d.text));
    // A text without ink, such as blanks, gets a box over which the loops in text() run zero
    // times.
    if (ink.left > ink.right) return {0, 0, -1, -1};
    if (d.style.direction == VERT_DIR) {
        // Drawn turned: the text's x runs up the screen from the bottom of its width.
        const int width = text_width_px(font_metrics().face(flat), d.text);
        // The flat right end becomes the top. With a width of 40, ink from 2 to 37 and at.y 100,
        // the rows run from 101 to 138, margin included.
        return {d.at.x + ink.top - 1, d.at.y + width - 1 - ink.right - 1, d.at.x + ink.bottom + 1,
                d.at.y + width - 1 - ink.left + 1};
    }
    return {d.at.x + ink.left - 1, d.at.y + ink.top - 1, d.at.x + ink.right + 1, d.at.y + ink.bottom + 1};
}

// Walks the tour and notes every pair a text is drawn in.
class PairSink final : public ReplaySink {
  public:
    // The parser expects a time in front, which isn't needed here, so a zero is put there. Texts
    // are measured during the event itself, against the pixels the display holds at that moment.
    void event(std::int64_t, std::string_view line) override {
        const LogEvent e = parse_log_line("0 " + std::string(line));
        if (e.kind == "mode") text_mode_ = e.fields.at(0) == "text";
        if (e.kind == "text") text(texts({e}).front());
        if (e.kind == "write") write(writes({e}).front());
    }
    // As the shots' palette follows it: the end screen too.
    void screen(std::string_view name) override { seen.screens.insert(screen_ = name); }
    // Counts the places where two colours meet, added up over all shots of a screen. The map entry
    // is made even when no colours meet, and goals_of relies on finding it.
    void shot(const std::string&, const Framebuffer& picture) override {
        std::map<Pair, long>& touching = seen.touching_by_screen[screen_];
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const int here = picture.at({x, y}) & 15;
                // Looking only right and down counts each pair of neighbouring pixels once.
                for (const Point next : {Point{x + 1, y}, Point{x, y + 1}}) {
                    if (!picture.contains(next)) continue;
                    const int there = picture.at(next) & 15;
                    // The lower colour number goes first, so blue beside red and red beside blue
                    // share one count.
                    if (there != here) ++touching[{std::min(here, there), std::max(here, there)}];
                }
            }
    }

    TourPairs seen;

  private:
    // Records a sighting for the whole tour and for the current screen. The description kept in
    // first is that of the largest share, the earliest one among equals.
    void note(Pair p, double share, const std::string& what) {
        for (Sighting* s : {&seen.pairs[p], &seen.pairs_by_screen[screen_][p]}) {
            if (s->count++ == 0 || share > s->largest_share) s->first = what;
            s->largest_share = std::max(s->largest_share, share);
        }
    }
    void text(const DrawnText& d) {
        const Box box = ink_box(d);
        const Framebuffer& pixels = platform().display.pixels;
        std::map<int, int> under;
        for (int y = box.top; y <= box.bottom; ++y)
            for (int x = box.left; x <= box.right; ++x)
                if (pixels.contains({x, y})) ++under[pixels.at({x, y})];
        // A copy of the same colour (the text drawn again, a line of its colour) is ink, not ground.
        under.erase(d.colour);
        // Nothing but the text's own colour, or no pixel at all, leaves no ground to judge
        // against.
        if (under.empty()) return;
        ++seen.texts_measured;
        int total = 0;
        for (const auto& [colour, count] : under) total += count;
        // Shares are of the ground pixels alone: 90 blue and 30 red ones give 0.75 and 0.25.
        for (const auto& [colour, count] : under)
            note({d.colour, colour}, double(count) / total,
                 "\"" + d.text + "\" at " + std::to_string(d.at.x) + "," + std::to_string(d.at.y));
    }
    void write(const Written& w) {
        // Blanks show no character, so writes that only clear a line don't count.
        if (w.text.find_first_not_of(' ') == std::string::npos) return;
        ++seen.writes_measured;
        // Over the graphics a cell shows its character on black.
        note({w.foreground, text_mode_ ? w.background : BLACK}, 1, "write \"" + w.text + "\"");
    }

    // Texts drawn before the first screen event are filed under this name, which high_palette_of
    // tests for.
    std::string screen_ = "title";
    bool text_mode_ = true;
};

}  // namespace

const TourPairs& tour_pairs() {
    // The tour runs once, on the first call; later calls return the same result.
    static const TourPairs seen = [] {
        PairSink s;
        run_tour(program_main, s);
        return s.seen;
    }();
    return seen;
}

// The title comes before the first screen, where a host knows no screen's name.
const Palette& high_palette_of(const std::string& screen) {
    return palette_for(Contrast::high, screen == "title" ? "" : screen);
}

// Pairs excused from the figure contrast, on the named screens only. The lower colour number must
// stand first, as in the counts from shot(), or the entry never matches. A pair that also carries
// a text keeps its text goal.
const std::vector<Decoration> decorations = {
    {{BLUE, RED},
     {"title"},
     "the title's red hatch on its blue field, both grounds of yellow and white texts"},
    {{BLUE, RED}, {"test_run"}, "the test's red result bar beside its blue window: the texts on each count"},
    {{BLUE, MAGENTA}, {"main_menu"}, "the main menu's hatch lines on the blue field around its panel"},
    {{BLUE, BROWN}, {"temperature_menu", "calorimetry_menu"}, "the submenus' hatch lines on the blue field"},
    {{BLACK, MAGENTA}, {"main_menu"}, "the main menu's hatch: the texts over it count"},
    {{BLACK, BROWN},
     {"temperature_menu", "calorimetry_menu"},
     "the submenus' hatch: the texts over it count"},
    {{BLACK, RED}, {"title"}, "the title's hatch: the texts over it count"},
    {{BLACK, DARKGRAY}, {"melting_page"}, "the edge of the particles' panel: the particles on it count"},
    {{BLUE, LIGHTBLUE}, {"end_of_program"}, "the end screen's light blue hatch beside the blue field"},
    {{BLACK, LIGHTBLUE}, {"end_of_program"}, "the end screen's hatch: the texts over it count"},
    {{BLACK, BLUE},
     {"mechanical_equivalent_page"},
     "the edge of the blue panel that carries J = W/Q: the texts on it count, and red J = W/Q stands on it"},
    {{LIGHTBLUE, LIGHTGREEN}, {"heat_equation_page"}, "a button's highlight line on its face"},
    {{LIGHTBLUE, LIGHTMAGENTA},
     {"temperature_page", "melting_page", "vaporisation_page", "mechanical_equivalent_page",
      "heat_exchange_page", "heat_equation_page", "calorimeter_page", "calorimeter_exercise"},
     "a button's face on its shadow: the face stands out against black"},
    {{LIGHTBLUE, LIGHTMAGENTA},
     {"kelvin_page", "fahrenheit_page"},
     "the light blue tube in its light magenta case, and the buttons' faces on their shadows: each stands "
     "out against black"},
};

bool decoration(const std::string& screen, Pair p) {
    return std::ranges::any_of(decorations, [&](const Decoration& d) {
        return d.pair == p && std::ranges::find(d.screens, screen) != std::end(d.screens);
    });
}

// These pairs need the same ratio of 3 as other figures, but goals_of files them under their own
// kind and names them by this description. The lower colour number stands first here too.
const std::vector<Reading> readings = {
    {{GREEN, LIGHTBLUE}, {"kelvin_page", "fahrenheit_page"}, "the green capillary in the light blue tube"},
    {{RED, LIGHTBLUE},
     {"kelvin_page", "fahrenheit_page"},
     "the red column in the light blue tube and vessel"},
    {{BLUE, DARKGRAY},
     {"temperature_page", "celsius_page", "kelvin_page", "fahrenheit_page"},
     "the thermometer's blue glass on its dark grey tube"},
    {{GREEN, DARKGRAY},
     {"temperature_page", "celsius_page", "kelvin_page", "fahrenheit_page"},
     "the green capillary in the dark grey tube"},
    {{BLUE, DARKGRAY}, {"melting_page"}, "the blue particles on their panel"},
    {{RED, DARKGRAY}, {"melting_page"}, "the red particles on their panel"},
};

// Lists what a screen's palette has to meet, ordered by kind. The screen must have had at least
// one measured text and one shot in the tour, otherwise at() throws.
std::vector<Goal> goals_of(const TourPairs& tour, const std::string& screen) {
    std::vector<Goal> goals;
    const auto rule = [&](Need n) { goals.push_back({Goal::Kind::rule, std::move(n)}); };
    rule(within(BLACK, 0, 0, "black"));
    rule(within(WHITE, luminance({0xF8, 0xF8, 0xF8}), 1, "white"));
    for (int i = 0; i < 16; ++i) {
        const auto [darkest, lightest] = luminances_keeping_colour(palette[i]);
        rule(within(i, darkest, lightest, "keeping its colour"));
    }
    const std::map<Pair, Sighting>& texts = tour.pairs_by_screen.at(screen);
    // Where both are read on black, yellow may be lightened only from FFFF00 to FFFF66, about
    // 0.928 to 0.937, so that it still differs from white.
    if (texts.contains({YELLOW, BLACK}) && texts.contains({WHITE, BLACK}))
        rule(within(YELLOW, luminance({255, 255, 0}), luminance({255, 255, 102}),
                    "yellow paragraphs beside white ones"));
    // A text on a solid ground before one over a hatch, and of those a light ink (the paragraphs' white and
    // yellow) before a darker one (the titles').
    std::vector<std::pair<Pair, Sighting>> by_share(texts.begin(), texts.end());
    // Descending order: pairs with a share above one half come first, and within each group the
    // ink that is lighter in the standard palette.
    std::ranges::stable_sort(by_share, std::greater{}, [](const auto& t) {
        return std::pair{t.second.largest_share > 0.5, luminance(palette[t.first.ink])};
    });
    for (const auto& [p, seen] : by_share) {
        goals.push_back({Goal::Kind::text, apart(p.ink, p.ground, 4.5, wcag_flare, seen.first)});
        // The washed goal is set only where the standard palette already reaches 3 under that
        // light.
        if (washed_ratio(palette[p.ink], palette[p.ground]) >= 3)
            goals.push_back({Goal::Kind::washed, apart(p.ink, p.ground, 3, washed_flare, seen.first)});
    }
    for (const auto& [p, count] : tour.touching_by_screen.at(screen)) {
        // Few meetings are ignored. Text pairs are looked up both ways round because they are
        // stored as ink and ground, not by colour number, and they already have the stricter 4.5.
        if (count < figure_touches || texts.contains(p) || texts.contains({p.ground, p.ink})) continue;
        if (decoration(screen, p)) continue;
        const auto reading = std::ranges::find_if(readings, [&](const Reading& r) {
            return r.pair == p && std::ranges::find(r.screens, screen) != std::end(r.screens);
        });
        goals.push_back(
            {reading == readings.end() ? Goal::Kind::figure : Goal::Kind::reading,
             apart(p.ink, p.ground, 3, wcag_flare,
                   reading == readings.end() ? std::to_string(count) + " pixel edges" : reading->what)});
    }
    // Colours 1 to 7 each have their light partner 8 higher. Black is left out, since its rule
    // fixes it at 0 and nothing can be darker.
    for (int dark = BLUE; dark <= LIGHTGRAY; ++dark)
        goals.push_back({Goal::Kind::light_over_dark, at_least_as_light(dark + 8, dark, "light and dark")});
    // The sort must be stable to keep the order by share within the text goals.
    std::ranges::stable_sort(goals, {}, &Goal::kind);
    return goals;
}

// The flare only selects the formula: any value other than wcag_flare means washed luminances, and
// the ratio itself is then taken with wcag_flare as in washed_ratio. The exact comparison works
// because goals_of passes the constants on unchanged.
double ratio_of(const Palette& colours, const Need& n) {
    const double a = luminance(colours[n.a]), b = luminance(colours[n.b]);
    const double la = n.flare == wcag_flare ? a : washed(a), lb = n.flare == wcag_flare ? b : washed(b);
    return (std::max(la, lb) + wcag_flare) / (std::min(la, lb) + wcag_flare);
}

bool met(const Palette& colours, const Need& n) {
    switch (n.kind) {
        case Need::Kind::within:
            // The small tolerance absorbs rounding at the ends, which matters for ranges such as
            // black's 0 to 0 and white's upper end of 1.
            return luminance(colours[n.a]) >= n.low - 1e-9 && luminance(colours[n.a]) <= n.high + 1e-9;
        case Need::Kind::at_least_as_light:
            return luminance(colours[n.a]) >= luminance(colours[n.b]);
        case Need::Kind::apart:
            return ratio_of(colours, n) >= n.ratio;
    }
    return false;
}

}  // namespace zyr::testing
