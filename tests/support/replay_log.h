// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Replay runs for tests, and their log read back as structured events: texts, console writes, tones,
// screens and the rest, each with its time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/headless/replay.h"
#include "platform/types.h"

namespace zyr::testing {

// One line of the log: "<ms> <kind> <fields>", the quoted text (if any) last.
struct LogEvent {
    std::int64_t ms = 0;
    std::string kind;                 // "text", "write", "tone", "silence", "screen", "read", "exit", ...
    std::vector<std::string> fields;  // the words after the kind, the quoted text left out
    std::optional<std::string> text;  // the quoted text, unescaped
    std::string line;                 // the event as logged, without its time

    int number(std::size_t i) const;  // fields[i] as an integer
};

using Events = std::vector<LogEvent>;

Events parse_log(const std::vector<std::string>& log);
LogEvent parse_log_line(std::string_view log_line);

// A finished run as the replay gives it (exit code, log, shots, samples), with its log parsed.
struct Replay : ReplayResult {
    Events log_events;

    const Framebuffer& shot(const std::string& name) const;  // fails the test (and throws) if missing
    std::string tail(std::size_t lines = 25) const;          // the end of the log, for failure messages
};

// Options for a run of scripted keys (script tokens as in a script file).
ReplayOptions scripted(std::string script, GraphicsHardware graphics = GraphicsHardware::present);

// The whole lesson (program_main) with scripted keys.
Replay replay(const std::string& script, GraphicsHardware graphics = GraphicsHardware::present);
// Any program: a test captures what it needs from the run in the callable itself.
Replay replay(const ReplayOptions& options, const std::function<void()>& program);

// The events of the nth visit (from 0) of a screen: after its "screen" event, up to the next screen or exit.
Events visit(const Events& events, std::string_view screen, int nth = 0);
Events of_kind(const Events& events, std::string_view kind);
// Index of the first event whose line equals line, at or after from; -1 if none.
int find_line(const Events& events, std::string_view line, int from = 0);
std::vector<std::string> lines(const Events& events);  // each event as logged, without its time
std::vector<std::string> screens(const Events& events);

struct DrawnText {
    Point at;
    TextStyle style;
    int colour = 0;
    std::string text;
    std::int64_t ms = 0;
};
std::vector<DrawnText> texts(const Events& events);

struct Written {
    std::size_t index = 0;  // position in the events it was read from
    std::int64_t ms = 0;
    int column = 0;
    int row = 0;
    int foreground = 0;
    int background = 0;
    std::string text;
};
std::vector<Written> writes(const Events& events);

struct Tone {
    std::int64_t ms = 0;
    int hz = 0;  // 0: silence
};
std::vector<Tone> tones(const Events& events);

// One drawing call: "draw <primitive> <numbers>" (circle: x y radius colour; line and rectangle: x1 y1 x2 y2
// colour style width; floodfill: x y border pattern colour; putpixel: x y colour run).
struct Drawn {
    std::int64_t ms = 0;
    std::string primitive;
    std::vector<int> numbers;
};
std::vector<Drawn> draws(const Events& events, std::string_view primitive);

// The log line of one outtextxy call, as an expected value: colour as shown (mod 16), text escaped.
std::string text_line(Point at, TextStyle style, int colour, std::string_view text);

// Lines one to a row, indented, for failure messages.
std::string listed(const std::vector<std::string>& lines);

}  // namespace zyr::testing
