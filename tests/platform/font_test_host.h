// A host for text tests: graphics always open, and each outtextxy call recorded with the picture as it stood.
#pragma once

#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/platform.h"

namespace zyr::testing {

struct RecordedText {
    Point at;
    TextStyle style;
    int colour;
    std::string text;
    int lit_pixels_before;  // pixels not black when the host was told: the hook runs before drawing
};

class FontTestHost : public Host {
  public:
    void attach(Platform& p) override { platform = &p; }
    bool open_graphics() override { return true; }
    void close_graphics() override {}
    void delay_ms(int) override {}
    void wait_for_key() override { end_program(3); }
    void poll_keys() override {}
    void set_tone_hz(int) override {}
    TimeOfDay time_of_day() override { return {}; }
    void on_text(const TextEvent& e) override {
        int lit = 0;
        for (auto px : platform->display.pixels.pixels()) lit += px != 0;
        texts.push_back({e.at, e.style, e.colour, std::string(e.text), lit});
    }

    Platform* platform = nullptr;
    std::vector<RecordedText> texts;
};

}  // namespace zyr::testing
