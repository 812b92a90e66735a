// Lesson texts set into other texts' blanks, checked against the stroked fonts' layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/text_metrics.h"

namespace zyr::lessons_test {
namespace {

constexpr TextStyle triplex_1{TRIPLEX_FONT, HORIZ_DIR, 1};

struct Box {
    int left, right, top, bottom;
};

TextMetrics& metrics() {
    static TextMetrics m{ZYR_TEST_DRIVER_DIRECTORY};
    return m;
}

Box ink_box(const std::vector<CharSpan>& spans) {
    Box box{1 << 30, -(1 << 30), 1 << 30, -(1 << 30)};
    for (const CharSpan& c : spans) {
        if (!c.inked()) continue;
        box = {std::min(box.left, c.ink_left), std::max(box.right, c.ink_right), std::min(box.top, c.ink_top),
               std::max(box.bottom, c.ink_bottom)};
    }
    return box;
}

// A text drawn into another text's blank in the same row must not touch the ink on either side.
TEST(LessonLayout, MassLine4FillsTheGapOfLine3) {
    const std::string_view line_3 = "   Masa ciala                                      nie za- ";
    const std::string_view line_4 = "w przeciwienstwie do ciezaru ciala,";
    const BlankRun blank = metrics().blank_after(triplex_1, {30, 115}, line_3, "ciala");
    const Box ink = ink_box(metrics().spans(triplex_1, {160, 115}, line_4));
    EXPECT_TRUE(blank.holds(ink.left, ink.right))
        << "line 4 ink " << ink.left << ".." << ink.right << ", blank of line 3 " << blank.first << ".."
        << blank.last;
}

}  // namespace
}  // namespace zyr::lessons_test
