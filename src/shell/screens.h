// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatcher: the screen table, the program from its title screen to its end screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kit/screen_id.h"

namespace zyr {

// Calls the screens one after another from first until one returns end_of_program.
void run_screens(screen_id first);

// The name as the replay log writes it (src/shell/screen_table.cpp holds every screen's row).
std::string_view screen_name(screen_id id);

[[noreturn]] void program_main();
// The program past its title, with topic (one of main_menu_topics) chosen from the main menu at once.
[[noreturn]] void program_main_at(screen_id topic);
// The main menu's topic a screen table name names, if it is one.
std::optional<screen_id> main_menu_topic_named(std::string_view name);
// The names of the main menu's topics, as a command line lists them: "heat_page, temperature_page, ...".
std::string main_menu_topic_names();
void show_title_screen();
void show_end_screen();

}  // namespace zyr
