// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a PNG test sheet of SMALL_FONT at sizes 3-6: every printable character and the lesson's words.
// Usage: small_font_sheet OUT.png [FONT_DIRECTORY], the lesson's font directory by default.
#include <cstdio>
#include <string>

#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/platform.h"
#include "platform/png_writer.h"

namespace {

// A host with no window, clock, keyboard or sound: drawing lands in the platform's framebuffer,
// which main saves at the end.
class SheetHost : public zyr::Host {
  public:
    void attach(zyr::Platform&) override {}
    bool open_graphics() override { return true; }
    void close_graphics() override {}
    void delay_ms(int) override {}
    // No key can ever arrive here, so a wait ends the program with status 3, distinct from 1 (font
    // or output failure) and 2 (usage).
    void wait_for_key() override { zyr::end_program(3); }
    void poll_keys() override {}
    void set_tone_hz(int) override {}
    zyr::TimeOfDay time_of_day() override { return {}; }
};

constexpr const char* samples[] = {
    "woda etylowy alkohol 880 2400 14300 0 O D 8 B 1 l I | 5 S",
    "v w a o e c n h m rtec nafta szklo drewno (debowe) lod ** olow",
    "Substancja J/kg  C  Ciala stale  Ciecze  Gazy *  temp. t = 100.0",
    "26.7 Najbardziej Celsjusza ponizej miedz zelazo Olow 0low",
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: small_font_sheet OUT.png [FONT_DIRECTORY]\n");
        return 2;
    }
    const char* directory = argc == 3 ? argv[2] : ZYR_DRIVER_DIRECTORY;
    // Declared before the scope, so it is destroyed after it.
    SheetHost host;
    zyr::PlatformScope scope{host};
    zyr::Platform& p = scope.get();
    int driver = 0, mode = 0;
    zyr::initgraph(driver, mode, directory);
    zyr::settextstyle(zyr::SMALL_FONT, zyr::HORIZ_DIR, 4);
    // Reading the style back shows whether the font was really selected; the size 4 is only for
    // this probe, as the loop sets its own.
    if (zyr::gettextstyle().font != zyr::SMALL_FONT) {
        std::fprintf(stderr, "no small font in %s\n", directory);
        return 1;
    }
    std::string printable;
    // 94 characters, split below into two rows of 47.
    for (int c = 33; c <= 126; ++c) printable += static_cast<char>(c);
    int y = 4;
    // Each size takes 26 * size pixels: 8 for the two rows, 16 for the four samples, 2 for the
    // gap. From y = 4, sizes 3 to 6 end at 4 + 26 * 18 = 472.
    for (int size = 3; size <= 6; ++size) {
        zyr::setcolor(zyr::WHITE);
        zyr::settextstyle(zyr::SMALL_FONT, zyr::HORIZ_DIR, size);
        zyr::outtextxy(4, y, printable.substr(0, 47));
        zyr::outtextxy(4, y + 4 * size, printable.substr(47));
        y += 8 * size;
        for (const char* line : samples) {
            zyr::setcolor(size % 2 == 0 ? zyr::YELLOW : zyr::LIGHTCYAN);
            zyr::outtextxy(4, y, line);
            y += 4 * size;
        }
        y += 2 * size;
    }
    if (!zyr::save_png(p.display.pixels, argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
