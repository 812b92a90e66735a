// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the web host (web_page.js): waits, the canvas, the speaker, the end message, and what
// the page tells a screen reader.
#pragma once

#include <cstdint>

extern "C" {

// Suspends the program for up to ms milliseconds; a key ends the wait early.
void zyr_web_wait_ms(int ms);
// Ends the current wait soon after the event being handled.
void zyr_web_wake();
double zyr_web_now_ms();
// The program's clock: the page's, run at the pace chosen on the page (1, 2, 4 or 8 times), which may change
// at any moment and then ends the current wait.
double zyr_web_program_ms();
int zyr_web_speed();
// Pause: 1 while the program's clock stands still (the Pause key or the page's "Pauza" button); holding or
// letting go of it, as the host's keys ask.
int zyr_web_paused();
void zyr_web_hold(int paused);
// The page's time at which the program's clock shows program_ms, at the pace now in force.
double zyr_web_page_ms_at(double program_ms);

int zyr_web_has_canvas();
// Shows the area (x, y, area_width x area_height) of a width x height RGBA picture; a new size shows it all.
void zyr_web_present(const std::uint32_t* rgba, int width, int height, int x, int y, int area_width,
                     int area_height);
void zyr_web_toggle_fullscreen();
// 1 when the page asks for the high-contrast picture (its toggle, kept by the browser).
int zyr_web_high_contrast();
// The topic the page's address names (?start=NAME), as UTF-8 into name (size bytes); empty when none.
void zyr_web_start_topic(char* name, int size);
// The page says that the address named no topic of the main menu, and the lesson starts as always.
void zyr_web_unknown_topic(const char* name);

// A tone change (0 is silence) stamped with the program's clock; silent until the first key or click.
void zyr_web_tone(int hz, double at_ms);
void zyr_web_show_end(int exit_code);

// The code of the language the page chose, into out (size bytes with its end).
void zyr_web_language(char* out, int size);
// UTF-8 texts: the topic for the document's title (empty on the title screen) and the canvas's label.
void zyr_web_name_screen(const char* topic, const char* label);
// What the screen said since the program last waited, its lines separated by newlines, for the live region
// as one addition; clearing starts the region afresh for a new page.
void zyr_web_say(const char* text);
void zyr_web_clear_said();
// typing 1: a line is being typed (the page's input element takes the device's keyboard); 0: it ended.
void zyr_web_line_typing(int typing);
// Where the screen shows its buttons and menu lines now: "KEY X1 Y1 X2 Y2" each (picture pixels, edges
// included), joined by ';'; empty when none.
void zyr_web_key_areas(const char* areas);
}
