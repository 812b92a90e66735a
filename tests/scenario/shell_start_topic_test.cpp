// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting at a topic: past the title, the topic opens as if chosen from the main menu, and Esc leads back to
// the main menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "replay_log.h"
#include "shell/screens.h"

namespace zyr {
namespace {

// The main menu's topics by their F keys, as the menu lists them.
struct Topic {
    const char* name;
    const char* key;
};
constexpr Topic topics[] = {
    {"heat_page", "F1"},
    {"temperature_page", "F2"},
    {"mass_page", "F3"},
    {"specific_heat_page", "F4"},
    {"melting_page", "F5"},
    {"vaporisation_page", "F6"},
    {"mechanical_equivalent_page", "F7"},
    {"calorimetry_menu", "F8"},
    {"test_run", "F9"},
};

// What follows the choice: Enter through a page's pauses (a key loop ignores the spare ones), Esc to the
// menu, Esc again to end the lesson.
const std::string after_choice = "Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Esc Esc";

std::int64_t screen_ms(const testing::Replay& run, std::string_view name) {
    for (const testing::LogEvent& e : run.log_events)
        if (e.kind == "screen" && e.fields.at(0) == name) return e.ms;
    return -1;
}

TimeOfDay earlier_by(TimeOfDay t, std::int64_t hundredths) {
    std::int64_t cs = ((t.hours * 60LL + t.minutes) * 60 + t.seconds) * 100 + t.hundredths - hundredths;
    t.hundredths = static_cast<int>(cs % 100);
    t.seconds = static_cast<int>(cs / 100 % 60);
    t.minutes = static_cast<int>(cs / 6000 % 60);
    t.hours = static_cast<int>(cs / 360000);
    return t;
}

TEST(StartTopic, OpensEachTopicPastTheTitleAsIfChosenFromTheMainMenu) {
    for (const Topic& t : topics) {
        const std::optional<screen_id> topic = main_menu_topic_named(t.name);
        ASSERT_TRUE(topic) << t.name;
        const testing::Replay started =
            testing::replay(testing::scripted(after_choice), [&] { program_main_at(*topic); });
        const std::string choose = "Enter " + std::string(t.key) + " " + after_choice;
        // The melting page's particles and the test's variants are drawn at random from the time of day: the
        // chosen run starts that much earlier in the day as its title and menu take longer.
        const std::int64_t later_ms = screen_ms(testing::replay(choose), t.name) - screen_ms(started, t.name);
        ASSERT_EQ(later_ms % 10, 0) << t.name;
        ReplayOptions options = testing::scripted(choose);
        options.start_time = earlier_by(options.start_time, later_ms / 10);
        const testing::Replay chosen = testing::replay(options, program_main);
        const std::vector<std::string> screens = testing::screens(started.log_events);
        ASSERT_GE(screens.size(), 2u) << t.name;
        EXPECT_EQ(screens[0], "main_menu") << t.name;
        EXPECT_EQ(screens[1], t.name);
        EXPECT_EQ(screens, testing::screens(chosen.log_events)) << t.name;
        EXPECT_EQ(testing::find_line(started.log_events, "text 187 80 1 0 3 14 \" Program edukacyjny \""), -1)
            << t.name << ": the title was drawn";
        // The topic draws and sounds the same as when the pupil chose it, from the same state.
        EXPECT_EQ(testing::lines(testing::visit(started.log_events, t.name)),
                  testing::lines(testing::visit(chosen.log_events, t.name)))
            << t.name;
        EXPECT_EQ(started.exit_code, chosen.exit_code) << t.name;
    }
}

TEST(StartTopic, EscLeadsToTheMainMenuAndTheLessonEndsFromThere) {
    const testing::Replay run = testing::replay(testing::scripted("Enter Esc Esc"),
                                                [] { program_main_at(*main_menu_topic_named("heat_page")); });
    EXPECT_EQ(testing::screens(run.log_events),
              (std::vector<std::string>{"main_menu", "heat_page", "main_menu"}));
    EXPECT_EQ(run.exit_code, 0) << run.tail();
}

TEST(StartTopic, NamesOnlyTheMainMenusTopics) {
    for (const char* name : {"main_menu", "kelvin_page", "end_of_program", "", "Heat_page", "heat_page "})
        EXPECT_FALSE(main_menu_topic_named(name)) << "'" << name << "'";
    EXPECT_EQ(main_menu_topic_names(),
              "heat_page, temperature_page, mass_page, specific_heat_page, melting_page, vaporisation_page, "
              "mechanical_equivalent_page, calorimetry_menu, test_run");
}

}  // namespace
}  // namespace zyr
