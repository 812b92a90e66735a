// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's command line, read before any window opens.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "host/sdl/window_options.h"

namespace zyr {
namespace {

// Feeds argument lists to read_window_command_line and screen sizes to choose_window_scale, and
// compares the results with tables. The first function yields an action, the options and a
// message; the options are checked only when the action is to run, the message when it is to
// refuse. The second yields a scale and whether the request had to be lowered. In both, a scale of
// 0 stands for no --scale given. The argument lists hold views of string literals, which live as
// long as the program.
std::vector<std::string_view> words(std::initializer_list<std::string_view> list) {
    return {list};
}

// Options may come in any of the orders listed, a value may follow as the next word or after an
// equals sign, and a repeated option takes its last value: --scale 3 --scale 1 gives 1.
TEST(WindowOptions, OptionsSetTheWindowThePictureAndTheSpeaker) {
    struct Case {
        std::vector<std::string_view> arguments;
        WindowStart start;
        int scale;
        SpeakerOutput speaker;
        PictureFit fit;
        // Last and with a default, so that rows about other options can leave it out and still
        // check that the contrast stays standard.
        Contrast contrast = Contrast::standard;
    };
    constexpr PictureFit largest = PictureFit::largest;
    const Case cases[] = {
        {{}, WindowStart::windowed, 0, SpeakerOutput::audible, largest},
        {words({"--fullscreen"}), WindowStart::fullscreen, 0, SpeakerOutput::audible, largest},
        {words({"--scale", "2"}), WindowStart::windowed, 2, SpeakerOutput::audible, largest},
        {words({"--scale=8", "--mute"}), WindowStart::windowed, 8, SpeakerOutput::muted, largest},
        {words({"--mute", "--scale", "1", "--fullscreen"}), WindowStart::fullscreen, 1, SpeakerOutput::muted,
         largest},
        {words({"--scale", "3", "--scale", "1"}), WindowStart::windowed, 1, SpeakerOutput::audible, largest},
        {words({"--integer-scale"}), WindowStart::windowed, 0, SpeakerOutput::audible,
         PictureFit::whole_multiples},
        {words({"--fullscreen", "--integer-scale", "--scale", "2"}), WindowStart::fullscreen, 2,
         SpeakerOutput::audible, PictureFit::whole_multiples},
        {words({"--contrast", "high"}), WindowStart::windowed, 0, SpeakerOutput::audible, largest,
         Contrast::high},
        {words({"--contrast=high", "--scale=2"}), WindowStart::windowed, 2, SpeakerOutput::audible, largest,
         Contrast::high},
        {words({"--contrast", "high", "--contrast", "standard"}), WindowStart::windowed, 0,
         SpeakerOutput::audible, largest, Contrast::standard},
    };
    for (const Case& c : cases) {
        const CommandLine line = read_window_command_line(c.arguments);
        const std::string context = "arguments: " + std::to_string(c.arguments.size());
        // The options mean something only for a run, so a refusal ends the test here and prints
        // its message, which names the argument at fault.
        ASSERT_EQ(line.action, CommandAction::run) << context << " " << line.message;
        EXPECT_EQ(line.options.start, c.start) << context;
        EXPECT_EQ(line.options.scale, c.scale) << context;
        EXPECT_EQ(line.options.speaker, c.speaker) << context;
        EXPECT_EQ(line.options.fit, c.fit) << context;
        EXPECT_EQ(line.options.contrast, c.contrast) << context;
    }
}

// The window and its frame (a title bar and borders of up to 64 and 32 pixels) must fit the usable area.
TEST(WindowOptions, AScaleThatDoesNotFitTheScreenIsLoweredAndARequestedOneSaysSo) {
    struct Case {
        const char* what;
        // Empty when the screen's size is not known; then there is nothing to fit against, so a
        // request of 5 stays 5 and no request gives 1.
        std::optional<ScreenArea> usable;
        int requested;
        // Lowered is expected only where a requested scale was reduced. A default that comes out
        // small is still kept, since nobody asked for more.
        WindowScale expected;
    };
    constexpr ScaleChange kept = ScaleChange::kept;
    constexpr ScaleChange lowered = ScaleChange::lowered;
    // The rows follow from a 640 x 480 picture: scale n needs 640n + 32 by 480n + 64. On 1920 x
    // 1053, 2 needs 1312 x 1024 and fits, while 3 needs 1952 in width and does not. On 3840 x
    // 2160, 4 needs 1984 in height and 5 needs 2464, so 4 is the answer. Scale 1 is the floor even
    // where it does not fit, so asking for 1 on 640 x 400 counts as kept.
    const Case cases[] = {
        {"default on a 1024 x 768 screen", ScreenArea{1024, 768}, 0, {1, kept}},
        {"default on 1280 x 1024: 1280 wide leaves no room for the frame at 2x",
         ScreenArea{1280, 1024},
         0,
         {1, kept}},
        {"default on full HD less a panel", ScreenArea{1920, 1053}, 0, {2, kept}},
        {"default on 2560 x 1440", ScreenArea{2560, 1440}, 0, {2, kept}},
        {"default on 4K", ScreenArea{3840, 2160}, 0, {4, kept}},
        {"default on 8K stops at the largest scale", ScreenArea{7680, 4320}, 0, {8, kept}},
        {"--scale 8 on 1280 x 1024", ScreenArea{1280, 1024}, 8, {1, lowered}},
        {"--scale 2 on 1280 x 1024", ScreenArea{1280, 1024}, 2, {1, lowered}},
        {"--scale 2 just fits", ScreenArea{1280 + 32, 960 + 64}, 2, {2, kept}},
        {"--scale 2 one pixel short in height", ScreenArea{1280 + 32, 960 + 63}, 2, {1, lowered}},
        {"--scale 3 on 4K fits", ScreenArea{3840, 2160}, 3, {3, kept}},
        {"--scale 8 on 4K", ScreenArea{3840, 2160}, 8, {4, lowered}},
        {"--scale 1 on a screen smaller than the window stays", ScreenArea{640, 400}, 1, {1, kept}},
        {"default on a screen smaller than the window: 1", ScreenArea{640, 400}, 0, {1, kept}},
        {"--scale 3 on a screen too small even for 1", ScreenArea{640, 400}, 3, {1, lowered}},
        {"an unknown screen keeps the request", std::nullopt, 5, {5, kept}},
        {"an unknown screen: default 1", std::nullopt, 0, {1, kept}},
    };
    for (const Case& c : cases) EXPECT_EQ(choose_window_scale(c.usable, c.requested), c.expected) << c.what;
}

TEST(WindowOptions, SpeedSetsThePace) {
    struct Case {
        std::vector<std::string_view> arguments;
        // With no --speed the pace is 1; as with the scale, the last of several values holds.
        int speed;
    };
    const Case cases[] = {
        {{}, 1},
        {words({"--speed", "1"}), 1},
        {words({"--speed", "2"}), 2},
        {words({"--speed=4", "--mute"}), 4},
        {words({"--fullscreen", "--speed", "8"}), 8},
        {words({"--speed", "8", "--speed", "2"}), 2},
    };
    for (const Case& c : cases) {
        const CommandLine line = read_window_command_line(c.arguments);
        ASSERT_EQ(line.action, CommandAction::run) << line.message;
        EXPECT_EQ(line.options.speed, c.speed) << "arguments: " << c.arguments.size();
    }
}

// The second line puts an unknown option after --version: it must not turn the answer into a
// refusal.
TEST(WindowOptions, HelpAndVersionWinOverTheRest) {
    EXPECT_EQ(read_window_command_line(words({"--mute", "--help"})).action, CommandAction::show_help);
    EXPECT_EQ(read_window_command_line(words({"--version", "--bogus"})).action, CommandAction::show_version);
}

TEST(WindowOptions, BadOptionsAndValuesAreNamed) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string_view message;
    };
    // The rows mark the limits of the parser. A name must match whole, so --full and --speedy are
    // unknown and not short or long forms of real options. A missing value and an empty one
    // (--scale=) get different messages. The word after --scale is its value even when it begins
    // with a dash, as -1 does. The entire value must be a number, which rules out 2x, and
    // 99999999999, too big for 32 bits, must be refused and not wrapped into range.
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
        {words({"--speed"}), "zyrkonada: option '--speed' needs a value"},
        {words({"--speed", "3"}), "zyrkonada: invalid value '3' for '--speed' (1, 2, 4 or 8)"},
        {words({"--speed", "0"}), "zyrkonada: invalid value '0' for '--speed' (1, 2, 4 or 8)"},
        {words({"--speed=16"}), "zyrkonada: invalid value '16' for '--speed' (1, 2, 4 or 8)"},
        {words({"--speed", "08"}), "zyrkonada: invalid value '08' for '--speed' (1, 2, 4 or 8)"},
        {words({"--speed", "x2"}), "zyrkonada: invalid value 'x2' for '--speed' (1, 2, 4 or 8)"},
        {words({"--speed="}), "zyrkonada: invalid value '' for '--speed' (1, 2, 4 or 8)"},
        {words({"--speedy"}), "zyrkonada: unrecognised option '--speedy' (try --help)"},
        {words({"--contrast"}), "zyrkonada: option '--contrast' needs a value"},
        {words({"--contrast", "HIGH"}),
         "zyrkonada: invalid value 'HIGH' for '--contrast' (standard or high)"},
        {words({"--contrast=low"}), "zyrkonada: invalid value 'low' for '--contrast' (standard or high)"},
        {words({"--contrastx"}), "zyrkonada: unrecognised option '--contrastx' (try --help)"},
    };
    for (const Case& c : cases) {
        const CommandLine line = read_window_command_line(c.arguments);
        EXPECT_EQ(line.action, CommandAction::refuse) << c.message;
        // The whole text is compared, so any change to the wording, the quotes or the listed
        // ranges must be made here too.
        EXPECT_EQ(line.message, c.message);
    }
}

}  // namespace
}  // namespace zyr
