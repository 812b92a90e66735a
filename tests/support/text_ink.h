// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The stroked fonts' layout from the lesson's font directory, and the box of pixels a laid-out text inks, for
// the tests that measure where texts and symbols stand.
#pragma once

#include <algorithm>
#include <ostream>
#include <vector>

#include "support/text_metrics.h"

namespace zyr::testing {

// Loaded once per test program: reading the font files is the slow part.
inline TextMetrics& font_metrics() {
    static TextMetrics m{ZYR_TEST_DRIVER_DIRECTORY};
    return m;
}

// Inked columns and rows, inclusive; left > right while nothing is inked.
struct Ink {
    int left = 1 << 30, right = -(1 << 30), top = 1 << 30, bottom = -(1 << 30);
    int centre_x() const { return (left + right) / 2; }
    double centre_y() const { return (top + bottom) / 2.0; }
    bool crosses(const Ink& o) const {
        return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Ink& i) {
    return os << "x " << i.left << ".." << i.right << ", y " << i.top << ".." << i.bottom;
}

inline Ink ink_of(const std::vector<CharSpan>& spans) {
    Ink box;
    for (const CharSpan& c : spans) {
        if (!c.inked()) continue;
        box = {std::min(box.left, c.ink_left), std::max(box.right, c.ink_right), std::min(box.top, c.ink_top),
               std::max(box.bottom, c.ink_bottom)};
    }
    return box;
}

}  // namespace zyr::testing
