// Runs a program on the headless host: virtual clock, scripted keys, shots, the speaker as samples, the event
// log.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/types.h"

namespace zyr {

// Whether initgraph finds a screen: absent tests the "no display" path (the error line and exit code 1).
enum class GraphicsHardware : std::uint8_t { present, absent };

struct ReplayOptions {
    std::string script;     // tokens, as in a script file
    std::string shots_dir;  // where shot:NAME saves NAME.png; empty keeps the shots in memory only
    TimeOfDay start_time{10, 0, 0, 0};
    GraphicsHardware graphics = GraphicsHardware::present;
};

struct ReplayResult {
    int exit_code = 0;
    std::vector<std::string> log;              // "<ms> <event> <fields>", one event a line
    std::map<std::string, Framebuffer> shots;  // by name; 640 x 480, or 640 x 400 in text mode
    std::vector<std::int16_t> samples;         // the speaker, 16-bit mono at 44 100 Hz

    // The log without the leading time field: "text 240 25 1 0 2 13 \"Cieplo \"".
    std::vector<std::string> events() const;
};

inline constexpr int speaker_sample_rate = 44100;

// Runs program on a fresh platform until it ends (its exit code, or 3 when it waits after the last token).
// A script with a bad token throws ScriptError (host/headless/script.h) before the program starts.
ReplayResult run_replay(const ReplayOptions& options, void (*program)());

}  // namespace zyr
