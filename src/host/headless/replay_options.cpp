// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/replay_options.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "host/headless/booklet.h"
#include "host/printable.h"

namespace zyr {

// Turns the replay tool's arguments into a ReplayCommand, or into a refusal with its message.
// read_replay_command_line hands read_command_line a table of options and take_token; a handler
// checks one value, stores it in the command and returns nullopt, or returns the refusal. Script
// files and bare tokens both pass through Script::parse and join the same script, so the order
// they are taken in is the order they are typed in. Rules about options used together wait until
// the whole line is read.
const char* const replay_usage =
    "usage: zyrkonada-replay [--script FILE]... [--shots DIR] [--shot-at MS:NAME]... [--log FILE]\n"
    "                        [--wav FILE] [--spoken FILE] [--time-of-day HH:MM:SS.hh] [--no-display]\n"
    "                        [--speed N] [--contrast standard|high] [--log-key-areas] [--lang pl|en]\n"
    "                        [--start TOPIC] [TOKEN ...]\n"
    "       zyrkonada-replay --booklet FILE.pdf [--booklet-look paper|screen] [--lang pl|en]\n"
    "       zyrkonada-replay --help | --version\n"
    "tokens: F1..F12 Esc Enter Backspace Tab Space PgUp PgDn Home End Up Down Left Right Ins Del,\n"
    "        Shift+/Ctrl+/Alt+ before those or a letter, Ctrl+Break, a single character, \"text\",\n"
    "        Pause (the lesson stands still until the next token, which is not typed),\n"
    "        @MS (the following keys typed at MS ms), shot:NAME (at the next wait for a key),\n"
    "        # comment (in a script file)\n"
    "--script files and tokens are taken in the order given.\n"
    "--shot-at MS:NAME saves NAME.png when the virtual clock reaches MS ms, inside a delay too.\n"
    "--contrast high writes the shots in the high-contrast palette.\n"
    "--log-key-areas also logs where the screen shows its buttons and menu lines, after each change.\n"
    "--start TOPIC opens a topic of the main menu at once, as if chosen there (heat_page, temperature_page,\n"
    "        mass_page, specific_heat_page, melting_page, vaporisation_page, mechanical_equivalent_page,\n"
    "        calorimetry_menu, test_run); Esc leads to the main menu.\n"
    "--lang en draws and writes the lesson in English (pl, its own Polish, is the default).\n"
    "--booklet runs a whole tour of the lesson by itself and prints every picture into an A4 PDF, with an\n"
    "        answer key; on white paper, or with --booklet-look screen as the screen looks in high "
    "contrast.\n"
    "--spoken FILE writes what a pupil hears, one line each, with the time it is said: \"MS TEXT\".\n"
    "--wav stops at 4 GiB (about 13.5 hours of sound); the run and its log go on.\n"
    "--speed N (1, 2, 4 or 8) runs the virtual clock N times faster than the program's delays: the log's\n"
    "        times, @MS, --shot-at and the WAV are on that clock; the log's first line says \"pace N\".\n";

namespace {

// Far beyond any script a person or a storm writes; a bigger file is taken for a mistake.
constexpr std::uintmax_t script_file_limit = 256ULL << 20;

// "1500:chime" gives at_ms 1500 and name "chime". The split is at the first colon, so a second one
// falls into the name, where valid_shot_name refuses it.
std::optional<TimedShot> shot_at(const std::string& text) {
    const std::size_t colon = text.find(':');
    TimedShot shot;
    const char* digits = text.c_str();
    char* end = nullptr;
    shot.at_ms = std::strtoll(digits, &end, 10);
    // strtoll would skip blanks and take a sign, so the first character must be a digit; stopping
    // anywhere but at the colon refuses "15x:a". A number too big for strtoll comes back as the
    // largest long long, which the upper limit refuses.
    const bool ok = colon != std::string::npos && colon > 0 && end == digits + colon &&
                    std::isdigit(static_cast<unsigned char>(text[0])) && shot.at_ms <= 1'000'000'000'000 &&
                    valid_shot_name(text.substr(colon + 1));
    if (!ok) return std::nullopt;
    shot.name = text.substr(colon + 1);
    return shot;
}

std::optional<TimeOfDay> time_of_day(const std::string& text) {
    TimeOfDay t;
    char c1 = 0, c2 = 0, c3 = 0;
    int used = 0;
    // Seven conversions are four numbers and three separators; %n is not counted. The length of 11
    // refuses "9:00:00.00", and used must reach the end so that no text is left over.
    if (std::sscanf(text.c_str(), "%2d%c%2d%c%2d%c%2d%n", &t.hours, &c1, &t.minutes, &c2, &t.seconds, &c3,
                    &t.hundredths, &used) != 7 ||
        used != static_cast<int>(text.size()) || text.size() != 11 || c1 != ':' || c2 != ':' || c3 != '.')
        return std::nullopt;
    // %2d takes a sign as one of its two characters, so "-1" arrives here as a negative number.
    // Hundredths need no upper test: two characters cannot go past 99.
    if (t.hours > 23 || t.minutes > 59 || t.seconds > 59 || t.hours < 0 || t.minutes < 0 || t.seconds < 0 ||
        t.hundredths < 0)
        return std::nullopt;
    return t;
}

// When refusal is set, text is empty and must not be parsed.
struct ScriptText {
    std::string text;
    Refusal refusal;
};

ScriptText file_text(const std::string& path) {
    const std::string name = "script file '" + printable(path) + "'";
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return {{}, "cannot read " + name + ": it does not exist"};
    // Asked before opening, since opening a named pipe could block.
    if (!std::filesystem::is_regular_file(path, error))
        return {{}, "cannot read " + name + ": not a regular file"};
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const std::string too_large = name + " is larger than 256 MiB";
    // A failed file_size returns the largest value, which would pass for a huge file, so error is
    // tested first; the limit in the loop below still holds then.
    if (!error && size > script_file_limit) return {{}, too_large};
    std::ifstream in(path, std::ios::binary);
    std::string text;
    char block[1 << 16];
    // The last, shorter block makes read fail but leaves its length in gcount, so the tail is
    // still appended. An empty file ends the loop at once.
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        text.append(block, static_cast<std::size_t>(in.gcount()));
        // Tested again while reading, as the file may have grown since its size was asked.
        if (text.size() > script_file_limit) return {{}, too_large};
    }
    // An ordinary end of file sets the fail bit too, so bad() is what tells a real read error. A
    // file that did not open reaches this line with no text read.
    if (!in.is_open() || in.bad()) return {{}, "cannot read " + name};
    return {std::move(text), std::nullopt};
}

// One script file, parsed on its own so its last token ends with it.
Refusal take_script_file(ReplayCommand& command, const GivenOption& given) {
    const std::string path(given.value);
    const ScriptText file = file_text(path);
    if (file.refusal) return file.refusal;
    command.script_paths.push_back(path);
    try {
        // The file is parsed into a Script of its own first, so a bad token leaves the steps
        // gathered so far as they were.
        command.script.append(Script::parse(file.text));
    } catch (const ScriptError& e) {
        return "script file '" + printable(path) + "': " + e.what();
    }
    return std::nullopt;
}

// One argument, one token: a quoted text keeps its blanks, a bare word stays whole.
Refusal take_token(ReplayCommand& command, std::string_view argument, int number) {
    try {
        // The argument is parsed like a small script: one holding F1 and F2 with a blank between
        // them adds two steps, and one that starts with # adds none.
        command.script.append(Script::parse(argument));
    } catch (const ScriptError& e) {
        // detail is used instead of what(), whose line number would count lines within this one
        // argument.
        return "argument " + std::to_string(number) + ": " + e.detail;
    }
    return std::nullopt;
}

// An empty name names no file: refused rather than taken for "no such output".
Refusal take_path(std::string& path, const GivenOption& given) {
    if (given.value.empty()) return given.invalid("a file name");
    path = given.value;
    return std::nullopt;
}

using Row = OptionRow<ReplayCommand>;
using enum OptionForm;

// The handlers for --script and --shot-at add to what is there, while those that take a path
// overwrite it.
constexpr Row replay_option_rows[] = {
    {"--script", with_value, take_script_file},
    {"--shots", with_value,
     [](ReplayCommand& c, const GivenOption& given) { return take_path(c.shots_dir, given); }},
    {"--shot-at", with_value,
     [](ReplayCommand& c, const GivenOption& given) -> Refusal {
         // Copied into a string because strtoll and sscanf need a terminating zero, which a
         // string_view does not promise.
         const std::optional<TimedShot> shot = shot_at(std::string(given.value));
         if (!shot) return given.invalid("MS:NAME, e.g. 1500:chime");
         c.options.shots_at.push_back(*shot);
         return std::nullopt;
     }},
    {"--log", with_value,
     [](ReplayCommand& c, const GivenOption& given) { return take_path(c.log_path, given); }},
    {"--spoken", with_value,
     [](ReplayCommand& c, const GivenOption& given) { return take_path(c.spoken_path, given); }},
    {"--wav", with_value,
     [](ReplayCommand& c, const GivenOption& given) { return take_path(c.wav_path, given); }},
    {"--time-of-day", with_value,
     [](ReplayCommand& c, const GivenOption& given) -> Refusal {
         const std::optional<TimeOfDay> t = time_of_day(std::string(given.value));
         if (!t) return given.invalid("HH:MM:SS.hh, e.g. 10:00:00.00");
         c.options.start_time = *t;
         return std::nullopt;
     }},
    {"--speed", with_value,
     [](ReplayCommand& c, const GivenOption& given) { return take_speed(c.options.speed, given); }},
    {"--contrast", with_value,
     [](ReplayCommand& c, const GivenOption& given) { return take_contrast(c.contrast, given); }},
    {"--lang", with_value,
     [](ReplayCommand& c, const GivenOption& given) {
         // Asking for the default language leaves options.language looking untouched, so the
         // booklet check needs this flag to count the option.
         c.language_given = true;
         return take_language(c.options.language, given);
     }},
    {"--booklet", with_value,
     [](ReplayCommand& c, const GivenOption& given) { return take_path(c.booklet_path, given); }},
    {"--start", with_value,
     [](ReplayCommand& c, const GivenOption& given) { return take_path(c.start_topic, given); }},
    {"--booklet-look", with_value,
     [](ReplayCommand& c, const GivenOption& given) -> Refusal {
         // The spelling itself is kept, and its not being empty later shows that the option was
         // given.
         if (!booklet_look_named(given.value)) return given.invalid("paper or screen");
         c.booklet_look = given.value;
         return std::nullopt;
     }},
    {"--log-key-areas", flag,
     [](ReplayCommand& c, const GivenOption&) -> Refusal {
         c.options.key_areas = KeyAreaLog::on;
         return std::nullopt;
     }},
    {"--no-display", flag,
     [](ReplayCommand& c, const GivenOption&) -> Refusal {
         c.options.graphics = GraphicsHardware::absent;
         return std::nullopt;
     }},
};

}  // namespace

