// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen's palette must meet, put as the relative luminance of each of its 16 colours (contrast
// depends on nothing else): each colour's luminance between bounds, pairs of colours a ratio apart, a light
// colour at least as light as its dark one. The solver says whether all of them can hold at once, and when
// they cannot, which few of them already cannot: the proof that a pair's goal is out of reach.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zyr::testing {

// WCAG 2's flare: a ratio of luminances is taken of (luminance + 0.05).
inline constexpr double wcag_flare = 0.05;
// A projector in a lit room lifts every luminance a fifth of the way towards white: L' = 0.8 L + 0.2, so
// (L'a + 0.05) / (L'b + 0.05) = (La + 0.3125) / (Lb + 0.3125).
inline constexpr double washed_flare = (0.2 + wcag_flare) / 0.8;

struct Need {
    enum class Kind { within, apart, at_least_as_light };
    Kind kind;
    int a;
    int b = -1;        // apart, at_least_as_light: the other colour (a the light one of the latter)
    double low = 0;    // within: the bounds of a's luminance
    double high = 1;   //
    double ratio = 1;  // apart: (lighter + flare) / (darker + flare) at least this, either one lighter
    double flare = wcag_flare;
    std::string why;
};

Need within(int colour, double low, double high, std::string why);
Need apart(int a, int b, double ratio, double flare, std::string why);
Need at_least_as_light(int light, int dark, std::string why);

using Luminances = std::array<double, 16>;

// A luminance for each colour meeting every need, or none when they cannot all hold. The search is exact:
// it tries each way round of every pair (which one is lighter) that the bounds leave open.
std::optional<Luminances> solve(const std::vector<Need>& needs);

// A solution near the preferred luminances: the colours are fixed one by one in the order given, each as
// near its preference as the needs still allow.
std::optional<Luminances> solve_near(const std::vector<Need>& needs, const Luminances& preferred,
                                     const std::vector<int>& order);

// Of needs that cannot all hold, a smallest set (none of it can be left out) that already cannot: its
// indices into needs.
std::vector<std::size_t> conflict(const std::vector<Need>& needs);

// The largest ratio the pair a, b can reach beside the needs, to within 0.005.
double best_ratio(const std::vector<Need>& needs, int a, int b, double flare);

std::string described(const Need& need);

}  // namespace zyr::testing
