// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/window_options.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/framebuffer.h"

namespace zyr {

// Turns the window program's arguments into a WindowOptions and settles how large the window may
// be. Each row of a table pairs an option's name and form with a function that stores it in the
// options or hands back a refusal, and read_command_line is given that table. The scale read
// there, 0 when none was asked for, is then meant for choose_window_scale, whose result tells
// whether lowered_scale_message has something to report. The usage text is written by hand apart
// from the table, so a changed option or limit has to be changed in both.
const char* const window_usage =
    "usage: zyrkonada [--fullscreen] [--scale N] [--integer-scale] [--mute] [--speed N]\n"
    "                 [--contrast standard|high] [--start TOPIC] [--speak] [--lang pl|en]\n"
    "An interactive lesson on heat, in Polish. F1-F9 open the topics, Esc goes back.\n"
    "Pause freezes the lesson, its delays and tones alike, until the next key (which is\n"
    "not passed on); F11 and F10, which the lesson does not read, step the pace up and\n"
    "down through 1, 2, 4 and 8 at once.\n"
    "  --fullscreen     start in fullscreen (Alt+Enter toggles it)\n"
    "  --scale N        window of N times 640 x 480 (1 to 8); by default, and when N\n"
    "                   does not fit the screen, the largest that fits\n"
    "  --integer-scale  show the picture at whole multiples only, black around it\n"
    "                   (otherwise fullscreen and resized windows show the largest\n"
    "                   4:3 picture that fits, each edge smoothed over one pixel)\n"
    "  --mute           keep the speaker silent\n"
    "  --speed N        the teacher's pace: every delay and tone N times shorter, at the\n"
    "                   same pitch (1, 2, 4 or 8); F11 and F10 step it while running\n"
    "  --contrast high  show the picture through the high-contrast palette (for a\n"
    "                   projector); --contrast standard is the default\n"
    "  --start TOPIC    open a topic of the main menu at once, as if chosen there\n"
    "                   (heat_page, temperature_page, mass_page, specific_heat_page,\n"
    "                   melting_page, vaporisation_page, mechanical_equivalent_page,\n"
    "                   calorimetry_menu, test_run); Esc leads to the main menu\n"
    "  --speak          say each screen's texts in the lesson's language through speech-dispatcher;\n"
    "                   F12 says the screen again\n"
    "  --lang en        the lesson in English (pl, its own Polish, is the default)\n"
    "  --help           show this text and exit\n"
    "  --version        show the version and exit\n";

namespace {

// The whole text has to be one number: "2x" parses as 2 but leaves end at the x, and is refused
// like an empty text, "+2" or a number too large for int.
std::optional<int> scale_of(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // Refusing 0 here keeps it free to mean that no scale was requested.
    if (value < 1 || value > largest_window_scale) return std::nullopt;
    return value;
}

using Row = OptionRow<WindowOptions>;
using enum OptionForm;

// Returning nullopt accepts the option; a Refusal with text rejects it. Each row touches a
// different field, so different options do not disturb one another.
constexpr Row window_option_rows[] = {
    {"--fullscreen", flag,
     [](WindowOptions& o, const GivenOption&) -> Refusal {
         o.start = WindowStart::fullscreen;
         return std::nullopt;
     }},
    {"--mute", flag,
     [](WindowOptions& o, const GivenOption&) -> Refusal {
         o.speaker = SpeakerOutput::muted;
         return std::nullopt;
     }},
    {"--speak", flag,
     [](WindowOptions& o, const GivenOption&) -> Refusal {
         o.speech = Speech::spoken;
         return std::nullopt;
     }},
    {"--integer-scale", flag,
     [](WindowOptions& o, const GivenOption&) -> Refusal {
         o.fit = PictureFit::whole_multiples;
         return std::nullopt;
     }},
    {"--scale", with_value,
     [](WindowOptions& o, const GivenOption& given) -> Refusal {
         const std::optional<int> value = scale_of(given.value);
         // The bound in the message follows largest_window_scale, and a refused value leaves
         // o.scale as it was.
         if (!value) return given.invalid("a whole number from 1 to " + std::to_string(largest_window_scale));
         o.scale = *value;
         return std::nullopt;
     }},
    {"--speed", with_value,
     [](WindowOptions& o, const GivenOption& given) { return take_speed(o.speed, given); }},
    {"--contrast", with_value,
     [](WindowOptions& o, const GivenOption& given) { return take_contrast(o.contrast, given); }},
    {"--start", with_value,
     [](WindowOptions& o, const GivenOption& given) -> Refusal {
         // Taken as given: an unknown topic name is not refused at this point.
         o.start_topic = given.value;
         return std::nullopt;
     }},
    {"--lang", with_value,
     [](WindowOptions& o, const GivenOption& given) { return take_language(o.language, given); }},
};

}  // namespace

CommandLine<WindowOptions> read_window_command_line(std::span<const std::string_view> arguments) {
    return read_command_line(CommandLineRules<WindowOptions>{"zyrkonada", window_option_rows}, arguments);
}

WindowScale choose_window_scale(std::optional<ScreenArea> usable, int requested_scale) {
    const int wanted = requested_scale > 0 ? requested_scale : largest_window_scale;
    // With no area to measure against, a request stands as it is, while the default falls back to
    // 1 rather than to the largest.
    if (!usable) return {requested_scale > 0 ? requested_scale : 1, ScaleChange::kept};
    // The frame's room comes off before the whole-number division. For a 640 x 480 picture on 1920
    // x 1080, 1888 / 640 and 1016 / 480 both give 2, so a request for 3 is lowered to 2.
    const int fits = std::min((usable->width - window_frame_width_px) / screen_width,
                              (usable->height - window_frame_height_px) / screen_height);
    // On a very small screen fits can be 0 or negative, and the scale is still 1. wanted is at
    // least 1, as std::clamp needs its bounds in order.
    const int scale = std::clamp(fits, 1, wanted);
    // The default is not a request: choosing it says nothing.
    return {scale, requested_scale > 0 && scale < requested_scale ? ScaleChange::lowered : ScaleChange::kept};
}

// The size named is the whole usable area, without the frame's room taken off: 1300 x 1000 lowers
// a request for 2 to 1, although 1280 x 960 alone would fit.
std::string lowered_scale_message(int requested_scale, WindowScale chosen, ScreenArea usable) {
    return "zyrkonada: --scale " + std::to_string(requested_scale) + " does not fit the screen's usable " +
           std::to_string(usable.width) + " x " + std::to_string(usable.height) + " pixels; using --scale " +
           std::to_string(chosen.scale);
}

}  // namespace zyr
