// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// What a shot shows of a thermometer figure standing dx pixels right of the first one.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/framebuffer.h"

namespace zyr::lessons_test {

// The highest row of the red that climbs unbroken in column x from the bulb, whose disc reaches up to row
// 426: 426 when no column stands above the bulb.
inline int red_column_top(const Framebuffer& shot, int x) {
    int y = 426;
    while (y > 0 && shot.at({x, y - 1}) == RED) --y;
    return y;
}

// The strip between its edges (x 503-517 past dx) and from the body's top to the bulb's stem (rows 31-349)
// holds no black: the flood fill reached every corner.
inline void expect_strip_filled(const Framebuffer& shot, int dx, const std::string& what) {
    for (int y = 31; y <= 349; ++y) {
        for (int x = 503 + dx; x <= 517 + dx; ++x) {
            ASSERT_NE(BLACK, shot.at({x, y})) << what << ": strip pixel (" << x << ", " << y << ")";
        }
    }
}

// The bulb: every pixel within 5 of its centre (510 + dx, 432) red, and nothing red just outside it.
inline void expect_solid_bulb(const Framebuffer& shot, int dx, const std::string& what) {
    for (int y = 427; y <= 437; ++y) {
        for (int x = 505 + dx; x <= 515 + dx; ++x) {
            const int ddx = x - 510 - dx, ddy = y - 432;
            if (ddx * ddx + ddy * ddy <= 25) {
                ASSERT_EQ(RED, shot.at({x, y})) << what << ": bulb pixel (" << x << ", " << y << ")";
            }
        }
    }
    EXPECT_NE(RED, shot.at({510 + dx, 440})) << what << ": below the bulb";
    EXPECT_NE(RED, shot.at({518 + dx, 432})) << what << ": right of the bulb";
}

// Bounds of the pixels of one colour inside a box.
struct InkBox {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    bool empty() const { return right < 0; }
};

inline InkBox ink_of(const Framebuffer& shot, int colour, int x1, int y1, int x2, int y2) {
    InkBox box;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            if (shot.at({x, y}) != colour) continue;
            box = {std::min(box.left, x), std::max(box.right, x), std::min(box.top, y),
                   std::max(box.bottom, y)};
        }
    }
    return box;
}

}  // namespace zyr::lessons_test
