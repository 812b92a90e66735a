// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's command line: GNU-style options read before any window opens.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/languages.h"
#include "host/command_line.h"
#include "host/contrast.h"
#include "host/speed.h"

namespace zyr {

enum class WindowStart : std::uint8_t { windowed, fullscreen };
enum class SpeakerOutput : std::uint8_t { audible, muted };
// How the 4:3 picture fills a window or screen of another size.
enum class PictureFit : std::uint8_t { largest, whole_multiples };
// spoken: each screen's texts said through speech-dispatcher (--speak).
enum class Speech : std::uint8_t { silent, spoken };

struct WindowOptions {
    WindowStart start = WindowStart::windowed;
    int scale = 0;  // window size as a multiple of 640 x 480; 0 picks the largest that fits the desktop
    SpeakerOutput speaker = SpeakerOutput::audible;
    PictureFit fit = PictureFit::largest;
    int speed = normal_speed;  // the host's clock runs this many times faster than the program's delays
    Contrast contrast = Contrast::standard;
    std::string start_topic{};  // --start NAME: a main menu topic's screen table name, checked by the program
    Speech speech = Speech::silent;
    std::string_view language = lesson_language;  // the language the lesson is drawn in, by its code
};

inline constexpr int largest_window_scale = 8;

// Room left around the window for its frame and title bar, whose size is known only once it is shown.
inline constexpr int window_frame_width_px = 32;
inline constexpr int window_frame_height_px = 64;

struct ScreenArea {
    int width = 0;
    int height = 0;
};

enum class ScaleChange : std::uint8_t { kept, lowered };

struct WindowScale {
    int scale = 1;
    ScaleChange change = ScaleChange::kept;
    friend bool operator==(const WindowScale&, const WindowScale&) = default;
};

// The window's scale on a screen with the given usable area (none when unknown): the requested one (0: the
// largest) lowered to the largest whole multiple whose window and frame fit, never below 1.
WindowScale choose_window_scale(std::optional<ScreenArea> usable, int requested_scale);

// The line said on standard error when a requested scale was lowered.
std::string lowered_scale_message(int requested_scale, WindowScale chosen, ScreenArea usable);

CommandLine<WindowOptions> read_window_command_line(std::span<const std::string_view> arguments);

extern const char* const window_usage;

}  // namespace zyr
