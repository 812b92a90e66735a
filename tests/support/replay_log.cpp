// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay_log.h"

#include <gtest/gtest.h>

#include <charconv>
#include <stdexcept>
#include <utility>

#include "shell/screens.h"

namespace zyr::testing {

namespace {

// Undoes the log's quoting of "...": \" \\ and \xNN.
std::string unquoted(std::string_view quoted) {
    // The loop starts at 1 and stops before the last character, which drops the enclosing quotes,
    // so the argument must end with its closing quote.
    std::string out;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] != '\\') {
            out += quoted[i];
        } else if (quoted[i + 1] == 'x') {
            // With i on the backslash of \x1B, the two hex digits stand at i + 2 and i + 3. Adding
            // 3 here and 1 in the loop header steps over all four characters.
            int byte = 0;
            std::from_chars(quoted.data() + i + 2, quoted.data() + i + 4, byte, 16);
            out += static_cast<char>(byte);
            i += 3;
        } else {
            // Stepping first copies the character after the backslash as it is, so an escaped
            // quote or backslash isn't examined again.
            out += quoted[++i];
        }
    }
    return out;
}

std::vector<std::string> words_of(std::string_view s) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < s.size()) {
        // After the last word find gives npos. Clamping it to the size matters because npos + 1
        // wraps to 0 and the loop would start over.
        const std::size_t end = std::min(s.find(' ', i), s.size());
        // Two spaces in a row make end equal to i, and no empty word is added.
        if (end > i) words.emplace_back(s.substr(i, end - i));
        i = end + 1;
    }
    return words;
}

}  // namespace

int LogEvent::number(std::size_t i) const {
    // An index past the end throws with the whole event in the message; a field that doesn't start
    // with a number makes std::stoi throw instead.
    if (i >= fields.size()) throw std::out_of_range("field " + std::to_string(i) + " of \"" + line + "\"");
    return std::stoi(fields[i]);
}

// The line needs a space after its time and at least one word after that, since neither is
// checked. For example, 8000 text 200 200 1 0 2 14 "A B" gives ms 8000, kind text, six fields and
// the text A B.
LogEvent parse_log_line(std::string_view log_line) {
    LogEvent e;
    const std::size_t space = log_line.find(' ');
    std::from_chars(log_line.data(), log_line.data() + space, e.ms);
    e.line = std::string(log_line.substr(space + 1));
    std::string_view rest = e.line;
    // The quoted part is cut off before the split into words, so spaces inside it make no fields.
    // An empty quoted text still sets e.text, unlike an event without quotes.
    if (const std::size_t quote = rest.find('"'); quote != std::string_view::npos) {
        e.text = unquoted(rest.substr(quote));
        rest = rest.substr(0, quote);
    }
    e.fields = words_of(rest);
    e.kind = e.fields.front();
    // With the kind removed, number(0) is the event's first argument.
    e.fields.erase(e.fields.begin());
    return e;
}

Events parse_log(const std::vector<std::string>& log) {
    Events events;
    events.reserve(log.size());
    for (const std::string& line : log) events.push_back(parse_log_line(line));
    return events;
}

const Framebuffer& Replay::shot(const std::string& name) const {
    const auto found = shots.find(name);
    if (found == shots.end()) {
        // The failure carries the end of the log; the throw follows because there is no picture to
        // return a reference to.
        ADD_FAILURE() << "no shot \"" << name << "\"\n" << tail();
        throw std::out_of_range("shot " + name);
    }
    return found->second;
}

std::string Replay::tail(std::size_t count) const {
    std::string out = "exit " + std::to_string(exit_code) + ", log ends:\n";
    // The sizes are unsigned, so a log shorter than count must start at 0 rather than subtract.
    const std::size_t from = log.size() > count ? log.size() - count : 0;
    for (std::size_t i = from; i < log.size(); ++i) out += "  " + log[i] + "\n";
    return out;
}

Replay replay(const ReplayOptions& options, const std::function<void()>& program) {
    // The result fills the base part first, because the events are parsed from the log it holds.
    Replay run{run_replay(options, program), {}};
    run.log_events = parse_log(run.log);
    return run;
}

ReplayOptions scripted(std::string script, GraphicsHardware graphics) {
    ReplayOptions options;
    options.script = std::move(script);
    options.graphics = graphics;
    return options;
}

