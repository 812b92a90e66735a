// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Moving through the program: the title's key, the menus' keys and aliases, and what ends the run.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kit/screen_kit.h"
#include "kit/settings.h"
#include "menus/menus.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "replay_log.h"
#include "shell/screens.h"

namespace zyr {
namespace {

// Runs the lesson on scripted keys and checks which screens it logs, in what order, and the exit
// code it stops with. One table holds whole runs from the title on; its expected ids are turned
// into names, and both lists are joined into one line for comparison. A second table calls a menu
// function by itself, once graphics are open, and checks the id it returns and the tones it
// sounds. The remaining tests cover keys that arrive while a chime plays and Ctrl+Break at a menu.
std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : " ") + item;
    return out;
}

using testing::Replay;

std::vector<std::string> screens_in(const Replay& run) {
    return testing::screens(run.log_events);
}

// A space follows each copy, the last one too, so a caller can append the next key directly:
// repeated("Enter", 2) + "Esc" gives "Enter Enter Esc". Zero times gives an empty string.
std::string repeated(const std::string& tokens, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += tokens + " ";
    return out;
}

std::vector<std::string> names_of(const std::vector<screen_id>& ids) {
    std::vector<std::string> names;
    for (screen_id id : ids) names.emplace_back(screen_name(id));
    return names;
}

using enum screen_id;

// Lesson pages have at most a few Enter pauses before their key loop; spare Enters are ignored by key loops.
const std::string pauses = " " + repeated("Enter", 6);

struct NavigationCase {
    const char* what;
    std::string script;
    // Each screen in the order shown, listed again when the run returns to it. The title is not
    // logged as a screen, so the lists start with main_menu.
    std::vector<screen_id> screens;
    int exit_code;  // 3: the run ended waiting for another key
};

// Expected screens for the PgUp and PgDn case. Each round trip starts on specific_heat_page and
// adds two entries, so ten trips give 2 + 20 + 1 = 23 names, the last being the main menu that Esc
// leads to.
std::vector<screen_id> back_and_forth(int round_trips) {
    std::vector<screen_id> screens = {main_menu, specific_heat_page};
    for (int i = 0; i < round_trips; ++i) {
        screens.push_back(specific_heat_table_page);
        screens.push_back(specific_heat_page);
    }
    screens.push_back(main_menu);
    return screens;
}

// The first key does double duty: it ends the title's wait and is then handled by the main menu,
// so "F3" alone opens the mass page while "Enter" changes nothing. The table must stay below
// pauses, because variables at namespace scope in one file are initialised in the order they are
// defined.
const std::vector<NavigationCase> navigation_cases = {
    {"Esc on the title ends the program from the main menu", "Esc", {main_menu}, 0},
    {"Enter on the title is read and ignored by the main menu", "Enter", {main_menu}, 3},
    {"F3 on the title opens the mass page as soon as the menu is drawn", "F3", {main_menu, mass_page}, 3},
    {"Enter, then F1 on the main menu", "Enter F1", {main_menu, heat_page}, 3},
    {"';' acts as F1", "Enter ;", {main_menu, heat_page}, 3},
    {"'C' acts as F9", "Enter C", {main_menu, test_run}, 3},
    {"'B' acts as F8", "Enter B", {main_menu, calorimetry_menu}, 3},
    {"lower-case letters do nothing", "Enter c b i q a", {main_menu}, 3},
    {"F10, 'D', F11 and F12 do nothing", "Enter F10 D F11 F12", {main_menu}, 3},
    {"Shift, Ctrl and Alt with function keys do nothing",
     "Enter Shift+F1 Ctrl+F1 Alt+F1 Shift+F9 Ctrl+F9 Alt+F9",
     {main_menu},
     3},
    {"ignored keys, then Esc, end the program", "Enter F10 c Shift+F3 Esc", {main_menu}, 0},
    {"Esc on the calorimetry menu goes back to the main menu",
     "F8 Esc",
     {main_menu, calorimetry_menu, main_menu},
     3},
    {"main menu, calorimetry menu, back, and Esc ends",
     "F8 Esc Esc",
     {main_menu, calorimetry_menu, main_menu},
     0},
    {"the calorimetry menu ignores F3 and PgUp",
     "F8 F3 PgUp Esc",
     {main_menu, calorimetry_menu, main_menu},
     3},
    {"F1 on the calorimetry menu opens the theory",
     "F8 F1",
     {main_menu, calorimetry_menu, heat_exchange_page},
     3},
    {"'<' on the calorimetry menu acts as F2",
     "F8 <",
     {main_menu, calorimetry_menu, calorimeter_exercise},
     3},
    {"F2 on the main menu, PgUp on the temperature page, Esc on the temperature menu",
     "F2" + pauses + "PgUp Esc",
     {main_menu, temperature_page, temperature_menu, main_menu},
     3},
    {"F3 on the temperature menu opens the Fahrenheit page",
     "F2" + pauses + "I F3",
     {main_menu, temperature_page, temperature_menu, fahrenheit_page},
     3},
    {"Esc on the heat page goes back to the main menu",
     "F1" + pauses + "Esc",
     {main_menu, heat_page, main_menu},
     3},
    {"'I' acts as PgUp and 'Q' as PgDn on the specific heat pages",
     "F4" + pauses + "I" + pauses + "Q",
     {main_menu, specific_heat_page, specific_heat_table_page, specific_heat_page},
     3},
    {"the specific heat pages, back and forth ten times, then Esc",
     "F4" + pauses + repeated("PgUp" + pauses + "PgDn" + pauses, 10) + "Esc", back_and_forth(10), 3},
};

