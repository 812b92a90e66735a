// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The luminance solver behind the high-contrast palettes' proofs, on needs small enough to work by hand.
#include "support/palette_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zyr::testing {
namespace {

double ratio(double a, double b, double flare) {
    return (std::max(a, b) + flare) / (std::min(a, b) + flare);
}

// Two title colours each 4.5 : 1 on black, and a ground no lighter than 0.18 for each: no two colours in
// 0.175 .. 0.18 stand 4.5 : 1 apart. A fourth need has nothing to do with it.
std::vector<Need> band() {
    return {within(0, 0, 0, "black"),
            within(1, 0, 0.18, "ground"),
            within(2, 0, 0.18, "ground"),
            apart(1, 0, 4.5, wcag_flare, "title on black"),
            apart(2, 0, 4.5, wcag_flare, "title on black"),
            apart(1, 2, 4.5, wcag_flare, "one over the other"),
            apart(3, 0, 3, wcag_flare, "a figure elsewhere")};
}

TEST(PaletteSolver, FindsLuminancesMeetingEveryNeedOrNone) {
    struct Case {
        const char* what;
        std::vector<Need> needs;
        bool solvable;
    };
    const Case cases[] = {
        {"the band", band(), false},
        {"the band without its ground bound", {band()[0], band()[2], band()[3], band()[4], band()[5]}, true},
        {"a ring: each at least as light as the other, and 2 : 1 apart",
         {at_least_as_light(1, 2, "ring"), at_least_as_light(2, 1, "ring"),
          apart(1, 2, 2, wcag_flare, "apart")},
         false},
        {"washed out, white at most 4.2 : 1 from black",
         {within(0, 0, 0, "black"), apart(15, 0, 4.3, washed_flare, "white on black")},
         false},
    };
    for (const Case& c : cases) {
        const std::optional<Luminances> found = solve(c.needs);
        EXPECT_EQ(c.solvable, found.has_value()) << c.what;
        if (!found) continue;
        for (const Need& n : c.needs) {
            const double a = (*found)[n.a];
            if (n.kind == Need::Kind::within) {
                EXPECT_TRUE(a >= n.low - 1e-9 && a <= n.high + 1e-9) << c.what;
            }
            if (n.kind == Need::Kind::apart) {
                EXPECT_GE(ratio(a, (*found)[n.b], n.flare), n.ratio - 1e-9) << c.what;
            }
        }
    }
}

TEST(PaletteSolver, NamesTheSmallestSetOfNeedsThatCannotHold) {
    EXPECT_EQ((std::vector<std::size_t>{0, 1, 2, 3, 4, 5}), conflict(band()));
}

TEST(PaletteSolver, FindsAPairsBestRatioBesideTheOtherNeeds) {
    // White against a colour no darker than 0.2: (1 + 0.05) / (0.2 + 0.05).
    const std::vector<Need> needs = {within(15, 1, 1, "white"), within(1, 0.2, 1, "light")};
    EXPECT_NEAR(4.2, best_ratio(needs, 15, 1, wcag_flare), 0.005);
    // solve_near keeps a preferred luminance the needs allow and moves one they forbid to the nearest.
    Luminances preferred{};
    preferred[1] = 0.1;
    preferred[15] = 1;
    const std::optional<Luminances> near = solve_near(needs, preferred, {15, 1});
    ASSERT_TRUE(near);
    EXPECT_NEAR(0.2, (*near)[1], 1e-9);
}

}  // namespace
}  // namespace zyr::testing
