// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <optional>

#include "host/printable.h"
#include "platform/code_page_852.h"
#include "platform/pc_keys.h"

namespace zyr {

namespace {

// Parses script text into one packed byte buffer and reads the steps back from it. Script::parse
// runs a ScriptParser, which moves a single position through the text, takes a quoted text or a
// word at a time and appends its step; the first fault throws a ScriptError with the line reached.
// Script::Reader undoes the same packing, so put_step, put_number and ScriptParser::at_ms must
// change together with Reader::next and Reader::number. The key table serves both ways, from name
// to key and from key to name.
struct NamedKey {
    std::string_view name;
    PcKey key;
};

// The names a script types keys by; Space is a character, and Break comes only as the token Ctrl+Break.
constexpr std::array<NamedKey, 26> named_keys = {{
    {"F1", PcKey::f1},      {"F2", PcKey::f2},        {"F3", PcKey::f3},
    {"F4", PcKey::f4},      {"F5", PcKey::f5},        {"F6", PcKey::f6},
    {"F7", PcKey::f7},      {"F8", PcKey::f8},        {"F9", PcKey::f9},
    {"F10", PcKey::f10},    {"F11", PcKey::f11},      {"F12", PcKey::f12},
    {"Esc", PcKey::escape}, {"Enter", PcKey::enter},  {"Backspace", PcKey::backspace},
    {"Tab", PcKey::tab},    {"PgUp", PcKey::page_up}, {"PgDn", PcKey::page_down},
    {"Home", PcKey::home},  {"End", PcKey::end},      {"Up", PcKey::up},
    {"Down", PcKey::down},  {"Left", PcKey::left},    {"Right", PcKey::right},
    {"Ins", PcKey::insert}, {"Del", PcKey::del},
}};

// held uses these values as indexes into its array, so the two orders must stay the same.
enum class Modifier : std::uint8_t { plain, shift, ctrl, alt };

constexpr KeyModifiers held(Modifier modifier) {
    constexpr KeyModifiers flags[] = {KeyModifiers::none, KeyModifiers::shift, KeyModifiers::ctrl,
                                      KeyModifiers::alt};
    return flags[static_cast<int>(modifier)];
}

// Ignores case, so "esc" and "ESC" both match. The sizes are compared first because std::equal
// reads as many characters of b as a has. The casts matter: tolower is undefined for a negative
// char.
bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The length comes from count and not from a terminator, because a key without a character starts
// with a zero byte.
std::string key_bytes(const TranslatedKey& key) {
    return std::string(reinterpret_cast<const char*>(key.bytes), key.count);
}

// Nothing for a character that is not a letter, which makes "Ctrl+1" an unknown token.
std::optional<std::string> letter_key(char c, Modifier modifier) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
    switch (modifier) {
        case Modifier::plain:
            return std::string(1, c);
        case Modifier::shift:
            return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        case Modifier::ctrl:
            return key_bytes(ctrl_letter_bytes(static_cast<char32_t>(c)));
        case Modifier::alt:
            return key_bytes(alt_letter_bytes(static_cast<char32_t>(c)));
    }
    return std::nullopt;
}

// Space is answered before the table is searched, and gives a blank whatever the modifier.
std::optional<std::string> named_key(std::string_view name, Modifier modifier) {
    if (same_name(name, "Space")) return " ";
    for (const NamedKey& key : named_keys)
        if (same_name(key.name, name)) return key_bytes(pc_key_bytes(key.key, held(modifier)));
    return std::nullopt;
}

// A token of one non-ASCII UTF-8 character (a Polish letter, say) types its code page 852 byte.
std::optional<std::uint8_t> code_page_byte(std::string_view token) {
    if (token.empty() || static_cast<unsigned char>(token[0]) < 0x80) return std::nullopt;
    const Utf8Decoded d = decode_utf8(token, 0);
    // The character must fill the whole token: a two-byte letter alone passes, but two of them
    // make four bytes against a length of 2 and end as an unknown token.
    if (d.fault != Utf8Fault::none || static_cast<std::size_t>(d.length) != token.size()) return std::nullopt;
    return cp852_byte(d.code_point);
}

std::string_view fault_name(Utf8Fault fault) {
    switch (fault) {
        case Utf8Fault::stray_byte:
            return "a byte that starts no character";
        case Utf8Fault::cut_short:
            return "a character cut short";
        case Utf8Fault::overlong:
            return "an overlong form";
        case Utf8Fault::surrogate:
            return "a surrogate";
        case Utf8Fault::past_unicode:
            return "a code point past U+10FFFF";
        case Utf8Fault::none:
            break;
    }
    return "";
}

// At least four digits, so 0xE9 becomes "U+00E9". Even eight digits with "U+" and the terminator
// take 11 of the 16 bytes.
std::string code_point_name(char32_t cp) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
    return name;
}

