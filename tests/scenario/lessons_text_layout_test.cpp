// The lesson pages' texts as drawn, measured with the stroked fonts: inside the lesson frame, and the lines
// that leave gaps for symbols are the ones the layout test checks.
#include <gtest/gtest.h>

#include <optional>

#include "lessons_support.h"
#include "lessons_symbol_gaps.h"
#include "platform/text_metrics.h"

namespace zyr::lessons_test {
namespace {

const char* const lesson_pages[] = {"heat_page",
                                    "mass_page",
                                    "specific_heat_page",
                                    "specific_heat_table_page",
                                    "temperature_page",
                                    "celsius_page",
                                    "kelvin_page",
                                    "fahrenheit_page",
                                    "mechanical_equivalent_page",
                                    "heat_exchange_page",
                                    "heat_equation_page",
                                    "calorimeter_page"};

// Every lesson page once, with shots of the scale pages with vertical captions when they are finished.
const ReplayResult& all_pages() {
    static const ReplayResult result = replay(
        "F1 Enter Esc F3 Enter Esc F4 PgUp Esc F2 Enter Enter Enter Enter Enter PgUp F1 Enter Esc "
        "F2 Enter Enter shot:kelvin_page Esc F3 Enter Enter shot:fahrenheit_page Esc Esc F7 Enter Esc "
        "F8 F1 Enter PgUp Enter Enter PgUp Enter Enter Enter Enter Enter Esc Esc Esc");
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

// Part of a figure: its leftmost column on a run of rows.
struct Obstacle {
    std::string what;
    int left, top, bottom;
};

Obstacle text_box(TextMetrics& metrics, const DrawnText& d) {
    int top = 1 << 30, bottom = -1;
    for (const CharSpan& c : metrics.spans(d.style, d.at, d.text)) {
        if (c.inked()) top = std::min(top, c.ink_top), bottom = std::max(bottom, c.ink_bottom);
    }
    return {"text \"" + d.text + "\"", metrics.ink_left(d.style, d.at, d.text), top, bottom};
}

// Every event of a screen's first visit, drawn primitives included.
std::vector<std::string> all_events_of(const ReplayResult& result, std::string_view screen) {
    const std::vector<std::string> events = result.events();
    auto it = std::find(events.begin(), events.end(), "screen " + std::string(screen));
    std::vector<std::string> out;
    if (it == events.end()) return out;
    for (++it; it != events.end() && !it->starts_with("screen "); ++it) out.push_back(*it);
    return out;
}

TEST(LessonTextLayout, PagesDrawTheLinesAndCirclesWhoseGapsTheLayoutTestChecks) {
    for (const SymbolGap& g : symbol_gaps) {
        const std::vector<std::string> events = all_events_of(all_pages(), g.screen);
        const std::string line =
            text(g.at.x, g.at.y, static_cast<int>(g.style.font), g.style.size, g.colour, g.line);
        EXPECT_NE(events.end(), std::find(events.begin(), events.end(), line)) << g.what << ": " << line;
        if (g.radius == 0) continue;
        const std::string circle = "draw circle " + std::to_string(g.where.x) + " " +
                                   std::to_string(g.where.y) + " " + std::to_string(g.radius) + " ";
        EXPECT_NE(events.end(), std::find_if(events.begin(), events.end(),
                                             [&](const std::string& e) { return e.starts_with(circle); }))
            << g.what << ": " << circle;
    }
}

// The figure is what the page draws into the right of the frame, from x 440: thermometers, their labels and
// captions, leaders, vessel.
constexpr int figure_from_x = 440;

// The box of a drawn line, rectangle or circle reaching into the figure's side, the lesson frame's excepted.
std::optional<Obstacle> figure_primitive(const std::string& event) {
    int a = 0, b = 0, c = 0, d = 0;
    Obstacle box;
    if (std::sscanf(event.c_str(), "draw line %d %d %d %d", &a, &b, &c, &d) == 4 ||
        std::sscanf(event.c_str(), "draw rectangle %d %d %d %d", &a, &b, &c, &d) == 4) {
        box = {event, std::min(a, c), std::min(b, d), std::max(b, d)};
        c = std::max(a, c);
    } else if (std::sscanf(event.c_str(), "draw circle %d %d %d", &a, &b, &c) == 3) {
        if (c <= 3) return std::nullopt;  // a degree sign of the text, not part of the figure
        box = {event, a - c, b - c, b + c};
        c = a + c;
    } else {
        return std::nullopt;
    }
    if (c < figure_from_x || box.left <= 8) return std::nullopt;
    return box;
}

// The yellow a vertical caption leaves in the finished page's shot, from 40 columns left of x up to x.
Obstacle vertical_caption(const char* page, const DrawnText& d) {
    const Framebuffer& shot = all_pages().shots.at(page);
    Obstacle o{"vertical text \"" + d.text + "\"", 1 << 30, 1 << 30, -1};
    for (int y = 9; y < 236; ++y) {  // above the Kelvin page's leader and its label
        for (int x = d.at.x; x < d.at.x + 13; ++x) {
            if (shot.at({x, y}) != YELLOW) continue;
            o.left = std::min(o.left, x), o.top = std::min(o.top, y), o.bottom = std::max(o.bottom, y);
        }
    }
    return o;
}

std::vector<Obstacle> figure_of(const char* page, TextMetrics& metrics) {
    std::vector<Obstacle> figure;
    for (const std::string& event : all_events_of(all_pages(), page)) {
        if (event.starts_with("text ")) {
            const DrawnText d = parse_text_event(event);
            if (d.at.x < figure_from_x) continue;
            figure.push_back(d.style.direction == VERT_DIR ? vertical_caption(page, d)
                                                           : text_box(metrics, d));
        } else if (const std::optional<Obstacle> box = figure_primitive(event)) {
            figure.push_back(*box);
        }
    }
    return figure;
}

// Each line of the pages with the thermometer ends at least two blank columns left of every part of the
// figure that shares its rows.
TEST(LessonTextLayout, TextStaysClearOfTheThermometerFigure) {
    TextMetrics metrics{ZYR_TEST_DRIVER_DIRECTORY};
    for (const char* page : {"temperature_page", "celsius_page", "kelvin_page", "fahrenheit_page"}) {
        const std::vector<Obstacle> figure = figure_of(page, metrics);
        for (const Obstacle& o : figure) ASSERT_LE(o.top, o.bottom) << page << ": " << o.what << " not found";
        const auto body = std::find_if(figure.begin(), figure.end(), [](const Obstacle& o) {
            return o.what.starts_with("draw rectangle") && o.top <= 30 && o.bottom >= 350;
        });
        EXPECT_NE(figure.end(), body) << page << ": no thermometer body among " << figure.size() << " parts";
        int lines = 0;
        for (const std::string& event : story_of(all_pages(), page)) {
            if (!event.starts_with("text ")) continue;
            const DrawnText d = parse_text_event(event);
            if (d.at.x >= figure_from_x || d.style.direction == VERT_DIR) continue;
            ++lines;
            const Obstacle ink = text_box(metrics, d);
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
