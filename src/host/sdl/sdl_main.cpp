// The lesson as a pupil runs it: one window, the keyboard and the speaker.
#include <cstdio>
#include <string_view>

#include "host/sdl/sdl_host.h"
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

int main() {
    zyr::SdlHost host;
    int code = 0;
    {
        zyr::PlatformScope scope(host);
        try {
            zyr::program_main();
        } catch (const zyr::ProgramExit& exit) {
            code = exit.code;
        }
        if (!host.has_window()) print_text_screen(scope.get().display);
    }
    host.shut_down();
    std::fflush(stdout);
    return code;
}