// Seven bits a byte, lowest first, the high bit saying that more follow: 300 becomes 0xAC 0x02.
// Zero still writes one byte.
void put_number(std::string& out, std::uint64_t n) {
    for (; n >= 0x80; n >>= 7) out.push_back(static_cast<char>(0x80 | (n & 0x7F)));
    out.push_back(static_cast<char>(n));
}

// A length goes before the bytes, so they may hold any value, zero included; the key "a" packs as
// kind, 1, 'a'. Other kinds get the kind byte alone, which is why ScriptParser::at_ms writes its
// number itself.
void put_step(std::string& out, StepKind kind, std::string_view bytes = {}) {
    out.push_back(static_cast<char>(kind));
    if (kind == StepKind::key || kind == StepKind::text || kind == StepKind::shot) {
        put_number(out, bytes.size());
        out += bytes;
    }
}

}  // namespace

ScriptError::ScriptError(int at_line, const std::string& what)
    : std::runtime_error("line " + std::to_string(at_line) + ": " + what), line(at_line), detail(what) {}

// Reads a script's text once, packing each step as it goes.
class ScriptParser {
  public:
    // Both the text and the buffer must outlive the parser. Steps before a fault are already in
    // the buffer when the error is thrown.
    ScriptParser(std::string_view text, std::string& out) : text_(text), out_(out) {}
    void run();

  private:
    [[noreturn]] void fail(const std::string& what) const { throw ScriptError(line_, what); }
    bool skip_blanks_and_comments();
    std::string_view next_word();
    void check_utf8(std::string_view token, std::size_t start) const;
    void utf8_fault(std::size_t at, Utf8Fault fault) const;
    int hex_digit(char c) const;
    void quoted_text();
    void word(std::string_view token);
    std::optional<std::string> key_token(std::string_view token) const;
    void at_ms(std::string_view token);

    std::string_view text_;
    std::string& out_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

// A true result leaves pos_ on the first character of a token, so reading text_[pos_] is within
// range.
void ScriptParser::run() {
    while (skip_blanks_and_comments()) {
        if (text_[pos_] == '"') {
            quoted_text();
        } else {
            // Kept because next_word moves pos_, and a UTF-8 fault is reported by its place in the
            // whole text.
            const std::size_t start = pos_;
            const std::string_view token = next_word();
            check_utf8(token, start);
            word(token);
        }
    }
}

// A # opens a comment only where a token could start; "a#b" stays one word, as next_word stops at
// whitespace alone.
bool ScriptParser::skip_blanks_and_comments() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        // Tested before isspace, which accepts a newline too and would leave the line uncounted. A
        // comment stops short of its newline so that it is counted here as well.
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

std::string_view ScriptParser::next_word() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    return text_.substr(start, pos_ - start);
}

