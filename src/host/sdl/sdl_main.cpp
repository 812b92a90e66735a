// The lesson as a pupil runs it: one window, the keyboard and the speaker.
#include <cstdio>
#include <string_view>
#include <vector>

#include "host/sdl/sdl_host.h"
#include "host/sdl/window_options.h"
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

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const zyr::CommandLine command = zyr::parse_command_line(arguments);
    switch (command.action) {
        case zyr::CommandAction::show_help:
            std::fputs(zyr::window_usage, stdout);
            return 0;
        case zyr::CommandAction::show_version:
            std::printf("zyrkonada %s\n", ZYR_VERSION);
            return 0;
        case zyr::CommandAction::refuse:
            std::fprintf(stderr, "%s\n", command.message.c_str());
            return 2;
        case zyr::CommandAction::run:
            break;
    }
    zyr::SdlHost host(command.options);
    int code = 0;
    {
        zyr::PlatformScope scope(host);
        code = zyr::run_to_exit(zyr::program_main);
        if (!host.has_window()) print_text_screen(scope.get().display);
    }
    host.shut_down();
    std::fflush(stdout);
    return code;
}
