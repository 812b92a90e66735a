#include "host/headless/script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "platform/code_page_852.h"

namespace zyr {

namespace {

// Codes of one named key: below 256 a character code, from 256 up 0 and the scan code (code - 256).
constexpr int ext(int scan) {
    return 256 + scan;
}
constexpr int none = -1;

struct NamedKey {
    std::string_view name;
    int plain, shift, ctrl, alt;
};

constexpr std::array<NamedKey, 28> named_keys = {{
    {"F1", ext(59), ext(84), ext(94), ext(104)},
    {"F2", ext(60), ext(85), ext(95), ext(105)},
    {"F3", ext(61), ext(86), ext(96), ext(106)},
    {"F4", ext(62), ext(87), ext(97), ext(107)},
    {"F5", ext(63), ext(88), ext(98), ext(108)},
    {"F6", ext(64), ext(89), ext(99), ext(109)},
    {"F7", ext(65), ext(90), ext(100), ext(110)},
    {"F8", ext(66), ext(91), ext(101), ext(111)},
    {"F9", ext(67), ext(92), ext(102), ext(112)},
    {"F10", ext(68), ext(93), ext(103), ext(113)},
    {"F11", ext(133), ext(135), ext(137), ext(139)},
    {"F12", ext(134), ext(136), ext(138), ext(140)},
    {"Esc", 27, 27, 27, ext(1)},
    {"Enter", 13, 13, 10, ext(28)},
    {"Backspace", 8, 8, 127, ext(14)},
    {"Tab", 9, ext(15), ext(148), ext(165)},
    {"Space", 32, 32, 32, 32},
    {"PgUp", ext(73), ext(73), ext(132), ext(153)},
    {"PgDn", ext(81), ext(81), ext(118), ext(161)},
    {"Home", ext(71), ext(71), ext(119), ext(151)},
    {"End", ext(79), ext(79), ext(117), ext(159)},
    {"Up", ext(72), ext(72), ext(141), ext(152)},
    {"Down", ext(80), ext(80), ext(145), ext(160)},
    {"Left", ext(75), ext(75), ext(115), ext(155)},
    {"Right", ext(77), ext(77), ext(116), ext(157)},
    {"Ins", ext(82), ext(82), ext(146), ext(162)},
    {"Del", ext(83), ext(83), ext(147), ext(163)},
    {"Break", none, none, none, none},
}};

// Scan codes of the letters A..Z, for Alt+letter.
constexpr std::array<std::uint8_t, 26> letter_scan_codes = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

enum class Modifier : std::uint8_t { plain, shift, ctrl, alt };

bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

ScriptKey key_of_code(int code) {
    if (code >= 256) return ScriptKey{{0, static_cast<std::uint8_t>(code - 256)}};
    return ScriptKey{{static_cast<std::uint8_t>(code)}};
}

std::optional<ScriptKey> letter_key(char c, Modifier modifier) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
    const int index = std::toupper(static_cast<unsigned char>(c)) - 'A';
    switch (modifier) {
        case Modifier::plain:
            return ScriptKey{{static_cast<std::uint8_t>(c)}};
        case Modifier::shift:
            return ScriptKey{{static_cast<std::uint8_t>('A' + index)}};
        case Modifier::ctrl:
            return ScriptKey{{static_cast<std::uint8_t>(1 + index)}};
        case Modifier::alt:
            return ScriptKey{{0, letter_scan_codes[index]}};
    }
    return std::nullopt;
}

std::optional<ScriptKey> named_key(std::string_view name, Modifier modifier) {
    for (const NamedKey& key : named_keys) {
        if (!same_name(key.name, name)) continue;
        const int codes[] = {key.plain, key.shift, key.ctrl, key.alt};
        const int code = codes[static_cast<int>(modifier)];
        if (code == none) return std::nullopt;
        return key_of_code(code);
    }
    return std::nullopt;
}

// A token of one non-ASCII UTF-8 character (a Polish letter, say) types its code page 852 byte.
std::optional<std::uint8_t> code_page_byte(std::string_view token) {
    std::size_t i = 0;
    if (token.empty() || static_cast<unsigned char>(token[0]) < 0x80) return std::nullopt;
    const char32_t cp = next_code_point(token, i);
    if (i != token.size()) return std::nullopt;
    return cp852_byte(cp);
}

}  // namespace

ScriptReader::ScriptReader(std::string_view text) : text_(text) {}

