// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Both programs' command lines, read in-process: the same option forms, the same words for the same faults.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/headless/replay_options.h"
#include "host/sdl/window_options.h"

namespace zyr {
namespace {

using Words = std::vector<std::string_view>;

// What both programs make of arguments they share: the action, the pace and palette, or the refusal after
// the program's name.
struct Reading {
    // These defaults describe a run without options.
    CommandAction action = CommandAction::run;
    int speed = 1;
    Contrast contrast = Contrast::standard;
    std::string message;
    std::string_view language = "pl";
};

Reading window_reading(const Words& arguments) {
    const CommandLine line = read_window_command_line(arguments);
    return {line.action, line.options.speed, line.options.contrast, line.message, line.options.language};
}

// The replay tool keeps speed and language one level deeper, in options.options, but contrast
// beside the paths. Flattening both programs' results into Reading lets one table check them.
Reading replay_reading(const Words& arguments) {
    const CommandLine line = read_replay_command_line(arguments);
    return {line.action, line.options.options.speed, line.options.contrast, line.message,
            line.options.options.language};
}

// Runs each row through both readers and expects the same outcome, with only the program's name
// differing in the message.
TEST(CommandLine, BothProgramsTakeTheSameFormsAndRefuseInTheSameWords) {
    struct Case {
        Words arguments;
        CommandAction action;
        int speed;
        Contrast contrast;
        std::string_view refusal;  // after "PROGRAM: "
        // Rows that do not concern the language leave this out and so expect the default, "pl".
        std::string_view language = "pl";
    };
    constexpr CommandAction run = CommandAction::run;
    constexpr CommandAction refuse = CommandAction::refuse;
    constexpr Contrast standard = Contrast::standard;
    // Some rows fix rules of order. A repeated option takes its last value, so "--speed 2
    // --speed=1" gives 1. The first argument that decides the outcome wins: --help before --bogus
    // shows the help, while --bogus before --help is refused. Values match exactly, so "EN" is
    // refused, and control bytes from the command line appear in the message as visible escapes
    // such as \x1B.
    const Case cases[] = {
        {{"--speed=2"}, run, 2, standard, ""},
        {{"--speed", "4"}, run, 4, standard, ""},
        {{"--speed=8", "--contrast=high"}, run, 8, Contrast::high, ""},
        {{"--contrast", "high", "--speed", "2", "--speed=1"}, run, 1, Contrast::high, ""},
        {{"--help", "--bogus"}, CommandAction::show_help, 1, standard, ""},
        {{"--version"}, CommandAction::show_version, 1, standard, ""},
        {{"--speed=3"}, refuse, 1, standard, "invalid value '3' for '--speed' (1, 2, 4 or 8)"},
        {{"--speed", "16"}, refuse, 1, standard, "invalid value '16' for '--speed' (1, 2, 4 or 8)"},
        {{"--speed="}, refuse, 1, standard, "invalid value '' for '--speed' (1, 2, 4 or 8)"},
        {{"--speed"}, refuse, 1, standard, "option '--speed' needs a value"},
        {{"--contrast=dim"}, refuse, 1, standard, "invalid value 'dim' for '--contrast' (standard or high)"},
        {{"--speedy"}, refuse, 1, standard, "unrecognised option '--speedy' (try --help)"},
        {{"--bogus", "--help"}, refuse, 1, standard, "unrecognised option '--bogus' (try --help)"},
        {{"--x\x1b[31m"}, refuse, 1, standard, "unrecognised option '--x\\x1B[31m' (try --help)"},
        {{"--speed", "2\x07"}, refuse, 1, standard, "invalid value '2\\x07' for '--speed' (1, 2, 4 or 8)"},
        {{"--lang=en"}, run, 1, standard, "", "en"},
        {{"--lang", "en", "--lang", "pl"}, run, 1, standard, "", "pl"},
        {{"--lang", "EN"}, refuse, 1, standard, "invalid value 'EN' for '--lang' (pl or en)"},
        {{"--lang"}, refuse, 1, standard, "option '--lang' needs a value"},
    };
    for (const Case& c : cases) {
        const std::string context = c.arguments.empty() ? "" : std::string(c.arguments.front());
        // The two names differ in length, but std::pair turns both into const char*, so the two
        // pairs share one type and can stand in one list.
        for (const auto& [program, reading] : {std::pair{"zyrkonada", window_reading(c.arguments)},
                                               std::pair{"zyrkonada-replay", replay_reading(c.arguments)}}) {
            EXPECT_EQ(reading.action, c.action) << program << " " << context << ": " << reading.message;
            // Options are compared only for a run; the speed and contrast in the other rows are
            // just fillers.
            if (c.action == run) {
                EXPECT_EQ(reading.speed, c.speed) << program << " " << context;
                EXPECT_EQ(reading.contrast, c.contrast) << program << " " << context;
                EXPECT_EQ(reading.language, c.language) << program << " " << context;
            }
            // An empty refusal means that the message must be empty too, without even the
            // program's name, as for a run, the help or the version.
            const std::string refusal =
                c.refusal.empty() ? "" : std::string(program) + ": " + std::string(c.refusal);
            EXPECT_EQ(reading.message, refusal) << program << " " << context;
        }
    }
}

// Here the programs differ, so each row holds both full messages. A flag known to one program is
// unrecognised by the other: --mute belongs to the window, --no-display to the replay tool.
TEST(CommandLine, FlagsTakeNoValueAndTheDoubleDashEndsTheOptions) {
    struct Case {
        Words arguments;
        std::string_view window;
        std::string_view replay;
    };
    // After "--" the replay tool reads --help as a script token, and the window program, which
    // takes no tokens, refuses it. Token positions count from 1 and include the "--" itself, so
    // --help is argument 2.
    const Case cases[] = {
        {{"--mute=1"},
         "zyrkonada: option '--mute' takes no value",
         "zyrkonada-replay: unrecognised option '--mute=1' (try --help)"},
        {{"--no-display=yes"},
         "zyrkonada: unrecognised option '--no-display=yes' (try --help)",
         "zyrkonada-replay: option '--no-display' takes no value"},
        {{"--", "--help"},
         "zyrkonada: unrecognised option '--help' (try --help)",
         "zyrkonada-replay: argument 2: unknown token '--help' (type words as \"quoted text\")"},
        {{"lesson.txt"},
         "zyrkonada: unrecognised option 'lesson.txt' (try --help)",
         "zyrkonada-replay: argument 1: unknown token 'lesson.txt' (type words as \"quoted text\")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read_window_command_line(c.arguments).message, c.window);
        EXPECT_EQ(read_replay_command_line(c.arguments).message, c.replay);
    }
}

// Mixes "--name=value" and "--name value" in one command line, followed by a token after "--",
// then checks which options may accompany --booklet.
TEST(CommandLine, TheReplayToolsPathsTakeBothFormsAndTheBookletStandsAlone) {
    const CommandLine line =
        read_replay_command_line(Words{"--shots=out", "--log", "log.txt", "--wav=a=b.wav", "--no-display",
                                       "--time-of-day=09:08:07.06", "--shot-at=1500:chime", "--", "Esc"});
    ASSERT_EQ(line.action, CommandAction::run) << line.message;
    EXPECT_EQ(line.options.shots_dir, "out");
    EXPECT_EQ(line.options.log_path, "log.txt");
    // Only the first equals sign separates name from value, so the path keeps its own.
    EXPECT_EQ(line.options.wav_path, "a=b.wav");
    EXPECT_EQ(line.options.options.graphics, GraphicsHardware::absent);
    // Checking the first and last fields of 09:08:07.06 shows that the leading zeros and the part
    // after the point are read: 9 hours and 6 hundredths.
    EXPECT_EQ(line.options.options.start_time.hours, 9);
    EXPECT_EQ(line.options.options.start_time.hundredths, 6);
    ASSERT_EQ(line.options.options.shots_at.size(), 1u);
    // The colon in "1500:chime" separates the time in milliseconds from the shot's name.
    EXPECT_EQ(line.options.options.shots_at[0].at_ms, 1500);
    EXPECT_EQ(line.options.options.shots_at[0].name, "chime");

    EXPECT_EQ(read_replay_command_line(Words{"--booklet=lesson.pdf"}).options.booklet_path, "lesson.pdf");
    EXPECT_EQ(read_replay_command_line(Words{"--booklet", "lesson.pdf"}).action, CommandAction::run);
    // --lang is accepted beside --booklet, whether it comes before or after it.
    const CommandLine english = read_replay_command_line(Words{"--lang=en", "--booklet", "a.pdf"});
    EXPECT_EQ(english.action, CommandAction::run);
    EXPECT_EQ(english.options.options.language, "en");
    EXPECT_EQ(read_replay_command_line(Words{"--booklet", "a.pdf", "--lang", "pl"}).action,
              CommandAction::run);
    // The extra argument is refused wherever it stands: a token after the booklet, an option
    // before it, or an option after it even when an allowed --lang is present.
    for (const Words& more : {Words{"--booklet=a.pdf", "Esc"}, Words{"--speed=2", "--booklet", "a.pdf"},
                              Words{"--lang=en", "--booklet", "a.pdf", "--speed=2"}})
        EXPECT_EQ(read_replay_command_line(more).message,
                  "zyrkonada-replay: --booklet takes no other options or tokens");
}

}  // namespace
}  // namespace zyr
