// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Outside bytes (arguments, script text) as the programs' messages show them.
#pragma once

#include <string>
#include <string_view>

namespace zyr {

// Bytes as a message may show them: printable characters as they are, the rest (controls, NUL, bad UTF-8)
// as \xNN.
std::string printable(std::string_view bytes);

// A token as a message quotes it, in single quotes: printable, and past its first 200 bytes cut, with its
// length said ("'abc...' (10485760 bytes)"), so a huge bad token gives a short line.
std::string printable_token(std::string_view bytes);

}  // namespace zyr