// Both checks below change a line only when its action is run, so an earlier refusal keeps its own
// message. A refused line may still carry half-filled options; the action has to be looked at
// first.
CommandLine<ReplayCommand> read_replay_command_line(std::span<const std::string_view> arguments) {
    CommandLine<ReplayCommand> line = read_command_line(
        CommandLineRules<ReplayCommand>{"zyrkonada-replay", replay_option_rows, take_token}, arguments);
    // The booklet's tour is its own: anything else asked of the run would be left undone.
    const bool look_given = !line.options.booklet_look.empty();
    // The booklet, its look and the language count one item each: "--booklet a.pdf --lang en"
    // allows 1 + 0 + 1 = 2, and a token added to it makes 3 and is refused.
    if (line.action == CommandAction::run && !line.options.booklet_path.empty() &&
        line.items_read != 1 + (look_given ? 1 : 0) + (line.options.language_given ? 1 : 0)) {
        line.action = CommandAction::refuse;
        line.message = "zyrkonada-replay: --booklet takes no other options or tokens";
    }
    if (line.action == CommandAction::run && line.options.booklet_path.empty() && look_given) {
        line.action = CommandAction::refuse;
        line.message = "zyrkonada-replay: --booklet-look goes with --booklet";
    }
    return line;
}

}  // namespace zyr
