// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/command_line.h"

#include "catalogue/languages.h"
#include "host/printable.h"
#include "host/speed.h"

namespace zyr {

// Holds the parts of command-line reading that do not depend on a program's Options type: telling
// options from operands, splitting them, wording refusals, and reading speed, contrast and
// language. Each reader sets its target only once the value is recognised; otherwise it returns
// the refusal, which read_command_line prefixes with the program's name.
std::string GivenOption::invalid(std::string_view expected) const {
    return "invalid value '" + printable(value) + "' for '" + std::string(name) + "' (" +
           std::string(expected) + ")";
}

Refusal take_speed(int& speed, const GivenOption& given) {
    const std::optional<int> value = speed_of(given.value);
    if (!value) return given.invalid(speeds_named());
    speed = *value;
    return std::nullopt;
}

Refusal take_contrast(Contrast& contrast, const GivenOption& given) {
    const std::optional<Contrast> value = contrast_named(given.value);
    if (!value) return given.invalid("standard or high");
    contrast = *value;
    return std::nullopt;
}

Refusal take_language(std::string_view& code, const GivenOption& given) {
    const Language* language = find_language(given.value);
    if (!language) {
        std::string codes;
        // Joins the codes for the message: "pl" and "en" give "pl or en".
        for (const Language& known : languages())
            codes += (codes.empty() ? "" : " or ") + std::string(known.code);
        return given.invalid(codes);
    }
    code = language->code;
    return std::nullopt;
}

namespace command_line_parts {

bool is_option(std::string_view argument) {
    // A bare "--" is too short to count; read_command_line takes it as the end of the options.
    return argument.size() > 2 && argument.starts_with("--");
}

std::string unrecognised(std::string_view argument) {
    return "unrecognised option '" + printable(argument) + "' (try --help)";
}

std::string needs_value(std::string_view name) {
    return "option '" + std::string(name) + "' needs a value";
}

std::string takes_no_value(std::string_view name) {
    return "option '" + std::string(name) + "' takes no value";
}

SplitOption split_option(std::string_view argument) {
    // Only the first '=' splits: "--a=b=c" gives "b=c" as the value, and "--a=" an empty value,
    // not a missing one.
    const std::size_t equals = argument.find('=');
    if (equals == std::string_view::npos) return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

}  // namespace command_line_parts

}  // namespace zyr
