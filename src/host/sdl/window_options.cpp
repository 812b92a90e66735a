#include "host/sdl/window_options.h"

#include <charconv>
#include <optional>

namespace zyr {

const char* const window_usage =
    "usage: zyrkonada [--fullscreen] [--scale N] [--mute]\n"
    "An interactive lesson on heat, in Polish. F1-F9 open the topics, Esc goes back.\n"
    "  --fullscreen  start in fullscreen (Alt+Enter toggles it)\n"
    "  --scale N     window of N times 640 x 480 (1 to 8)\n"
    "  --mute        keep the speaker silent\n"
    "  --help        show this text and exit\n"
    "  --version     show the version and exit\n";

namespace {

CommandLine refused(std::string message) {
    return {CommandAction::refuse, {}, "zyrkonada: " + std::move(message)};
}

std::optional<int> scale_of(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < 1 || value > largest_window_scale) return std::nullopt;
    return value;
}

}  // namespace

CommandLine parse_command_line(std::span<const std::string_view> arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help") return {CommandAction::show_help, {}, {}};
        if (argument == "--version") return {CommandAction::show_version, {}, {}};
        if (argument == "--fullscreen") {
            line.options.start = WindowStart::fullscreen;
        } else if (argument == "--mute") {
            line.options.speaker = SpeakerOutput::muted;
        } else if (argument == "--scale" || argument.starts_with("--scale=")) {
            std::string_view value;
            if (argument == "--scale") {
                if (i + 1 == arguments.size()) return refused("option '--scale' needs a value");
                value = arguments[++i];
            } else {
                value = argument.substr(8);
            }
            const std::optional<int> scale = scale_of(value);
            if (!scale)
                return refused("invalid value '" + std::string(value) +
                               "' for '--scale' (a whole number from 1 to " +
                               std::to_string(largest_window_scale) + ")");
            line.options.scale = *scale;
        } else {
            return refused("unrecognised option '" + std::string(argument) + "' (try --help)");
        }
    }
    return line;
}

}  // namespace zyr
