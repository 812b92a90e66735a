// Replay scripts: the tokens a run types, waits for and shoots.
#pragma once

#include <cstdint>
#include <optional>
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

// Whitespace-separated tokens, "quoted text" with \" \\ \xNN, # to the line's end a comment, read one step at
// a time so a long script costs no more than its text. Throws ScriptError.
class ScriptReader {
  public:
    explicit ScriptReader(std::string_view text);
    // The next step, or nothing after the last.
    std::optional<ScriptStep> next();

  private:
    [[noreturn]] void fail(const std::string& what) const;
    bool skip_blanks_and_comments();
    std::string_view next_word();
    int hex_digit(char c) const;
    std::vector<ScriptKey> quoted_text();
    ScriptStep word(std::string_view token);
    std::optional<ScriptKey> key_token(std::string_view token) const;
    ScriptStep at_ms(std::string_view token);
    ScriptStep shot(std::string_view name);

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

// The whole script at once.
std::vector<ScriptStep> parse_script(std::string_view text);
// Reads the script through without keeping its steps; throws ScriptError at its first bad token.
void check_script(std::string_view text);

// Letters, digits, _ - . and not starting with a dot.
bool valid_shot_name(std::string_view name);

}  // namespace zyr