void ScriptParser::check_utf8(std::string_view token, std::size_t start) const {
    for (std::size_t i = 0; i < token.size();) {
        const Utf8Decoded d = decode_utf8(token, i);
        // utf8_fault throws, so the step forward below is taken only for a well-formed character.
        if (d.fault != Utf8Fault::none) utf8_fault(start + i, d.fault);
        i += static_cast<std::size_t>(d.length);
    }
}

void ScriptParser::utf8_fault(std::size_t at, Utf8Fault fault) const {
    fail("bad UTF-8 at byte " + std::to_string(at) + " (" + std::string(fault_name(fault)) + ")");
}

// No return is needed at the end, since fail is declared noreturn.
int ScriptParser::hex_digit(char c) const {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    fail("bad \\x escape in quoted text");
}

// Characters are typed as the keyboard types them, in code page 852; a \xNN escape types its byte as it is.
void ScriptParser::quoted_text() {
    std::string typed;
    ++pos_;
    for (;;) {
        // The line reported is where the text ran out, not where the quote was opened.
        if (pos_ >= text_.size()) fail("quoted text without its closing \"");
        const char c = text_[pos_];
        if (c == '"') {
            ++pos_;
            break;
        }
        // Quoted text may span lines. The newline is counted here, then typed as a character
        // further down.
        if (c == '\n') ++line_;
        if (c == '\\') {
            if (pos_ + 1 >= text_.size()) fail("quoted text without its closing \"");
            const char escaped = text_[pos_ + 1];
            pos_ += 2;
            if (escaped == 'x') {
                // Two digits exactly are read; they may be the last characters of the text, and
                // the missing closing quote is then found on the next pass.
                if (pos_ + 2 > text_.size()) fail("bad \\x escape in quoted text");
                // \x41 gives 4 * 16 + 1 = 65, stored without going through the code page.
                typed.push_back(static_cast<char>(hex_digit(text_[pos_]) * 16 + hex_digit(text_[pos_ + 1])));
                pos_ += 2;
            } else if (escaped == '"' || escaped == '\\') {
                typed.push_back(escaped);
            } else {
                fail("unknown escape \\" + printable(std::string_view(&escaped, 1)) +
                     " in quoted text (use \\\" \\\\ or \\xNN)");
            }
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x80) {
            typed.push_back(c);
            ++pos_;
            continue;
        }
        const Utf8Decoded d = decode_utf8(text_, pos_);
        if (d.fault != Utf8Fault::none) utf8_fault(pos_, d.fault);
        // One character makes one typed byte, however many bytes its UTF-8 form takes, so typed
        // and pos_ advance by different amounts.
        const auto byte = cp852_byte(d.code_point);
        if (!byte)
            fail(code_point_name(d.code_point) + " at byte " + std::to_string(pos_) +
                 " is not in code page 852 (type it as \\xNN)");
        typed.push_back(static_cast<char>(*byte));
        pos_ += static_cast<std::size_t>(d.length);
    }
    if (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_])))
        fail("quoted text must be followed by a blank");
    put_step(out_, StepKind::text, typed);
}

// "@" alone is too short for a time and goes on to be typed as a character. Ctrl+Break and Pause
// are matched before key_token because the key table has neither.
void ScriptParser::word(std::string_view token) {
    if (token.size() > 1 && token[0] == '@') return at_ms(token);
    if (token.starts_with("shot:")) {
        const std::string_view name = token.substr(5);
        if (!valid_shot_name(name))
            fail("bad shot name " + printable_token(name) + " (letters, digits, _ - . only)");
        return put_step(out_, StepKind::shot, name);
    }
    if (same_name(token, "Ctrl+Break")) return put_step(out_, StepKind::ctrl_break);
    if (same_name(token, "Pause")) return put_step(out_, StepKind::pause);
    if (const auto key = key_token(token)) return put_step(out_, StepKind::key, *key);
    fail("unknown token " + printable_token(token) + " (type words as \"quoted text\")");
}