TEST(ShellNavigation, KeySequencesReachTheirScreens) {
    for (const auto& c : navigation_cases) {
        const Replay result = testing::replay(c.script);
        const std::vector<std::string> screens = screens_in(result);
        const std::string context =
            std::string(c.what) + "\n  script: " + c.script + "\n  screens shown: " + joined(screens);
        EXPECT_EQ(joined(screens), joined(names_of(c.screens))) << context;
        // The screen list alone cannot tell some runs apart: "F8 Esc" and "F8 Esc Esc" show the
        // same three screens, but the first is left waiting at the main menu (3) and the second
        // ends the program (0).
        EXPECT_EQ(result.exit_code, c.exit_code) << context;
    }
}

struct MenuExit {
    const char* menu_name;
    // A menu returns the id of the chosen screen and does not open it, which is what lets the test
    // call it without the rest of the shell.
    screen_id (*menu)();
    std::string script;
    screen_id returned;
};

// The zyr:: prefix is needed: using enum makes a plain main_menu mean the enumerator, while
// zyr::main_menu names the function. Rows with a long script put keys the menu must ignore before
// the one that leaves it, so an ignored key that returned would give the wrong id.
const MenuExit menu_exits[] = {
    {"main_menu", zyr::main_menu, "F1", heat_page},
    {"main_menu", zyr::main_menu, "F2", temperature_page},
    {"main_menu", zyr::main_menu, "F3", mass_page},
    {"main_menu", zyr::main_menu, "F4", specific_heat_page},
    {"main_menu", zyr::main_menu, "F5", melting_page},
    {"main_menu", zyr::main_menu, "F6", vaporisation_page},
    {"main_menu", zyr::main_menu, "F7", mechanical_equivalent_page},
    {"main_menu", zyr::main_menu, "F8", calorimetry_menu},
    {"main_menu", zyr::main_menu, "F9", test_run},
    {"main_menu", zyr::main_menu, "Esc", end_of_program},
    {"main_menu", zyr::main_menu, ";", heat_page},
    {"main_menu", zyr::main_menu, "?", melting_page},
    {"main_menu", zyr::main_menu, "C", test_run},
    {"main_menu", zyr::main_menu, "Enter F10 D F11 F12 PgUp PgDn I Q c Shift+F1 Ctrl+F2 Alt+F3 F5",
     melting_page},
    {"temperature_menu", zyr::temperature_menu, "F1", celsius_page},
    {"temperature_menu", zyr::temperature_menu, "F2", kelvin_page},
    {"temperature_menu", zyr::temperature_menu, "F3", fahrenheit_page},
    {"temperature_menu", zyr::temperature_menu, "Esc", main_menu},
    {"temperature_menu", zyr::temperature_menu, "=", fahrenheit_page},
    {"temperature_menu", zyr::temperature_menu, "F4 F9 Enter PgUp <", kelvin_page},
    {"calorimetry_menu", zyr::calorimetry_menu, "F1", heat_exchange_page},
    {"calorimetry_menu", zyr::calorimetry_menu, "F2", calorimeter_exercise},
    {"calorimetry_menu", zyr::calorimetry_menu, "Esc", main_menu},
    {"calorimetry_menu", zyr::calorimetry_menu, ";", heat_exchange_page},
    {"calorimetry_menu", zyr::calorimetry_menu, "F3 F9 Enter PgDn <", calorimeter_exercise},
};

