// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces every screen shares: frames, key buttons, the pause for Enter, the sound cues, last_key.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/pc_keys.h"

namespace zyr {

// Key bytes the key loops compare; the characters with the same codes act alike.
inline constexpr std::uint8_t key_esc = 27;
inline constexpr std::uint8_t key_enter = 13;
inline constexpr std::uint8_t key_f1 = 59;
inline constexpr std::uint8_t key_f2 = 60;
inline constexpr std::uint8_t key_f3 = 61;
inline constexpr std::uint8_t key_f4 = 62;
inline constexpr std::uint8_t key_f5 = 63;
inline constexpr std::uint8_t key_f6 = 64;
inline constexpr std::uint8_t key_f7 = 65;
inline constexpr std::uint8_t key_f8 = 66;
inline constexpr std::uint8_t key_f9 = 67;
inline constexpr std::uint8_t key_pgup = 73;
inline constexpr std::uint8_t key_pgdn = 81;

// The byte the latest key loop read; it carries over from one screen to the next within a run.
std::uint8_t& last_key();

// Reads bytes into last_key() until one of accepted arrives and returns it; every other byte is ignored.
std::uint8_t key_loop(std::initializer_list<std::uint8_t> accepted);

void draw_menu_frame(int panel_colour, int gap_end_x, int title_colour, int title_size,
                     std::string_view title);
void draw_lesson_frame();
void draw_esc_button();
void draw_next_button();
void draw_back_button();
void draw_enter_button();
// One line of a menu, drawn as outtextxy draws it; a tap or click on it gives its key.
void menu_line(int x, int y, std::string_view text, PcKey key);
void wait_for_enter();
void erase_button_area(int top = 400, int colour = 0);

void page_chime();
void farewell_tune();
void error_beep();

}  // namespace zyr
