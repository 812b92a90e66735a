// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's pace: the host's clock runs this many times faster than the program's own delays and tones.
#pragma once

#include <optional>
#include <string_view>

namespace zyr {

inline constexpr int normal_speed = 1;
inline constexpr int speeds[] = {1, 2, 4, 8};
inline constexpr const char* speeds_named = "1, 2, 4 or 8";

// "1", "2", "4" or "8" as a speed; nothing else.
inline std::optional<int> speed_of(std::string_view text) {
    for (const int speed : speeds)
        if (text.size() == 1 && text[0] == '0' + speed) return speed;
    return std::nullopt;
}

}  // namespace zyr
