// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The inclusive rectangle the clip, the viewport and the text window share: both corners belong to it.
#include <gtest/gtest.h>

#include "platform/types.h"

namespace zyr {
namespace {

// Checks the arithmetic of a rectangle whose right and bottom coordinates are part of it: sizes,
// containment of points and rectangles, emptiness and intersection. An intersection may come out
// with its corners crossed, so its emptiness has to be asked for before it is used as an area.
TEST(Rect, BothCornersAreInsideAndTheSizesCountThem) {
    constexpr Rect r{2, 3, 5, 4};
    // 5 - 2 + 1 = 4 columns; leaving out the 1 would lose the right edge.
    EXPECT_EQ(r.width(), 4);
    EXPECT_EQ(r.height(), 2);
    struct Case {
        Point p;
        bool inside;
    };
    // The four corners, then one point just beyond each side.
    const Case cases[] = {
        {{2, 3}, true},  {{5, 4}, true},  {{5, 3}, true},  {{2, 4}, true},
        {{1, 3}, false}, {{6, 4}, false}, {{3, 2}, false}, {{3, 5}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(r.contains(c.p), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_FALSE(r.is_empty());
    EXPECT_TRUE((Rect{5, 3, 4, 4}).is_empty()) << "x2 left of x1";
    EXPECT_TRUE((Rect{2, 4, 5, 3}).is_empty()) << "y2 above y1";
    EXPECT_EQ((Rect{7, 7, 7, 7}).width(), 1) << "one pixel";
}

TEST(Rect, ContainsAWholeRectAndIntersects) {
    constexpr Rect screen{0, 0, 639, 479};
    struct Case {
        Rect other;
        bool contained;
        Rect common;
    };
    // The common part takes the larger x1, y1 and the smaller x2, y2, so 700..800 against 0..639
    // gives 700..639, which is empty.
    const Case cases[] = {
        {{0, 0, 639, 479}, true, {0, 0, 639, 479}},  {{100, 50, 199, 99}, true, {100, 50, 199, 99}},
        {{0, 0, 640, 480}, false, {0, 0, 639, 479}}, {{-5, 10, 20, 20}, false, {0, 10, 20, 20}},
        {{50, 10, 40, 20}, false, {50, 10, 40, 20}}, {{700, 0, 800, 10}, false, {700, 0, 639, 10}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screen.contains(c.other), c.contained) << c.other.x1 << "," << c.other.y1;
        EXPECT_EQ(screen.intersected(c.other), c.common) << c.other.x1 << "," << c.other.y1;
    }
    EXPECT_TRUE(screen.intersected(Rect{700, 0, 800, 10}).is_empty()) << "rectangles that do not meet";
}

}  // namespace
}  // namespace zyr
