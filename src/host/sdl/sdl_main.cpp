// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson as a pupil runs it: one window, the keyboard and the speaker.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/sdl/sdl_host.h"
#include "host/sdl/window_options.h"
#include "host/stop_signals.h"
#include "platform/platform.h"
#include "shell/screens.h"

namespace {

// Without a window the text screen (where the graphics error goes) is shown on the terminal.
void print_text_screen(const zyr::Display& display) {
    for (int row = 1; row <= zyr::text_rows; ++row) {
        char line[zyr::text_columns + 1];
        int length = 0;
        for (int column = 1; column <= zyr::text_columns; ++column) {
            line[column - 1] = static_cast<char>(display.cells.at(column, row).ch);
            if (line[column - 1] != ' ' && line[column - 1] != '\0') length = column;
        }
        if (length > 0) std::printf("%.*s\n", length, line);
    }
}

// The window program's own failures (no memory left, say), told apart from the lesson's codes.
constexpr int exit_program_failed = 4;

// Without speech-dispatcher the lesson goes on silent, the reason said once.
void start_speech(zyr::SdlHost& host, std::string_view language) {
    auto opened = zyr::open_speech_dispatcher(language);
    if (auto* why = std::get_if<std::string>(&opened)) {
        std::fprintf(stderr,
                     "zyrkonada: --speak: no speech-dispatcher (%s); the lesson goes on without speech\n",
                     why->c_str());
        return;
    }
    host.speak_through(std::move(std::get<std::unique_ptr<zyr::SpeechOutput>>(opened)));
}

// The topic --start names, opened at once as if chosen from the main menu.
zyr::screen_id start_topic = zyr::screen_id::main_menu;
void program_at_start_topic() {
    zyr::program_main_at(start_topic);
}

int run_lesson(const zyr::WindowOptions& options) {
    zyr::SdlHost host(options);
    if (options.speech == zyr::Speech::spoken) start_speech(host, options.language);
    int code = 0;
    try {
        zyr::PlatformScope scope(host);
        code = zyr::run_to_exit(options.start_topic.empty() ? zyr::program_main : program_at_start_topic);
        if (!host.has_window()) print_text_screen(scope.get().display);
    } catch (const zyr::StoppedBySignal& stop) {
        host.shut_down();
        zyr::end_by_signal(stop.signal);
    }
    host.shut_down();
    std::fflush(stdout);
    return code;
}

// --help and --version: an answer that does not reach standard output (a full disk, a closed pipe) is a
// failure, said on standard error.
int answered() {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "zyrkonada: cannot write to standard output: %s\n", std::strerror(errno));
    return exit_program_failed;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const zyr::CommandLine command = zyr::read_window_command_line(arguments);
    switch (command.action) {
        case zyr::CommandAction::show_help:
            std::fputs(zyr::window_usage, stdout);
            return answered();
        case zyr::CommandAction::show_version:
            std::printf("zyrkonada %s\n", ZYR_VERSION);
            return answered();
        case zyr::CommandAction::refuse:
            std::fprintf(stderr, "%s\n", command.message.c_str());
            return 2;
        case zyr::CommandAction::run:
            break;
    }
    if (!command.options.start_topic.empty()) {
        const std::optional<zyr::screen_id> topic = zyr::main_menu_topic_named(command.options.start_topic);
        if (!topic) {
            std::fprintf(stderr, "zyrkonada: %s\n",
                         zyr::GivenOption{"--start", command.options.start_topic}
                             .invalid(zyr::main_menu_topic_names())
                             .c_str());
            return 2;
        }
        start_topic = *topic;
    }
    // Before SDL starts its threads, so that the signals come to the watching thread alone.
    zyr::watch_stop_signals(zyr::SdlHost::wake_for_stop);
    try {
        return run_lesson(command.options);
    } catch (const std::bad_alloc&) {
        std::fputs("zyrkonada: out of memory\n", stderr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zyrkonada: %s\n", e.what());
    } catch (...) {
        std::fputs("zyrkonada: an unexpected failure\n", stderr);
    }
    return exit_program_failed;
}
