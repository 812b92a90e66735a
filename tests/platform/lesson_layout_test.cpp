// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson texts set into other texts' blanks, checked against the stroked fonts' layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/text_ink.h"
#include "support/text_metrics.h"

namespace zyr::lessons_test {
namespace {

constexpr TextStyle triplex_1{TRIPLEX_FONT, HORIZ_DIR, 1};

using testing::font_metrics;
using testing::Ink;
using testing::ink_of;

// A text drawn into another text's blank in the same row must not touch the ink on either side.
TEST(LessonLayout, MassLine4FillsTheGapOfLine3) {
    const std::string_view line_3 = "   Masa ciala                                      nie za- ";
    const std::string_view line_4 = "w przeciwienstwie do ciezaru ciala,";
    const BlankRun blank = font_metrics().blank_after(triplex_1, {30, 115}, line_3, "ciala");
    const Ink ink = ink_of(font_metrics().spans(triplex_1, {160, 115}, line_4));
    EXPECT_TRUE(blank.holds(ink.left, ink.right))
        << "line 4 ink " << ink.left << ".." << ink.right << ", blank of line 3 " << blank.first << ".."
        << blank.last;
}

}  // namespace
}  // namespace zyr::lessons_test
