// The window program's command line: GNU-style options read before any window opens.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zyr {

enum class WindowStart : std::uint8_t { windowed, fullscreen };
enum class SpeakerOutput : std::uint8_t { audible, muted };

struct WindowOptions {
    WindowStart start = WindowStart::windowed;
    int scale = 0;  // window size as a multiple of 640 x 480; 0 picks the largest that fits the desktop
    SpeakerOutput speaker = SpeakerOutput::audible;
};

inline constexpr int largest_window_scale = 8;

enum class CommandAction : std::uint8_t { run, show_help, show_version, refuse };

struct CommandLine {
    CommandAction action = CommandAction::run;
    WindowOptions options;
    std::string message;  // with refuse: one line naming the bad option or value
};

CommandLine parse_command_line(std::span<const std::string_view> arguments);

extern const char* const window_usage;

}  // namespace zyr
