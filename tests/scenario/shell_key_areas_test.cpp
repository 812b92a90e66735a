// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the screens say they drew their buttons and menu lines, through the replay's key_areas log lines:
// each button's area where its face and shadow are drawn, each menu line's around its drawn text, and only
// while it is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/screens.h"
#include "support/replay_log.h"

namespace zyr {
namespace {

using testing::Events;
using testing::LogEvent;

struct Area {
    std::string key;
    int x1, y1, x2, y2;
    friend bool operator==(const Area&, const Area&) = default;
};

std::vector<Area> areas_of(const LogEvent& e) {
    std::vector<Area> areas;
    for (std::size_t i = 1; i + 4 < e.fields.size(); i += 5)
        areas.push_back({e.fields[i], e.number(i + 1), e.number(i + 2), e.number(i + 3), e.number(i + 4)});
    EXPECT_EQ(static_cast<int>(areas.size()), e.number(0)) << e.line;
    return areas;
}

std::vector<std::vector<Area>> area_lines(const Events& events) {
    std::vector<std::vector<Area>> lines;
    for (const LogEvent& e : testing::of_kind(events, "key_areas")) lines.push_back(areas_of(e));
    return lines;
}

const std::string script = "shot:title Enter shot:menu F1 Enter Esc Esc";

testing::Replay with_areas() {
    ReplayOptions options = testing::scripted(script);
    options.key_areas = KeyAreaLog::on;
    return testing::replay(options, program_main);
}

TEST(KeyAreas, TheTitleButtonIsEnterUntilTheMenuClearsIt) {
    const testing::Replay run = with_areas();
    const Events& events = run.log_events;
    const auto title =
        area_lines({events.begin(), events.begin() + testing::find_line(events, "screen main_menu")});
    // The face (470, 380)-(580, 415) and its shadow to (585, 420).
    ASSERT_FALSE(title.empty()) << run.tail();
    EXPECT_EQ(title.back(), (std::vector<Area>{{"Enter", 470, 380, 585, 420}}));
    const auto menu = area_lines(testing::visit(run.log_events, "main_menu"));
    ASSERT_FALSE(menu.empty());
    EXPECT_TRUE(menu.front().empty()) << "the menu's first clear takes the title's button away";
}

TEST(KeyAreas, EachMenuLineAnswersForItsKeyAroundItsDrawnText) {
    const testing::Replay run = with_areas();
    const auto menu = area_lines(testing::visit(run.log_events, "main_menu"));
    ASSERT_FALSE(menu.empty()) << run.tail();
    const std::vector<Area>& shown = menu.back();
    const char* keys[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "Esc"};
    ASSERT_EQ(shown.size(), 10U);
    const Framebuffer& picture = run.shot("menu");
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Area& a = shown[i];
        SCOPED_TRACE(a.key);
        EXPECT_EQ(a.key, keys[i]);
        EXPECT_EQ(a.x1, 100);  // where the menu draws its lines, 30 px apart from y = 80
        EXPECT_EQ(a.y1, 80 + 30 * static_cast<int>(i));
        // Every yellow pixel of the line's band (between the frame's sides) lies inside its area, and some
        // do.
        int inside = 0, outside = 0;
        for (int y = a.y1 - 6; y < a.y1 + 24; ++y)
            for (int x = 40; x < 566; ++x) {
                if (picture.at({x, y}) != YELLOW) continue;
                const bool in = x >= a.x1 && x <= a.x2 && y >= a.y1 && y <= a.y2;
                (in ? inside : outside) += 1;
            }
        EXPECT_GT(inside, 50);
        EXPECT_EQ(outside, 0) << "area " << a.x1 << " " << a.y1 << " " << a.x2 << " " << a.y2;
    }
}

TEST(KeyAreas, APageShowsItsEnterButtonWhilePausedThenItsEscButton) {
    const testing::Replay run = with_areas();
    const auto page = area_lines(testing::visit(run.log_events, "heat_page"));
    // The middle slot's face from (225, 415), 185 x 35 and its shadow 5 px further; the left slot's at 25.
    const std::vector<std::vector<Area>> expected = {
        {}, {{"Enter", 225, 415, 415, 455}}, {}, {{"Esc", 25, 415, 215, 455}}};
    EXPECT_EQ(page, expected);
    const auto back = area_lines(testing::visit(run.log_events, "main_menu", 1));
    ASSERT_FALSE(back.empty());
    EXPECT_TRUE(back.front().empty()) << "the page's Esc button goes with the page";
}

TEST(KeyAreas, TheLogHasNoAreasUnlessAsked) {
    const testing::Replay run = testing::replay(script);
    EXPECT_TRUE(testing::of_kind(run.log_events, "key_areas").empty());
    EXPECT_EQ(testing::screens(run.log_events), testing::screens(with_areas().log_events));
}

}  // namespace
}  // namespace zyr
