// The lesson pages' texts as drawn, measured with the stroked fonts: inside the lesson frame, and the lines
// that leave gaps for symbols are the ones the layout test checks.
#include <gtest/gtest.h>

#include <cstdlib>

#include "lessons_support.h"
#include "lessons_symbol_gaps.h"
#include "platform/text_metrics.h"

namespace zyr::lessons_test {
namespace {

struct DrawnText {
    Point at;
    TextStyle style;
    std::string text;
};

// Reads back "text <x> <y> <font> <direction> <size> <colour> \"...\"" with its \" \\ \xNN escapes.
DrawnText parse_text_event(const std::string& event) {
    DrawnText d;
    int font = 0, direction = 0, colour = 0, used = 0;
    std::sscanf(event.c_str(), "text %d %d %d %d %d %d %n", &d.at.x, &d.at.y, &font, &direction,
                &d.style.size, &colour, &used);
    d.style.font = static_cast<Font>(font);
    d.style.direction = static_cast<TextDirection>(direction);
    const std::string quoted = event.substr(used + 1, event.size() - used - 2);
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        if (quoted[i] != '\\') {
            d.text += quoted[i];
        } else if (quoted[i + 1] == 'x') {
            d.text += static_cast<char>(std::strtol(quoted.substr(i + 2, 2).c_str(), nullptr, 16));
            i += 3;
        } else {
            d.text += quoted[++i];
        }
    }
    return d;
}

const char* const lesson_pages[] = {"heat_page", "mass_page", "specific_heat_page",
                                    "specific_heat_table_page"};

const ReplayResult& all_four_pages() {
    static const ReplayResult result = replay("F1 Enter Esc F3 Enter Esc F4 PgUp Esc Esc");
    return result;
}

TEST(LessonTextLayout, EveryLineStaysInsideTheLessonFrame) {
    TextMetrics metrics{ZYR_TEST_DRIVER_DIRECTORY};
    for (const char* page : lesson_pages) {
        int texts = 0;
        for (const std::string& event : story_of(all_four_pages(), page)) {
            if (!event.starts_with("text ")) continue;
            ++texts;
            const DrawnText d = parse_text_event(event);
            ASSERT_EQ(d.style, metrics.face(d.style).style)
                << "font file missing from " << ZYR_TEST_DRIVER_DIRECTORY;
            // The inner frame rectangle runs along x 8 and 627.
            EXPECT_GT(metrics.ink_left(d.style, d.at, d.text), 8) << page << ": " << event;
            EXPECT_LT(metrics.ink_right(d.style, d.at, d.text), 627) << page << ": " << event;
        }
        EXPECT_GT(texts, 0) << page << " drew no text";
    }
}

TEST(LessonTextLayout, PagesDrawTheLinesWhoseGapsTheLayoutTestChecks) {
    for (const SymbolGap& g : symbol_gaps) {
        const std::vector<std::string> story = story_of(all_four_pages(), g.screen);
        const std::string line =
            text(g.at.x, g.at.y, static_cast<int>(g.style.font), g.style.size, g.colour, g.line);
        EXPECT_NE(story.end(), std::find(story.begin(), story.end(), line)) << g.what << ": " << line;
    }
}

}  // namespace
}  // namespace zyr::lessons_test
