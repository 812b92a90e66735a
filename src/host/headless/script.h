// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Replay scripts: the tokens a run types, waits for and shoots.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/pc_keys.h"

namespace zyr {

enum class StepKind : std::uint8_t {
    key,         // one key, typed when the program next waits for input with nothing queued
    text,        // "quoted text": one key per byte, typed at that wait
    at_ms,       // the keys right after it are typed when the virtual clock reaches at_ms
    shot,        // the screen, taken at the next wait for input with nothing queued
    ctrl_break,  // ends the program at its next key read
    pause,       // the Pause key: the lesson stands still until the next key, which is not typed
};

// One step, viewing the Script it was read from.
struct ScriptStep {
    StepKind kind = StepKind::key;
    // key: a character's code, or 0 and a scan code; text: code page 852 bytes, one key each.
    std::string_view bytes;
    std::int64_t at_ms = 0;
    std::string_view shot_name;
};

struct ScriptError : std::runtime_error {
    ScriptError(int line, const std::string& detail);
    int line;            // of the text parsed, from 1
    std::string detail;  // what() without the line
};

// A parsed script: its steps packed in one buffer of a few bytes each (a typed character takes one), so a
// long script costs about its own text.
class Script {
  public:
    // Whitespace-separated tokens, "quoted text" with \" \\ \xNN, # to the line's end a comment; text in
    // UTF-8, typed in code page 852. Throws ScriptError at the first bad token.
    static Script parse(std::string_view text);

    void append(const Script& more) { packed_ += more.packed_; }
    bool empty() const { return packed_.empty(); }

    // Reads the steps in order; the script must outlive it.
    class Reader {
      public:
        explicit Reader(const Script& script) : packed_(script.packed_) {}
        // The next step, or nothing after the last.
        std::optional<ScriptStep> next();

      private:
        std::uint64_t number();
        std::string_view bytes(std::size_t count);

        std::string_view packed_;
        std::size_t pos_ = 0;
    };

  private:
    friend class ScriptParser;
    std::string packed_;
};

// The name a script types the key by ("Esc", "PgUp", "F1").
std::string_view key_name(PcKey key);

// Letters, digits, _ - . and not starting with a dot.
bool valid_shot_name(std::string_view name);

}  // namespace zyr