std::optional<ScriptStep> ScriptReader::next() {
    if (!skip_blanks_and_comments()) return std::nullopt;
    if (text_[pos_] == '"') return ScriptStep{StepKind::keys, quoted_text(), 0, {}};
    return word(next_word());
}

void ScriptReader::fail(const std::string& what) const {
    throw ScriptError("line " + std::to_string(line_) + ": " + what);
}

bool ScriptReader::skip_blanks_and_comments() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == '\n') {
            ++line_;
            ++pos_;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++pos_;
        } else if (c == '#') {
            while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
        } else {
            return true;
        }
    }
    return false;
}

std::string_view ScriptReader::next_word() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    return text_.substr(start, pos_ - start);
}

int ScriptReader::hex_digit(char c) const {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    fail("bad \\x escape in quoted text");
}

std::vector<ScriptKey> ScriptReader::quoted_text() {
    std::vector<ScriptKey> keys;
    ++pos_;
    for (;;) {
        if (pos_ >= text_.size()) fail("quoted text without its closing \"");
        char c = text_[pos_++];
        if (c == '"') break;
        if (c == '\n') ++line_;
        if (c == '\\') {
            if (pos_ >= text_.size()) fail("quoted text without its closing \"");
            c = text_[pos_++];
            if (c == 'x') {
                if (pos_ + 2 > text_.size()) fail("bad \\x escape in quoted text");
                c = static_cast<char>(hex_digit(text_[pos_]) * 16 + hex_digit(text_[pos_ + 1]));
                pos_ += 2;
            } else if (c != '"' && c != '\\') {
                fail(std::string("unknown escape \\") + c + " in quoted text (use \\\" \\\\ or \\xNN)");
            }
        }
        keys.push_back(ScriptKey{{static_cast<std::uint8_t>(c)}});
    }
    if (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_])))
        fail("quoted text must be followed by a blank");
    return keys;
}

ScriptStep ScriptReader::word(std::string_view token) {
    if (token.size() > 1 && token[0] == '@') return at_ms(token);
    if (token.starts_with("shot:")) return shot(token.substr(5));
    if (same_name(token, "Ctrl+Break")) return ScriptStep{StepKind::ctrl_break, {}, 0, {}};
    if (const auto key = key_token(token)) return ScriptStep{StepKind::keys, {*key}, 0, {}};
    fail("unknown token '" + std::string(token) + "' (type words as \"quoted text\")");
}

std::optional<ScriptKey> ScriptReader::key_token(std::string_view token) const {
    if (token.size() == 1) return ScriptKey{{static_cast<std::uint8_t>(token[0])}};
    if (const auto byte = code_page_byte(token)) return ScriptKey{{*byte}};
    Modifier modifier = Modifier::plain;
    constexpr std::pair<std::string_view, Modifier> prefixes[] = {
        {"Shift+", Modifier::shift}, {"Ctrl+", Modifier::ctrl}, {"Alt+", Modifier::alt}};
    for (const auto& [prefix, m] : prefixes) {
        if (token.size() > prefix.size() && same_name(token.substr(0, prefix.size()), prefix)) {
            modifier = m;
            token.remove_prefix(prefix.size());
            break;
        }
    }
    if (modifier != Modifier::plain && token.size() == 1) return letter_key(token[0], modifier);
    return named_key(token, modifier);
}

ScriptStep ScriptReader::at_ms(std::string_view token) {
    std::int64_t ms = 0;
    for (char c : token.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c)) || ms > 1'000'000'000'000)
            fail("bad time token '" + std::string(token) + "' (use @MS with MS in milliseconds)");
        ms = ms * 10 + (c - '0');
    }
    return ScriptStep{StepKind::at_ms, {}, ms, {}};
}

ScriptStep ScriptReader::shot(std::string_view name) {
    if (!valid_shot_name(name))
        fail("bad shot name '" + std::string(name) + "' (letters, digits, _ - . only)");
    return ScriptStep{StepKind::shot, {}, 0, std::string(name)};
}

bool valid_shot_name(std::string_view name) {
    return !name.empty() && !name.starts_with('.') && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

void check_script(std::string_view text) {
    for (ScriptReader reader(text); reader.next();) {
    }
}

std::vector<ScriptStep> parse_script(std::string_view text) {
    std::vector<ScriptStep> steps;
    ScriptReader reader(text);
    while (auto step = reader.next()) steps.push_back(std::move(*step));
    return steps;
}

}  // namespace zyr
