// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay tool's paths looked at before a run starts: no output on a directory, none renamed over what is
// not a regular file, no two on one file and none on a script the run reads.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/headless/replay_options.h"

namespace zyr {

enum class PathUse : std::uint8_t {
    script,      // read before the run
    stream,      // written straight on: a regular file, a FIFO, a pipe, a character device (the log, the WAV)
    whole_file,  // written beside and renamed over when whole: a regular file or none (a shot, the booklet)
};

// One path of a run, named as the command line gave it.
struct RunPath {
    std::string given;  // "--log 'x.txt'", "shot menu"
    std::string path;
    PathUse use;
};

// The paths a command reads and writes: its scripts, its log and WAV, each shot's file, its booklet.
std::vector<RunPath> run_paths(const ReplayCommand& command);

// Why the run must not start, or nothing: an output that is a directory, a block device, or (renamed into
// place) not a regular file; two outputs, or an output and a script, on one file (symlinks and hard links
// followed, files still to be made compared by their absolute names).
std::optional<std::string> refuse_paths(std::span<const RunPath> paths);

}  // namespace zyr