std::vector<testing::LogEvent> tones_in(const Replay& run) {
    return testing::of_kind(run.log_events, "tone");
}

TEST(ShellMenus, EachMenuReturnsTheScreenOfItsKey) {
    for (const auto& c : menu_exits) {
        // The menu called on its own, so that its exits are checked whichever screens exist.
        std::optional<screen_id> returned;
        const Replay result = testing::replay(testing::scripted(c.script), [&] {
            int driver = DETECT;
            int mode = 0;
            // Graphics must be open before the menu draws; with DETECT, initgraph chooses the
            // driver and mode itself.
            initgraph(driver, mode, driver_directory);
            returned = c.menu();
            // Reached only if the menu returned, so exit code 0 proves that it did. A menu still
            // waiting when the script runs out ends the run with 3 and leaves returned empty.
            end_program(0);
        });
        const std::string context = std::string(c.menu_name) + " with keys: " + c.script;
        EXPECT_EQ(result.exit_code, 0) << context;
        // Has to be an ASSERT, since the next check dereferences the optional. It also stops the
        // remaining rows.
        ASSERT_TRUE(returned.has_value()) << context;
        EXPECT_EQ(screen_name(*returned), screen_name(c.returned)) << context;
        // The submenus chime after every key; the main menu never does.
        const std::size_t chime_tones = c.menu == zyr::main_menu ? 0 : 50;
        // One chime is 50 tones. The number is the same for "F4 F9 Enter PgUp <", so a call sounds
        // one chime however many ignored keys come before the chosen one.
        EXPECT_EQ(tones_in(result).size(), chime_tones) << context;
    }
}

TEST(ShellNavigation, KeysTypedDuringTheTitleChimeReachTheMainMenuInOrder) {
    // Enter ends the title's wait; F8 and Esc arrive while the chime plays and wait in the queue.
    const Replay result = testing::replay("Enter @4000 F8 Esc");
    // If the keys typed during the chime were dropped, only the first main_menu would be listed.
    EXPECT_EQ(joined(screens_in(result)), "main_menu calorimetry_menu main_menu");
    std::vector<std::string> screen_lines;
    // Each line gets its time in front, so one comparison checks both order and timing. A chime is
    // 50 beats of 160 ms, 8000 ms in all: the title's ends at 8000, and the one after Esc at
    // 16000.
    for (const testing::LogEvent& e : testing::of_kind(result.log_events, "screen"))
        screen_lines.push_back(std::to_string(e.ms) + " " + e.line);
    // No key was waited for after the chime: the calorimetry menu shows at once, the main menu after its
    // chime.
    EXPECT_EQ(joined(screen_lines),
              "8000 screen main_menu 8000 screen calorimetry_menu 16000 screen main_menu");
}

TEST(ShellNavigation, CtrlBreakAtAMenuEndsWithCode255) {
    // Ctrl+Break is tried at the main menu, at the calorimetry menu, and at the calorimetry menu
    // after a key it ignores.
    const char* scripts[] = {"Enter Ctrl+Break", "F8 Ctrl+Break", "F8 F3 Ctrl+Break"};
    for (const char* script : scripts) {
        const Replay result = testing::replay(script);
        EXPECT_EQ(result.exit_code, 255) << "script: " << script;
        // Calling back() on an empty vector is undefined, so the test must stop here if nothing
        // was logged.
        ASSERT_FALSE(result.log_events.empty()) << "script: " << script;
        // The exit has to be the last event, which means no farewell tune or end screen follows
        // Ctrl+Break.
        EXPECT_EQ(result.log_events.back().line, "exit 255") << "script: " << script;
    }
}

}  // namespace
}  // namespace zyr
