// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/replay.h"

#include "host/headless/headless_host.h"
#include "host/stop_signals.h"
#include "platform/platform.h"

namespace zyr {

// Puts the time and one blank ahead of the event, the form that events() relies on.
void ResultSink::event(std::int64_t ms, std::string_view event) {
    result_.log.push_back(std::to_string(ms) + " " + std::string(event));
}

// A later shot of the same name replaces the earlier one.
void ResultSink::shot(const std::string& name, const Framebuffer& picture) {
    result_.shots.insert_or_assign(name, picture);
}

void ResultSink::samples(std::span<const std::int16_t> block) {
    result_.samples.insert(result_.samples.end(), block.begin(), block.end());
}

std::vector<std::string> ReplayResult::events() const {
    std::vector<std::string> out;
    out.reserve(log.size());
    for (const std::string& line : log) {
        const std::size_t space = line.find(' ');
        // Cut at the first blank only, so those within the event stay: "120 text 5 7" gives "text
        // 5 7".
        out.push_back(space == std::string::npos ? line : line.substr(space + 1));
    }
    return out;
}

// The script is parsed before the other form is entered, so a bad token throws before there is a
// host.
ReplayEnd run_replay(const ReplayOptions& options, const std::function<void()>& program, ReplaySink& sink) {
    return run_replay(options, Script::parse(options.script), program, sink);
}

ReplayEnd run_replay(const ReplayOptions& options, const Script& script, const std::function<void()>& program,
                     ReplaySink& sink) {
    HeadlessHost host(options, script, sink);
    try {
        int exit_code = 0;
        {
            // The inner block ends this scope before host.finish is called.
            PlatformScope scope(host);
            try {
                program();
            } catch (const ProgramExit& e) {
                // ProgramExit is an ordinary end, not a failure: its code becomes the run's, where
                // a plain return leaves 0.
                exit_code = e.code;
            }
        }
        host.finish(exit_code);
        return {exit_code, host.now_ms()};
    } catch (const StoppedBySignal&) {
        // What a stop cut short goes out first: the sound up to the stop's time, the pixels held back.
        host.settle_after_stop();
        sink.stopped(host.now_ms());
        throw;
    } catch (...) {
        try {
            host.flush();
        } catch (...) {  // the first failure is the one to pass on
        }
        // The inner handler is over by now, so this passes on the exception that ended the run,
        // not one from flush.
        throw;
    }
}

// If the run throws, nothing is returned, and the log and shots gathered so far go with result.
ReplayResult run_replay(const ReplayOptions& options, const std::function<void()>& program) {
    ReplayResult result;
    ResultSink sink(result);
    const ReplayEnd end = run_replay(options, program, sink);
    result.exit_code = end.exit_code;
    result.end_ms = end.end_ms;
    return result;
}

}  // namespace zyr
