// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The console calls: keys, line input, text cells, delays, the speaker and the random source.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console_state.h"

namespace zyr {

std::uint8_t read_key();
bool key_pressed();

void delay(int ms);
void sound(int hz);
void nosound();

// Ends the pending line, else reads one and drops it.
void read_line(LastRowLineEnd last_row = LastRowLineEnd::scroll);
std::string read_string();  // the pending line's text, reading a line if none is pending
std::uint8_t read_char();   // the pending line's next character; 13 at its end

void write(std::string_view text);
void write_line(std::string_view text = {});

void window(int x1, int y1, int x2, int y2);
void clrscr();
void textcolor(int colour);
void textbackground(int colour);
void gotoxy(int x, int y);
void textmode(int mode);
void delline();

void randomize();
int random(int n);

}  // namespace zyr
