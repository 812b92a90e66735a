// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/window_options.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/framebuffer.h"

namespace zyr {

// Turns the arguments into a CommandLine and later fits the window's scale to the screen.
// parse_command_line walks the arguments once, setting options as it goes, and returns early for
// help, version or the first bad argument. Options with a value go through option_value, which may
// step the shared index past that value, and then through a check of their own.
// choose_window_scale works apart from the parsing, taking 0 as no request, and
// lowered_scale_message words its result when a request was cut.
const char* const window_usage =
    "usage: zyrkonada [--fullscreen] [--scale N] [--integer-scale] [--mute] [--speed N]\n"
    "                 [--contrast standard|high]\n"
    "An interactive lesson on heat, in Polish. F1-F9 open the topics, Esc goes back.\n"
    "  --fullscreen     start in fullscreen (Alt+Enter toggles it)\n"
    "  --scale N        window of N times 640 x 480 (1 to 8); by default, and when N\n"
    "                   does not fit the screen, the largest that fits\n"
    "  --integer-scale  show the picture at whole multiples only, black around it\n"
    "                   (otherwise fullscreen and resized windows show the largest\n"
    "                   4:3 picture that fits, each edge smoothed over one pixel)\n"
    "  --mute           keep the speaker silent\n"
    "  --speed N        the teacher's pace: every delay and tone N times shorter, at the\n"
    "                   same pitch (1, 2, 4 or 8)\n"
    "  --contrast high  show the picture through the high-contrast palette (for a\n"
    "                   projector); --contrast standard is the default\n"
    "  --help           show this text and exit\n"
    "  --version        show the version and exit\n";

namespace {

// The options go back at their defaults, so nothing read before the bad argument is kept.
CommandLine refused(std::string message) {
    return {CommandAction::refuse, {}, "zyrkonada: " + std::move(message)};
}

std::optional<int> scale_of(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "3x" stops before the end and is refused, and "+3", an
    // empty value or one too large for an int fails in from_chars. "03" passes as 3.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < 1 || value > largest_window_scale) return std::nullopt;
    return value;
}

// The value of an option given as "--name VALUE" or "--name=VALUE"; nothing if it is not this option.
struct OptionValue {
    bool given = false;
    bool missing = false;
    std::string_view value;
};

// Moves i only when it takes the following argument as the value, so the caller can try one name
// after another on the same argument.
OptionValue option_value(std::string_view name, std::span<const std::string_view> arguments, std::size_t& i) {
    const std::string_view argument = arguments[i];
    if (argument == name) {
        if (i + 1 == arguments.size()) return {true, true, {}};
        // The next argument is taken whatever it looks like: "--scale --mute" gives the value
        // "--mute", which scale_of then refuses.
        return {true, false, arguments[++i]};
    }
    // The size check keeps the index in bounds, and the '=' keeps a longer name such as "--scaled"
    // from matching. "--scale=" counts as given with an empty value, not as missing.
    if (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '=')
        return {true, false, argument.substr(name.size() + 1)};
    return {};
}

CommandLine needs_value(std::string_view name) {
    return refused("option '" + std::string(name) + "' needs a value");
}

}  // namespace

CommandLine parse_command_line(std::span<const std::string_view> arguments) {
    CommandLine line;
    // A repeated option overwrites the earlier one, so the last wins. Help and version win over
    // what follows them, but a bad argument before them is refused first.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help") return {CommandAction::show_help, {}, {}};
        if (argument == "--version") return {CommandAction::show_version, {}, {}};
        if (argument == "--fullscreen") {
            line.options.start = WindowStart::fullscreen;
        } else if (argument == "--mute") {
            line.options.speaker = SpeakerOutput::muted;
        } else if (argument == "--integer-scale") {
            line.options.fit = PictureFit::whole_multiples;
        } else if (const OptionValue scale = option_value("--scale", arguments, i); scale.given) {
            if (scale.missing) return needs_value("--scale");
            const std::optional<int> value = scale_of(scale.value);
            if (!value)
                return refused("invalid value '" + std::string(scale.value) +
                               "' for '--scale' (a whole number from 1 to " +
                               std::to_string(largest_window_scale) + ")");
            line.options.scale = *value;
        } else if (const OptionValue speed = option_value("--speed", arguments, i); speed.given) {
            if (speed.missing) return needs_value("--speed");
            const std::optional<int> value = speed_of(speed.value);
            if (!value)
                return refused("invalid value '" + std::string(speed.value) + "' for '--speed' (" +
                               speeds_named + ")");
            line.options.speed = *value;
        } else if (const OptionValue contrast = option_value("--contrast", arguments, i); contrast.given) {
            if (contrast.missing) return needs_value("--contrast");
            const std::optional<Contrast> value = contrast_named(contrast.value);
            if (!value)
                return refused("invalid value '" + std::string(contrast.value) +
                               "' for '--contrast' (standard or high)");
            line.options.contrast = *value;
        } else {
            return refused("unrecognised option '" + std::string(argument) + "' (try --help)");
        }
    }
    return line;
}

WindowScale choose_window_scale(std::optional<ScreenArea> usable, int requested_scale) {
    const int wanted = requested_scale > 0 ? requested_scale : largest_window_scale;
    // With the screen unknown nothing can be checked: a request is kept as it is, and the default
    // falls back to 1 instead of the largest.
    if (!usable) return {requested_scale > 0 ? requested_scale : 1, ScaleChange::kept};
    // For a 640 x 480 picture on a usable 1920 x 1040, the width gives 1888 / 640 = 2 and the
    // height 976 / 480 = 2, so 2 fits.
    const int fits = std::min((usable->width - window_frame_width_px) / screen_width,
                              (usable->height - window_frame_height_px) / screen_height);
    // On a screen too small even for one multiple, fits is 0 or less and the scale is still 1.
    // wanted is at least 1, as clamp needs its bounds in order.
    const int scale = std::clamp(fits, 1, wanted);
    // The default is not a request: choosing it says nothing.
    return {scale, requested_scale > 0 && scale < requested_scale ? ScaleChange::lowered : ScaleChange::kept};
}

// The size named is the whole usable area, before the frame's room is taken off: 1920 x 1600 is
// reported as too small for scale 3, though 3 * 640 is just 1920.
std::string lowered_scale_message(int requested_scale, WindowScale chosen, ScreenArea usable) {
    return "zyrkonada: --scale " + std::to_string(requested_scale) + " does not fit the screen's usable " +
           std::to_string(usable.width) + " x " + std::to_string(usable.height) + " pixels; using --scale " +
           std::to_string(chosen.scale);
}

}  // namespace zyr
