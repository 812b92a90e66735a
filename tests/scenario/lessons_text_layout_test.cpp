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

const char* const lesson_pages[] = {
    "heat_page",        "mass_page",    "specific_heat_page", "specific_heat_table_page",
    "temperature_page", "celsius_page", "kelvin_page",        "fahrenheit_page"};

// Every lesson page once, with shots of the scale pages with vertical captions when they are finished.
const ReplayResult& all_pages() {
    static const ReplayResult result = replay(
        "F1 Enter Esc F3 Enter Esc F4 PgUp Esc F2 Enter Enter Enter Enter Enter PgUp F1 Enter Esc "
        "F2 Enter Enter shot:kelvin_page Esc F3 Enter Enter shot:fahrenheit_page Esc Esc Esc");
    return result;
}

TEST(LessonTextLayout, EveryLineStaysInsideTheLessonFrame) {
    TextMetrics metrics{ZYR_TEST_DRIVER_DIRECTORY};
    for (const char* page : lesson_pages) {
        int texts = 0;
        for (const std::string& event : story_of(all_pages(), page)) {
            if (!event.starts_with("text ")) continue;
            ++texts;
            const DrawnText d = parse_text_event(event);
            if (d.style.direction == VERT_DIR)
                continue;  // the scale pages' shots check their vertical captions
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
        const std::vector<std::string> story = story_of(all_pages(), g.screen);
        const std::string line =
            text(g.at.x, g.at.y, static_cast<int>(g.style.font), g.style.size, g.colour, g.line);
        EXPECT_NE(story.end(), std::find(story.begin(), story.end(), line)) << g.what << ": " << line;
    }
}

// Part of a figure: its leftmost column on a run of rows.
struct Obstacle {
    const char* what;
    int left, top, bottom;
};

Obstacle text_box(TextMetrics& metrics, const char* what, TextStyle style, Point at, std::string_view text) {
    int top = 1 << 30, bottom = -1;
    for (const CharSpan& c : metrics.spans(style, at, text)) {
        if (c.inked()) top = std::min(top, c.ink_top), bottom = std::max(bottom, c.ink_bottom);
    }
    return {what, metrics.ink_left(style, at, text), top, bottom};
}

// The yellow a vertical caption leaves in a finished page's shot left of the body at body_x.
Obstacle vertical_caption(const char* page, int body_x) {
    const Framebuffer& shot = all_pages().shots.at(page);
    Obstacle o{"vertical caption", 1 << 30, 1 << 30, -1};
    for (int y = 9; y < 236; ++y) {  // above the Kelvin page's leader and its label
        for (int x = body_x - 40; x < body_x; ++x) {
            if (shot.at({x, y}) != YELLOW) continue;
            o.left = std::min(o.left, x), o.top = std::min(o.top, y), o.bottom = std::max(o.bottom, y);
        }
    }
    return o;
}

std::vector<Obstacle> figure_of(std::string_view page, TextMetrics& metrics) {
    // The first thermometer's body and stem, from its rounded top to the stem's end.
    std::vector<Obstacle> figure = {{"thermometer body", 498, 26, 430}};
    const Obstacle vessel{"water vessel", 480, 400, 460};
    if (page == "temperature_page") {
        figure.push_back({"housing leader", 525, 150, 150});
        figure.push_back({"scale leader", 525, 250, 250});
        figure.push_back({"capillary leader", 515, 60, 60});
        figure.push_back({"bulb leader", 520, 432, 432});
        figure.push_back(text_box(metrics, "housing caption", small_4, {530, 138}, "obudowa term. "));
        figure.push_back(text_box(metrics, "scale caption", small_4, {530, 238}, "skala term. "));
        figure.push_back(text_box(metrics, "capillary caption", small_4, {540, 48}, "kapilara"));
        figure.push_back(text_box(metrics, "bulb caption", small_4, {525, 420}, "banka z ciecza"));
    } else if (page == "kelvin_page") {
        figure.push_back({"273,15 K leader", 445, 250, 250});
        figure.push_back(text_box(metrics, "273,15 K label", small_4, {447, 238}, "273,15 K"));
        figure.push_back(vertical_caption("kelvin_page", 498));
        figure.push_back(vessel);
    } else if (page == "fahrenheit_page") {
        figure.push_back(vertical_caption("fahrenheit_page", 498));
        figure.push_back(vessel);
    }
    return figure;
}

// Each line of the pages with the thermometer ends at least two blank columns left of every part of the
// figure that shares its rows (the figure's own labels and captions stand right of x 440).
TEST(LessonTextLayout, TextStaysClearOfTheThermometerFigure) {
    TextMetrics metrics{ZYR_TEST_DRIVER_DIRECTORY};
    for (const char* page : {"temperature_page", "celsius_page", "kelvin_page", "fahrenheit_page"}) {
        const std::vector<Obstacle> figure = figure_of(page, metrics);
        for (const Obstacle& o : figure) ASSERT_LE(o.top, o.bottom) << page << ": " << o.what << " not found";
        int lines = 0;
        for (const std::string& event : story_of(all_pages(), page)) {
            if (!event.starts_with("text ")) continue;
            const DrawnText d = parse_text_event(event);
            if (d.at.x >= 440 || d.style.direction == VERT_DIR) continue;
            ++lines;
            const Obstacle ink = text_box(metrics, "", d.style, d.at, d.text);
            const int right = metrics.ink_right(d.style, d.at, d.text);
            for (const Obstacle& o : figure) {
                if (ink.bottom < o.top || o.bottom < ink.top) continue;
                EXPECT_LT(right, o.left - 2)
                    << page << ": " << event << "\n  rows " << ink.top << ".." << ink.bottom << " end at "
                    << right << ", " << o.what << " starts at " << o.left;
            }
        }
        EXPECT_GT(lines, 10) << page;
    }
}

}  // namespace
}  // namespace zyr::lessons_test
