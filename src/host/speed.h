// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's pace: the host's clock runs this many times faster than the program's own delays and tones.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace zyr {

inline constexpr int normal_speed = 1;
inline constexpr int speeds[] = {1, 2, 4, 8};

// The paces as a message names them: "1, 2, 4 or 8".
inline std::string speeds_named() {
    std::string named;
    for (std::size_t i = 0; i < std::size(speeds); ++i)
        named += (i == 0 ? "" : i + 1 == std::size(speeds) ? " or " : ", ") + std::to_string(speeds[i]);
    return named;
}

// "1", "2", "4" or "8" as a speed; nothing else.
inline std::optional<int> speed_of(std::string_view text) {
    for (const int speed : speeds)
        if (text.size() == 1 && text[0] == '0' + speed) return speed;
    return std::nullopt;
}

}  // namespace zyr
