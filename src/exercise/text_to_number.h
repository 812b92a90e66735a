// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion of a typed entry to a real number, with the grammar and range the lesson's real type allows.
#pragma once

#include <string_view>

namespace zyr {

// The largest magnitude the lesson's real type holds, (2 - 2^-39) * 2^126, about 1.7e38.
inline constexpr double real_max = 0x1.ffffffffep+126;

// Decimal exponents allowed once the digits behind the point are counted in.
inline constexpr int decimal_exponent_min = -63;
inline constexpr int decimal_exponent_max = 63;

// Blanks, optional sign, digits, optional point and digits, optional exponent, nothing after; else 0.
double text_to_number(std::string_view text);

}  // namespace zyr
