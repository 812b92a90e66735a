// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the number grammar against a reference built another way (a regular expression and
// strtod), on any bytes a pupil could type.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "exercise/text_to_number.h"

namespace {

const std::regex grammar(R"(^ *([+-]?)([0-9]*)(\.?)([0-9]*)(?:[eE]([+-]?[0-9]+))?$)");

// What the conversion must give: 0 outside the grammar and the range, else the correctly rounded value.
double reference(const std::string& text) {
    std::smatch m;
    if (!std::regex_match(text, m, grammar)) return 0;
    if (m[2].length() == 0 && m[3].length() == 0 && m[4].length() == 0) return 0;
    const std::string exponent_text = m[5].matched ? m[5].str() : "0";
    // Exponents far outside the range stay far outside it however many digits stand behind the point.
    const double exponent = std::strtod(exponent_text.c_str(), nullptr);
    const double decimal_exponent = exponent - static_cast<double>(m[4].length());
    if (decimal_exponent < zyr::decimal_exponent_min || decimal_exponent > zyr::decimal_exponent_max)
        return 0;
    if (m[2].length() == 0 && m[4].length() == 0) return 0;
    const double value = std::strtod(text.c_str() + text.find_first_not_of(' '), nullptr);
    return std::fabs(value) <= zyr::real_max ? value : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double got = zyr::text_to_number(text);
    const double expected = reference(text);
    if (!std::isfinite(got) || std::fabs(got) > zyr::real_max || got != expected) {
        std::fprintf(stderr, "text_to_number(\"%s\") = %.17g, expected %.17g\n", text.c_str(), got, expected);
        std::abort();
    }
    return 0;
}
