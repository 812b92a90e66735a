// Replay scripts: the tokens a run types, waits for and shoots.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zyr {

// One key as the queue receives it: a character's code, or 0 and a scan code.
struct ScriptKey {
    std::vector<std::uint8_t> bytes;
    friend bool operator==(const ScriptKey&, const ScriptKey&) = default;
};

enum class StepKind : std::uint8_t {
    keys,        // typed when the program next waits for input with nothing queued
    at_ms,       // the keys right after it are typed when the virtual clock reaches at_ms
    shot,        // the screen, taken at the next wait for input with nothing queued
    ctrl_break,  // ends the program at its next key read
};

struct ScriptStep {
    StepKind kind = StepKind::keys;
    std::vector<ScriptKey> keys;  // a "text" token gives one key per character
    std::int64_t at_ms = 0;
    std::string shot_name;
};

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Whitespace-separated tokens, "quoted text" with \" \\ \xNN, # to the line's end a comment. Throws
// ScriptError.
std::vector<ScriptStep> parse_script(std::string_view text);

}  // namespace zyr
