// The window program's command line, read before any window opens.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "host/sdl/window_options.h"

namespace zyr {
namespace {

std::vector<std::string_view> words(std::initializer_list<std::string_view> list) {
    return {list};
}

TEST(WindowOptions, OptionsSetTheWindowAndTheSpeaker) {
    struct Case {
        std::vector<std::string_view> arguments;
        WindowStart start;
        int scale;
        SpeakerOutput speaker;
    };
    const Case cases[] = {
        {{}, WindowStart::windowed, 0, SpeakerOutput::audible},
        {words({"--fullscreen"}), WindowStart::fullscreen, 0, SpeakerOutput::audible},
        {words({"--scale", "2"}), WindowStart::windowed, 2, SpeakerOutput::audible},
        {words({"--scale=8", "--mute"}), WindowStart::windowed, 8, SpeakerOutput::muted},
        {words({"--mute", "--scale", "1", "--fullscreen"}), WindowStart::fullscreen, 1, SpeakerOutput::muted},
        {words({"--scale", "3", "--scale", "1"}), WindowStart::windowed, 1, SpeakerOutput::audible},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse_command_line(c.arguments);
        const std::string context = "arguments: " + std::to_string(c.arguments.size());
        ASSERT_EQ(line.action, CommandAction::run) << context << " " << line.message;
        EXPECT_EQ(line.options.start, c.start) << context;
        EXPECT_EQ(line.options.scale, c.scale) << context;
        EXPECT_EQ(line.options.speaker, c.speaker) << context;
    }
}

TEST(WindowOptions, HelpAndVersionWinOverTheRest) {
    EXPECT_EQ(parse_command_line(words({"--mute", "--help"})).action, CommandAction::show_help);
    EXPECT_EQ(parse_command_line(words({"--version", "--bogus"})).action, CommandAction::show_version);
}

TEST(WindowOptions, BadOptionsAndValuesAreNamed) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string_view message;
    };
    const Case cases[] = {
        {words({"-f"}), "zyrkonada: unrecognised option '-f' (try --help)"},
        {words({"--full"}), "zyrkonada: unrecognised option '--full' (try --help)"},
        {words({"lesson.txt"}), "zyrkonada: unrecognised option 'lesson.txt' (try --help)"},
        {words({"--scale"}), "zyrkonada: option '--scale' needs a value"},
        {words({"--scale", "0"}), "zyrkonada: invalid value '0' for '--scale' (a whole number from 1 to 8)"},
        {words({"--scale", "9"}), "zyrkonada: invalid value '9' for '--scale' (a whole number from 1 to 8)"},
        {words({"--scale", "2x"}),
         "zyrkonada: invalid value '2x' for '--scale' (a whole number from 1 to 8)"},
        {words({"--scale", "-1"}),
         "zyrkonada: invalid value '-1' for '--scale' (a whole number from 1 to 8)"},
        {words({"--scale="}), "zyrkonada: invalid value '' for '--scale' (a whole number from 1 to 8)"},
        {words({"--mute", "--scale", "99999999999"}),
         "zyrkonada: invalid value '99999999999' for '--scale' (a whole number from 1 to 8)"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse_command_line(c.arguments);
        EXPECT_EQ(line.action, CommandAction::refuse) << c.message;
        EXPECT_EQ(line.message, c.message);
    }
}

}  // namespace
}  // namespace zyr
