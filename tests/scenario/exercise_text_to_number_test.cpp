// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "exercise/text_to_number.h"

namespace zyr {
namespace {

// Checks text_to_number against a table of texts, each with the number it must give and the
// reason. A text that breaks the grammar or leaves the allowed range is expected to give 0, the
// same result as a real zero, so the value alone does not tell the two apart. Rows that need long
// digit runs build them with zeros.
struct conversion_case {
    std::string text;
    double value;
    const char* why;
};

// Used to reach the digit limits exactly: "0." + zeros(27) + "1" has 28 digits behind the point.
std::string zeros(int n) {
    return std::string(static_cast<std::size_t>(n), '0');
}

TEST(TextToNumber, FollowsTheEntryGrammarAndTheRealRange) {
    // Two limits apply. The written exponent less the digits behind the point must lie in -63..63,
    // so 28 such digits turn e64 into an accepted 36, while "0.5" with 63 more zeros reaches -64
    // and gives 0 although its value is small. The value must also fit the real type: 1.7e38
    // passes and 1.7015e38 does not.
    const conversion_case cases[] = {
        {"5", 5, "digits alone"},
        {"5.", 5, "point with no digits after it"},
        {".5", 0.5, "point with no digits before it"},
        {"-2.25", -2.25, "minus sign and fraction"},
        {"+3", 3, "plus sign"},
        {"1e3", 1000, "exponent"},
        {"1E-2", 0.01, "capital E with a negative exponent"},
        {"2.5e+1", 25, "fraction with a signed exponent"},
        {" 7", 7, "leading blank skipped"},
        {"   12.5", 12.5, "several leading blanks"},
        {"7 ", 0, "a trailing blank is left over"},
        {"\t7", 0, "only spaces are blanks"},
        {"12,5", 0, "a comma ends the number and is left over"},
        {"12.5.", 0, "a second point is left over"},
        {"", 0, "empty text"},
        {"-", 0, "lone sign"},
        {"+", 0, "lone plus sign"},
        {".", 0, "lone point: zero"},
        {"e3", 0, "exponent with no mantissa"},
        {"1e", 0, "exponent letter without digits"},
        {"1e+", 0, "exponent sign without digits"},
        {"--5", 0, "two signs"},
        {"5-", 0, "sign after the digits"},
        {"abc", 0, "letters"},
        {"1e-63", 1e-63, "lowest decimal exponent"},
        {"1e-64", 0, "decimal exponent below -63"},
        {"0.1e-62", 1e-63, "exponent -62 less one digit behind the point is -63"},
        {"0.1e-63", 0, "exponent -63 less one digit behind the point is -64"},
        {"10e-64", 0, "digits before the point do not raise the decimal exponent"},
        {"1e64", 0, "decimal exponent above 63"},
        {"0." + zeros(27) + "1e64", 1e36, "exponent 64 less 28 digits behind the point is 36"},
        {"1e63", 0, "decimal exponent allowed but the value beyond the real type"},
        {"1.7e38", 1.7e38, "just inside the real type"},
        {"-1.7e38", -1.7e38, "just inside the real type, negative"},
        {"1.7015e38", 0, "just beyond the real type"},
        {"2e38", 0, "beyond the real type"},
        {"-2e38", 0, "beyond the real type, negative"},
        {"1" + zeros(38), 1e38, "39-digit run inside the real type"},
        {"2" + zeros(38), 0, "39-digit run beyond the real type"},
        {std::string(126, '9'), 0, "the longest line of nines"},
        {"123456789012345", 123456789012345.0, "fifteen digits kept exactly"},
        {"0." + zeros(62) + "1", 1e-63, "63 digits behind the point"},
        {"0." + zeros(63) + "1", 0, "64 digits behind the point"},
        {"0.5" + zeros(63), 0, "trailing zeros behind the point count too"},
        {"1e0000000000000000000003", 1000, "long exponent digit run"},
        {"1e99999999999999999999", 0, "huge exponent does not wrap around"},
        {"1e-99999999999999999999", 0, "huge negative exponent does not wrap around"},
    };
    for (const auto& c : cases) {
        // Compares exactly, without a tolerance, so the result must be the same double as the
        // literal in the table, even for 1e-63.
        EXPECT_EQ(text_to_number(c.text), c.value) << "text \"" << c.text << "\": " << c.why;
    }
}

}  // namespace
}  // namespace zyr
