// The dispatcher and the screens of the shell.
#pragma once

#include "shell/screen_id.h"

namespace zyr {

void run_screens(screen_id first);
// Whether the screen is built; a menu key for one that is not comes straight back to that menu.
bool has_screen(screen_id id);

screen_id main_menu();
screen_id temperature_menu();
screen_id calorimetry_menu();

[[noreturn]] void program_main();
void show_title_screen();
void show_end_screen();

}  // namespace zyr
