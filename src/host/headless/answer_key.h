// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The booklet's answer key: every variant of every question of the test with its right option marked, and
// the exercise worked for the numbers the tour types.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/headless/booklet_words.h"

namespace zyr {

struct KeyLine {
    enum class Kind : std::uint8_t { heading, question, option, right_option, working };
    Kind kind;
    std::string text;  // UTF-8
};

// What the right option's line ends with, so that the key can be searched for it.
inline constexpr const char* right_option_mark = "  \u2190 poprawna odpowiedź";

// In the booklet's language (its own Polish by default).
std::vector<KeyLine> answer_key(const BookletWords& words = BookletWords{});

}  // namespace zyr
