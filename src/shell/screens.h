// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatcher: the screen table, the program from its title screen to its end screen.
#pragma once

#include <string_view>

#include "kit/screen_id.h"

namespace zyr {

// Calls the screens one after another from first until one returns end_of_program.
void run_screens(screen_id first);

// The name as the replay log writes it (src/shell/screen_table.cpp holds every screen's row).
std::string_view screen_name(screen_id id);

[[noreturn]] void program_main();
void show_title_screen();
void show_end_screen();

}  // namespace zyr
