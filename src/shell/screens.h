// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatcher and the screens of the shell.
#pragma once

#include "shell/screen_id.h"

namespace zyr {

// Calls the screens one after another from first until one returns end_of_program.
void run_screens(screen_id first);

screen_id main_menu();
screen_id temperature_menu();
screen_id calorimetry_menu();

[[noreturn]] void program_main();
void show_title_screen();
void show_end_screen();

}  // namespace zyr
