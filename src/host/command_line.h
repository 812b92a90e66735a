// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// How both programs read their command lines: GNU-style options from a table of rows, each given as
// "--name VALUE" or "--name=VALUE", refused in the same one-line messages, the result returned (nothing here
// exits, so each program's reading is tested in-process).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/contrast.h"

namespace zyr {

enum class CommandAction : std::uint8_t { run, show_help, show_version, refuse };

// An option as it was given, for its row's reader and the message refusing it.
struct GivenOption {
    std::string_view name;   // "--speed"
    std::string_view value;  // empty for a flag
    // "invalid value 'VALUE' for '--name' (expected)".
    std::string invalid(std::string_view expected) const;
};

// What reading an option or an operand says: nothing when it was taken, else the line refusing it.
using Refusal = std::optional<std::string>;

enum class OptionForm : std::uint8_t { flag, with_value };

// One row of a program's options.
template <class Options>
struct OptionRow {
    std::string_view name;  // "--scale"
    OptionForm form;
    Refusal (*take)(Options& options, const GivenOption& given);
};

template <class Options>
struct CommandLineRules {
    std::string_view program;  // begins every message: "zyrkonada"
    std::span<const OptionRow<Options>> options;
    // Each argument that is not an option (every one after "--"), numbered from 1; none: they are refused.
    Refusal (*operand)(Options& options, std::string_view argument, int number) = nullptr;
};

template <class Options>
struct CommandLine {
    CommandAction action = CommandAction::run;
    Options options{};
    std::string message;  // with refuse: one line, the program's name first
    int items_read = 0;   // options and operands taken
};

// The readers of the options both programs take.
Refusal take_speed(int& speed, const GivenOption& given);
Refusal take_contrast(Contrast& contrast, const GivenOption& given);
// A language the catalogues hold, by its code ("pl", "en"); the code kept is the table's own.
Refusal take_language(std::string_view& code, const GivenOption& given);

namespace command_line_parts {

bool is_option(std::string_view argument);
std::string unrecognised(std::string_view argument);
std::string needs_value(std::string_view name);
std::string takes_no_value(std::string_view name);

// The row's name and the value given with "=", if any: "--speed=2" gives "--speed" and "2".
struct SplitOption {
    std::string_view name;
    std::optional<std::string_view> joined_value;
};
SplitOption split_option(std::string_view argument);

}  // namespace command_line_parts

template <class Options>
CommandLine<Options> read_command_line(const CommandLineRules<Options>& rules,
                                       std::span<const std::string_view> arguments) {
    namespace parts = command_line_parts;
    CommandLine<Options> line;
    const auto refuse = [&](std::string message) {
        line.action = CommandAction::refuse;
        line.message = std::string(rules.program) + ": " + std::move(message);
        return line;
    };
    bool operands_only = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!operands_only && argument == "--") {
            operands_only = true;
            continue;
        }
        if (operands_only || !parts::is_option(argument)) {
            if (!rules.operand) return refuse(parts::unrecognised(argument));
            if (Refusal no = rules.operand(line.options, argument, static_cast<int>(i) + 1))
                return refuse(*no);
            ++line.items_read;
            continue;
        }
        if (argument == "--help") return {CommandAction::show_help, {}, {}, 0};
        if (argument == "--version") return {CommandAction::show_version, {}, {}, 0};
        const parts::SplitOption split = parts::split_option(argument);
        const OptionRow<Options>* row = nullptr;
        for (const OptionRow<Options>& candidate : rules.options)
            if (candidate.name == split.name) row = &candidate;
        if (!row) return refuse(parts::unrecognised(argument));
        GivenOption given{row->name, {}};
        if (row->form == OptionForm::flag) {
            if (split.joined_value) return refuse(parts::takes_no_value(row->name));
        } else if (split.joined_value) {
            given.value = *split.joined_value;
        } else if (i + 1 < arguments.size()) {
            given.value = arguments[++i];
        } else {
            return refuse(parts::needs_value(row->name));
        }
        if (Refusal no = row->take(line.options, given)) return refuse(*no);
        ++line.items_read;
    }
    return line;
}

}  // namespace zyr
