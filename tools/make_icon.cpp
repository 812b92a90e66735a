// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the lesson's desktop icon, a thermometer in the lesson's colours, through the graphics layer and
// saves it as PNG in the sizes desktops use: make_icon OUTPUT_DIR writes OUTPUT_DIR/NxN/apps/zyrkonada.png;
// make_icon OUTPUT_DIR WINDOW_ICON_CPP also writes the window's icon as C++ for the window host to embed.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/sdl/window_icon.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/platform.h"
#include "platform/png_writer.h"
#include "platform/types.h"

namespace {

// Enough of a host for drawing: a screen that always starts, no clock, no keys, no sound.
class IconHost final : public zyr::Host {
  public:
    void attach(zyr::Platform&) override {}
    bool open_graphics() override { return true; }
    void close_graphics() override {}
    void delay_ms(int) override {}
    void wait_for_key() override {}
    void poll_keys() override {}
    void set_tone_hz(int) override {}
    zyr::TimeOfDay time_of_day() override { return {}; }
};

constexpr int icon_sizes[] = {16, 32, 48, 64, 128, 256};

// The thermometer on a unit square of side n: frame, tube, bulb and column, marks beside the tube.
void draw_icon(int n) {
    using namespace zyr;
    auto at = [n](int per_mille) { return per_mille * (n - 1) / 1000; };
    setcolor(LIGHTCYAN);
    rectangle(0, 0, n - 1, n - 1);
    const int tube_left = at(440);
    const int tube_right = std::max(at(560), tube_left + 2);
    const int bulb_y = at(780);
    const int bulb_r = std::max(at(130), 3);
    setcolor(WHITE);
    rectangle(tube_left, at(120), tube_right, bulb_y);
    circle((tube_left + tube_right) / 2, bulb_y, bulb_r);
    setfillstyle(SOLID_FILL, RED);
    floodfill((tube_left + tube_right) / 2, bulb_y + bulb_r / 2, WHITE);
    setcolor(RED);
    for (int x = tube_left + 1; x < tube_right; ++x) line(x, at(380), x, bulb_y);
    setcolor(YELLOW);
    for (int mark = 200; mark <= 600; mark += 100) line(at(620), at(mark), at(720), at(mark));
}

// The picture as 0xAARRGGBB words (opaque, through the 16-colour palette), row by row.
bool write_window_icon(const zyr::Framebuffer& icon, const std::string& path) {
    std::ofstream out(path);
    out << "// Written by make_icon: the window's icon, the " << zyr::window_icon_size_px
        << " px desktop icon.\n"
        << "#include \"host/sdl/window_icon.h\"\n\nnamespace zyr {\n\n"
        << "const std::array<std::uint32_t, window_icon_size_px * window_icon_size_px> window_icon_argb{{";
    int column = 0;
    for (std::uint8_t index : icon.pixels()) {
        const zyr::Rgb c = zyr::palette[index & 15];
        char word[16];
        std::snprintf(word, sizeof word, "0x%08X,", 0xFF000000U | c.r << 16 | c.g << 8 | c.b);
        out << (column++ % 8 == 0 ? "\n    " : " ") << word;
    }
    out << "\n}};\n\n}  // namespace zyr\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make_icon OUTPUT_DIR [WINDOW_ICON_CPP]\n");
        return 2;
    }
    IconHost host;
    zyr::PlatformScope scope(host);
    int driver = zyr::DETECT, mode = 0;
    zyr::initgraph(driver, mode, "");
    for (int n : icon_sizes) {
        zyr::clearviewport();
        draw_icon(n);
        zyr::Framebuffer icon(n, n);
        for (int y = 0; y < n; ++y) std::copy_n(scope.get().display.pixels.row(y), n, icon.row(y));
        const std::string size = std::to_string(n) + "x" + std::to_string(n);
        const std::filesystem::path dir = std::filesystem::path(argv[1]) / size / "apps";
        std::filesystem::create_directories(dir);
        if (!zyr::save_png(icon, (dir / "zyrkonada.png").string())) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", (dir / "zyrkonada.png").c_str());
            return 1;
        }
        if (n == zyr::window_icon_size_px && argc == 3 && !write_window_icon(icon, argv[2])) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", argv[2]);
            return 1;
        }
    }
    return 0;
}