std::optional<std::string> ScriptParser::key_token(std::string_view token) const {
    // First of all, so that a lone "+" or a digit types itself.
    if (token.size() == 1) return std::string(token);
    if (const auto byte = code_page_byte(token)) return std::string(1, static_cast<char>(*byte));
    Modifier modifier = Modifier::plain;
    constexpr std::pair<std::string_view, Modifier> prefixes[] = {
        {"Shift+", Modifier::shift}, {"Ctrl+", Modifier::ctrl}, {"Alt+", Modifier::alt}};
    for (const auto& [prefix, m] : prefixes) {
        // The token must be longer than the prefix, so "Ctrl+" alone is not split. One prefix is
        // removed at most: "Ctrl+Shift+F1" leaves "Shift+F1", which no key is named.
        if (token.size() > prefix.size() && same_name(token.substr(0, prefix.size()), prefix)) {
            modifier = m;
            token.remove_prefix(prefix.size());
            break;
        }
    }
    // "Ctrl+c" leaves one character and goes to letter_key; "Shift+F1" leaves "F1" for the table.
    if (modifier != Modifier::plain && token.size() == 1) return letter_key(token[0], modifier);
    return named_key(token, modifier);
}

void ScriptParser::at_ms(std::string_view token) {
    std::int64_t ms = 0;
    for (char c : token.substr(1)) {
        // The bound is tested before the next digit is added, so ms stays below about ten times
        // that bound and cannot overflow.
        if (!std::isdigit(static_cast<unsigned char>(c)) || ms > 1'000'000'000'000)
            fail("bad time token " + printable_token(token) + " (use @MS with MS in milliseconds)");
        ms = ms * 10 + (c - '0');
    }
    out_.push_back(static_cast<char>(StepKind::at_ms));
    put_number(out_, static_cast<std::uint64_t>(ms));
}

// If the parser throws, the half-filled script is dropped with it and the caller gets none.
Script Script::parse(std::string_view text) {
    Script script;
    ScriptParser(text, script.packed_).run();
    return script;
}

// The reverse of put_number: 0xAC 0x02 gives 44 + (2 << 7) = 300. pos_ must stand on a number
// written by it, whose last byte, below 0x80, ends the loop.
std::uint64_t Script::Reader::number() {
    std::uint64_t n = 0;
    for (int shift = 0;; shift += 7) {
        const auto b = static_cast<unsigned char>(packed_[pos_++]);
        n |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if (b < 0x80) return n;
    }
}

// The view points into the script's own buffer, so appending to that script while its steps are in
// use may leave them dangling.
std::string_view Script::Reader::bytes(std::size_t count) {
    const std::string_view out = packed_.substr(pos_, count);
    pos_ += count;
    return out;
}

std::optional<ScriptStep> Script::Reader::next() {
    if (pos_ >= packed_.size()) return std::nullopt;
    ScriptStep step;
    // The kind byte decides what follows it, so each case must consume just what the parser wrote
    // for that kind.
    step.kind = static_cast<StepKind>(packed_[pos_++]);
    switch (step.kind) {
        case StepKind::key:
        case StepKind::text:
            step.bytes = bytes(number());
            break;
        case StepKind::shot:
            step.shot_name = bytes(number());
            break;
        case StepKind::at_ms:
            step.at_ms = static_cast<std::int64_t>(number());
            break;
        case StepKind::ctrl_break:
        case StepKind::pause:
            break;
    }
    return step;
}

// A key outside the table gives "?", which is not a name that stands for it in a script.
std::string_view key_name(PcKey key) {
    for (const NamedKey& k : named_keys)
        if (k.key == key) return k.name;
    return "?";
}

// ShotWriter puts the name into a file path, so a slash is refused, and a leading dot rules out
// "..". The empty name needs its own test because all_of is true for it.
bool valid_shot_name(std::string_view name) {
    return !name.empty() && !name.starts_with('.') && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

}  // namespace zyr
