// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Finds each screen's high-contrast palette: the goals the tour sets it (contrast_tour.h) taken in order of
// weight, each kept if it can hold beside those kept before, each one that cannot then raised as far as the
// kept ones let it; the luminances found nearest the standard palette's, and each colour made of its
// standard hue at that luminance. Prints the palettes as src/host/contrast.h writes them, and what each
// screen could not reach with the smallest set of goals that forbids it.
//     contrast_palettes [SCREEN...]
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "support/contrast_tour.h"
#include "support/palette_solver.h"

using namespace zyr;
using namespace zyr::testing;

namespace {

// Each kind of goal gets a little room, so the colours rounded to whole channel values still meet it.
constexpr double room = 1.0005;

// A colour of the standard one's hue with the luminance given: its pure hue darkened, or lightened towards
// white down to the least purity.
Rgb made_of_hue(Rgb standard, Rgb hue_from, double target, double& nearest);

// The standard hue first; where its lightness cannot be reached so, the hue turned up to 29 degrees.
Rgb made(Rgb standard, double target) {
    double nearest = 2;
    Rgb best = made_of_hue(standard, standard, target, nearest);
    if (hue_of(standard).chroma == 0 || nearest < 1e-3) return best;
    const Hue h = hue_of(standard);
    for (int turn = -29; turn <= 29; ++turn) {
        const double degrees = std::fmod(h.degrees + turn + 360, 360.0);
        const double x = 1 - std::abs(std::fmod(degrees / 60, 2.0) - 1);
        const int sector = static_cast<int>(degrees / 60);
        const double rgb[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
        const auto c = [&](int i) {
            return static_cast<std::uint8_t>(std::lround(255 * rgb[sector % 6][i]));
        };
        double here = 2;
        const Rgb tried = made_of_hue(standard, {c(0), c(1), c(2)}, target, here);
        if (here < nearest - 1e-6) nearest = here, best = tried;
    }
    return best;
}

Rgb made_of_hue(Rgb standard, Rgb hue_from, double target, double& nearest_out) {
    const Hue hue = hue_of(standard);
    if (hue.chroma == 0) {
        Rgb best{0, 0, 0};
        for (int v = 0; v < 256; ++v) {
            const auto g = static_cast<std::uint8_t>(v);
            if (std::abs(luminance({g, g, g}) - target) < std::abs(luminance(best) - target))
                best = {g, g, g};
        }
        nearest_out = 0;
        return best;
    }
    const double hi = std::max({hue_from.r, hue_from.g, hue_from.b}) / 255.0;
    const double lo = std::min({hue_from.r, hue_from.g, hue_from.b}) / 255.0;
    Rgb best = standard;
    double& nearest = nearest_out;
    for (int strongest = 0; strongest < 256; ++strongest)
        for (int step = 0; step <= 400; ++step) {
            const double purity = 1 - step / 400.0 * (1 - least_saturation(standard));
            const auto channel = [&](std::uint8_t c) {
                const double pure = (c / 255.0 - lo) / (hi - lo);
                return static_cast<std::uint8_t>(std::lround(strongest * (1 - purity * (1 - pure))));
            };
            const Rgb c{channel(hue_from.r), channel(hue_from.g), channel(hue_from.b)};
            if (!keeps_colour(standard, c)) continue;
            // Nearest in the ratio's terms, and of two as near the purer one.
            const double off = std::abs(std::log((luminance(c) + 0.05) / (target + 0.05)));
            if (off < nearest - 1e-6) nearest = off, best = c;
        }
    // Whole channel values are coarse; a step of each around the nearest comes closer.
    const Rgb around = best;
    for (int dr = -4; dr <= 4; ++dr)
        for (int dg = -4; dg <= 4; ++dg)
            for (int db = -4; db <= 4; ++db) {
                const auto step = [](std::uint8_t v, int d) {
                    return static_cast<std::uint8_t>(std::clamp(v + d, 0, 255));
                };
                const Rgb c{step(around.r, dr), step(around.g, dg), step(around.b, db)};
                if (!keeps_colour(standard, c)) continue;
                const double off = std::abs(std::log((luminance(c) + 0.05) / (target + 0.05)));
                if (off < nearest - 1e-6) nearest = off, best = c;
            }
    return best;
}

Need with_room(Need n) {
    if (n.kind == Need::Kind::apart) n.ratio *= room;
    return n;
}

void find(const TourPairs& tour, const std::string& screen) {
    std::vector<Goal> goals = goals_of(tour, screen);
    std::vector<Need> kept;
    for (const Goal& g : goals) {
        kept.push_back(with_room(g.need));
        if (solve(kept)) continue;
        kept.pop_back();
        std::vector<Need> proof = kept;
        proof.push_back(g.need);
        for (Need& n : proof)
            if (n.kind == Need::Kind::apart && &n != &proof.back() && n.why != "at its best") n.ratio /= room;
        const double best =
            g.need.kind == Need::Kind::apart ? best_ratio(kept, g.need.a, g.need.b, g.need.flare) : 0;
        std::cout << "// " << screen << " misses " << described(g.need) << ", at best " << best
                  << ", forbidden by:\n";
        for (const std::size_t i : conflict(proof)) std::cout << "//     " << described(proof[i]) << "\n";
        if (g.need.kind == Need::Kind::apart)
            kept.push_back(apart(g.need.a, g.need.b, best * 0.9995, g.need.flare, "at its best"));
    }
    Luminances preferred{};
    for (int i = 0; i < 16; ++i) preferred[i] = luminance(palette[i]);
    std::vector<int> order = {0, 15, 14, 7, 11, 10, 13, 12, 9, 8, 6, 5, 4, 3, 2, 1};
    const std::optional<Luminances> found = solve_near(kept, preferred, order);
    if (!found) {
        std::cout << "//   no palette\n";
        return;
    }
    Palette colours{};
    for (int i = 0; i < 16; ++i) colours[i] = made(palette[i], (*found)[i]);
    std::printf("inline constexpr Palette high_contrast_%s = changed(palette, {\n", screen.c_str());
    for (int i = 0; i < 16; ++i)
        if (colours[i].r != palette[i].r || colours[i].g != palette[i].g || colours[i].b != palette[i].b)
            std::printf("    {%d, {0x%02X, 0x%02X, 0x%02X}},\n", i, colours[i].r, colours[i].g, colours[i].b);
    std::printf("});\n");
    for (const Goal& g : goals)
        if (!met(colours, g.need))
            std::cout << "//   made colours miss " << described(g.need) << ": " << ratio_of(colours, g.need)
                      << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    const TourPairs& tour = tour_pairs();
    std::vector<std::string> screens(argv + 1, argv + argc);
    if (screens.empty())
        screens.assign(tour.screens.begin(), tour.screens.end()), screens.insert(screens.begin(), "title");
    for (const std::string& screen : screens) find(tour, screen);
}