Replay replay(const std::string& script, GraphicsHardware graphics) {
    return replay(scripted(script, graphics), program_main);
}

Events visit(const Events& events, std::string_view screen, int nth) {
    std::size_t i = 0;
    // seen goes up only on a matching screen, so starting at -1 makes the first match number 0.
    for (int seen = -1; i < events.size(); ++i)
        if (events[i].kind == "screen" && events[i].fields.at(0) == screen && ++seen == nth) break;
    Events out;
    // The increment skips the screen event itself. If the visit wasn't found, i is already at the
    // end and the result is empty.
    for (++i; i < events.size() && events[i].kind != "screen" && events[i].kind != "exit"; ++i)
        out.push_back(events[i]);
    return out;
}

Events of_kind(const Events& events, std::string_view kind) {
    Events out;
    for (const LogEvent& e : events)
        if (e.kind == kind) out.push_back(e);
    return out;
}

int find_line(const Events& events, std::string_view line, int from) {
    // A negative from searches from the beginning.
    for (int i = std::max(from, 0); i < static_cast<int>(events.size()); ++i)
        if (events[i].line == line) return i;
    return -1;
}

std::vector<std::string> lines(const Events& events) {
    std::vector<std::string> out;
    for (const LogEvent& e : events) out.push_back(e.line);
    return out;
}

std::vector<std::string> screens(const Events& events) {
    std::vector<std::string> out;
    for (const LogEvent& e : events)
        if (e.kind == "screen") out.push_back(e.fields.at(0));
    return out;
}

std::vector<DrawnText> texts(const Events& events) {
    std::vector<DrawnText> out;
    for (const LogEvent& e : events) {
        if (e.kind != "text") continue;
        // The fields are x, y, font, direction, size and colour, the order text_line writes them
        // in; change both together.
        const TextStyle style{static_cast<Font>(e.number(2)), static_cast<TextDirection>(e.number(3)),
                              e.number(4)};
        out.push_back({{e.number(0), e.number(1)}, style, e.number(5), e.text.value_or(""), e.ms});
    }
    return out;
}

std::vector<Written> writes(const Events& events) {
    std::vector<Written> out;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const LogEvent& e = events[i];
        if (e.kind != "write") continue;
        // The index counts within the list passed in, so it doesn't fit the full log if that list
        // was filtered first.
        out.push_back({i, e.ms, e.number(0), e.number(1), e.number(2), e.number(3), e.text.value_or("")});
    }
    return out;
}

std::vector<Tone> tones(const Events& events) {
    std::vector<Tone> out;
    for (const LogEvent& e : events) {
        if (e.kind == "tone") out.push_back({e.ms, e.number(0)});
        if (e.kind == "silence") out.push_back({e.ms, 0});
    }
    return out;
}

std::vector<Drawn> draws(const Events& events, std::string_view primitive) {
    std::vector<Drawn> out;
    for (const LogEvent& e : events) {
        // The emptiness test must come before fields[0] is read.
        if (e.kind != "draw" || e.fields.empty() || e.fields[0] != primitive) continue;
        Drawn d{e.ms, e.fields[0], {}};
        for (std::size_t i = 1; i < e.fields.size(); ++i) d.numbers.push_back(e.number(i));
        out.push_back(std::move(d));
    }
    return out;
}

std::string text_line(Point at, TextStyle style, int colour, std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    // Taking each byte as unsigned keeps those above 127 positive, so c >> 4 stays within the hex
    // table: byte 0x8A becomes \x8A.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 32 || c > 126) {
            quoted += "\\x";
            quoted += hex[c >> 4];
            quoted += hex[c & 15];
        } else {
            quoted += static_cast<char>(c);
        }
    }
    quoted += '"';
    // Only the colour is reduced, so 30 is written as 14, while the other numbers must already be
    // as logged.
    return "text " + std::to_string(at.x) + " " + std::to_string(at.y) + " " +
           std::to_string(static_cast<int>(style.font)) + " " +
           std::to_string(static_cast<int>(style.direction)) + " " + std::to_string(style.size) + " " +
           std::to_string(colour % 16) + " " + quoted;
}

std::string listed(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "  " + line + "\n";
    return out;
}

}  // namespace zyr::testing
