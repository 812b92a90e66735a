// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay tool's command line: its options, script files and tokens, read into what a run needs.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/command_line.h"
#include "host/contrast.h"
#include "host/headless/replay.h"
#include "host/headless/script.h"

namespace zyr {

struct ReplayCommand {
    ReplayOptions options;
    Script script;
    std::vector<std::string> script_paths;  // the --script files, as given
    std::string shots_dir;
    std::string log_path;
    std::string spoken_path;
    std::string wav_path;
    Contrast contrast = Contrast::standard;
    std::string booklet_path;
    std::string booklet_look;   // "paper" or "screen" when given, as --booklet-look spells them
    std::string start_topic{};  // --start NAME: a main menu topic's screen table name, checked by the program
    bool language_given = false;  // --lang goes with --booklet too
};

// Script files are read as they come, so a file that cannot be read or parsed refuses the command line.
CommandLine<ReplayCommand> read_replay_command_line(std::span<const std::string_view> arguments);

extern const char* const replay_usage;

}  // namespace zyr
