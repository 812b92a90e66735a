// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/text_to_number.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace zyr {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Reads a run of digits from text at pos into digits; returns how many.
std::size_t take_digits(std::string_view text, std::size_t& pos, std::string& digits) {
    std::size_t start = pos;
    while (pos < text.size() && is_digit(text[pos])) digits += text[pos++];
    return pos - start;
}

// The written exponent, saturated far outside the allowed range so that long digit runs cannot overflow it.
bool take_exponent(std::string_view text, std::size_t& pos, long& exponent) {
    if (pos >= text.size() || (text[pos] != 'e' && text[pos] != 'E')) return true;
    ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    std::size_t start = pos;
    long value = 0;
    for (; pos < text.size() && is_digit(text[pos]); ++pos) {
        if (value < 100000) value = value * 10 + (text[pos] - '0');
    }
    if (pos == start) return false;
    exponent = negative ? -value : value;
    return true;
}

}  // namespace

double text_to_number(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';

    std::string digits;
    std::size_t whole_digits = take_digits(text, pos, digits);
    bool point = pos < text.size() && text[pos] == '.';
    std::size_t fraction_digits = 0;
    if (point) {
        ++pos;
        fraction_digits = take_digits(text, pos, digits);
    }
    if (whole_digits == 0 && fraction_digits == 0 && !point) return 0;

    long exponent = 0;
    if (!take_exponent(text, pos, exponent) || pos != text.size()) return 0;
    long decimal_exponent = exponent - static_cast<long>(fraction_digits);
    if (decimal_exponent < decimal_exponent_min || decimal_exponent > decimal_exponent_max) return 0;
    if (digits.empty()) return 0;  // a lone point: zero

    std::string scaled = digits + 'e' + std::to_string(decimal_exponent);
    // strtod, not from_chars: the browser build's C++ library has no floating-point from_chars. The text has
    // no decimal point, so the locale cannot change its reading.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(scaled.c_str(), &end);
    if (errno == ERANGE || end != scaled.data() + scaled.size() || !(std::fabs(value) <= real_max)) return 0;
    return negative ? -value : value;
}

}  // namespace zyr
