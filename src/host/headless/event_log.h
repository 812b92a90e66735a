// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay log's lines: one event each, "<ms> <event> <fields>", texts quoted and escaped.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace zyr {

// "text" with \" \\ and \xNN for bytes outside printable ASCII.
std::string quote_text(std::string_view text);

std::string text_event(const TextEvent& e);
// "draw <call> <fields>"; a putpixel line covers `run` pixels from its x rightwards, one call each.
std::string draw_event(const DrawEvent& e, int run = 1);
std::string write_event(const WriteEvent& e);
// bytes: one key, a character code or 0 and a scan code.
std::string key_event(std::string_view bytes);
std::string mode_event(DisplayMode mode);
std::string tone_event(int hz);  // "silence" for 0
// "key_areas <count>" and each area as "<key> <x1> <y1> <x2> <y2>", keys by the script's names.
std::string key_areas_event(std::span<const KeyArea> areas);

}  // namespace zyr
