// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The one platform a run installs: the display, the key queue and the state of both layers, over one host.
#pragma once

#include <cstdint>
#include <string_view>

#include "catalogue/catalogue.h"
#include "platform/console_state.h"
#include "platform/framebuffer.h"
#include "platform/graphics_state.h"
#include "platform/host.h"
#include "platform/key_areas.h"
#include "platform/key_queue.h"
#include "platform/primitives.h"
#include "platform/program_variables.h"
#include "platform/stroke_font.h"
#include "platform/text_cells.h"
#include "platform/text_metrics.h"

namespace zyr {

// What a host shows: the graphics screen or the text cells.
struct Display {
    DisplayMode mode = DisplayMode::text;
    Framebuffer pixels{screen_width, screen_height};
    TextCells cells;
    int cursor_column = 1;  // screen cell of the text cursor, shown in text mode while a line is read
    int cursor_row = 1;
    bool cursor_shown = false;
    std::uint64_t revision = 0;  // bumped by every call that changes the picture
    void touch() { ++revision; }
};

class Platform {
  public:
    explicit Platform(Host& host);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    Host& host;
    Display display;
    KeyQueue keys;
    GraphicsState graphics;
    FontLibrary fonts;
    ConsoleState console;
    ProgramVariables program;
    KeyAreas key_areas;  // where the screen now shows its buttons and menu lines
    // Working memory the drawing calls keep from one call to the next, so that they allocate nothing.
    FloodFill flood_fill;
    LaidOutText text_layout;
    // The language the lesson is drawn in: null for its own Polish, else the catalogue of drawn texts that a
    // host installs before the program starts; and the screen the texts belong to, its catalogue context.
    const Catalogue* drawn_texts = nullptr;
    std::string_view screen = "title_screen";
};

// The platform the BGI-style and console calls act on. Only valid inside a PlatformScope.
Platform& platform();

// Installs a fresh platform on host for the lifetime of the scope (one program run, or one test case).
class PlatformScope {
  public:
    explicit PlatformScope(Host& host);
    ~PlatformScope();
    PlatformScope(const PlatformScope&) = delete;
    PlatformScope& operator=(const PlatformScope&) = delete;
    Platform& get() { return platform_; }

  private:
    Platform platform_;
    Platform* previous_;
};

// How the program ends: the host's entry point catches it and ends the process (or the test run) with code.
struct ProgramExit {
    int code;
};
[[noreturn]] void end_program(int code);

// Runs program on the installed platform: the code it ended with, 0 if it returned.
int run_to_exit(void (*program)());

}  // namespace zyr
