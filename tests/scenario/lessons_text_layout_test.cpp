// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson pages' texts as drawn, measured with the stroked fonts: inside the lesson frame and clear of the
// thermometer figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "kit/settings.h"
#include "lessons_support.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "support/text_metrics.h"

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

TEST(LessonTextLayout, EveryLineStaysInsideTheLessonFrame) {
    TextMetrics metrics{ZYR_TEST_DRIVER_DIRECTORY};
    for (const char* page : lesson_pages) {
        int drawn = 0;
        for (const DrawnText& d : texts(visit(all_pages().log_events, page))) {
            ++drawn;
            if (d.style.direction == VERT_DIR)
                continue;  // the scale pages' shots check their vertical captions
            ASSERT_EQ(d.style, metrics.face(d.style).style)
                << "font file missing from " << ZYR_TEST_DRIVER_DIRECTORY;
            // The inner frame rectangle runs along x 8 and 627.
            EXPECT_GT(metrics.ink_left(d.style, d.at, d.text), 8)
                << page << ": \"" << d.text << "\" at " << d.at.x << "," << d.at.y;
            EXPECT_LT(metrics.ink_right(d.style, d.at, d.text), 627)
                << page << ": \"" << d.text << "\" at " << d.at.x << "," << d.at.y;
        }
        EXPECT_GT(drawn, 0) << page << " drew no text";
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

// The figure is what the page draws into the right of the frame, from x 440: thermometers, their labels and
// captions, leaders, vessel.
constexpr int figure_from_x = 440;

// The box of a drawn line, rectangle or circle reaching into the figure's side, the lesson frame's excepted.
std::optional<Obstacle> figure_primitive(const LogEvent& event) {
    if (event.kind != "draw") return std::nullopt;
    const std::string& primitive = event.fields.at(0);
    Obstacle box;
    int right = 0;
    if (primitive == "line" || primitive == "rectangle") {
        const int a = event.number(1), b = event.number(2), c = event.number(3), d = event.number(4);
        box = {event.line, std::min(a, c), std::min(b, d), std::max(b, d)};
        right = std::max(a, c);
    } else if (primitive == "circle") {
        const int x = event.number(1), y = event.number(2), r = event.number(3);
        if (r <= 3) return std::nullopt;  // a degree sign of the text, not part of the figure
        box = {event.line, x - r, y - r, y + r};
        right = x + r;
    } else {
        return std::nullopt;
    }
    if (right < figure_from_x || box.left <= 8) return std::nullopt;
    return box;
}

// A vertical caption's ink: the caption drawn again alone on an empty screen, read from its pixels.
Obstacle vertical_caption(const DrawnText& d) {
    const Replay alone = replay(scripted("shot:caption"), [&] {
        int driver = DETECT;
        int mode = 0;
        initgraph(driver, mode, driver_directory);
        setcolor(d.colour);
        settextstyle(d.style.font, d.style.direction, d.style.size);
        outtextxy(d.at.x, d.at.y, d.text);
        read_key();
    });
    const Framebuffer& shot = alone.shot("caption");
    Obstacle o{"vertical text \"" + d.text + "\"", 1 << 30, 1 << 30, -1};
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            if (shot.at({x, y}) == BLACK) continue;
            o.left = std::min(o.left, x), o.top = std::min(o.top, y), o.bottom = std::max(o.bottom, y);
        }
    }
    return o;
}

std::vector<Obstacle> figure_of(const char* page, TextMetrics& metrics) {
    std::vector<Obstacle> figure;
    for (const LogEvent& event : visit(all_pages().log_events, page)) {
        if (event.kind == "text") {
            const DrawnText d = texts({event}).front();
            if (d.at.x < figure_from_x) continue;
            figure.push_back(d.style.direction == VERT_DIR ? vertical_caption(d) : text_box(metrics, d));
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
        for (const DrawnText& d : texts(visit(all_pages().log_events, page))) {
            if (d.at.x >= figure_from_x || d.style.direction == VERT_DIR) continue;
            ++lines;
            const Obstacle ink = text_box(metrics, d);
            const int right = metrics.ink_right(d.style, d.at, d.text);
            for (const Obstacle& o : figure) {
                if (ink.bottom < o.top || o.bottom < ink.top) continue;
                EXPECT_LT(right, o.left - 2)
                    << page << ": \"" << d.text << "\"\n  rows " << ink.top << ".." << ink.bottom
                    << " end at " << right << ", " << o.what << " starts at " << o.left;
            }
        }
        EXPECT_GT(lines, 10) << page;
    }
}

}  // namespace
}  // namespace zyr::lessons_test
