// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// A host for text tests: graphics always open, and each outtextxy call recorded with the picture as it stood.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/stub_host.h"

namespace zyr::testing {

struct RecordedText {
    Point at;
    TextStyle style;
    int colour;
    std::string text;
    int lit_pixels_before;  // pixels not black when the host was told: the hook runs before drawing
};

class FontTestHost : public StubHost {
  public:
    void on_text(const TextEvent& e) override {
        int lit = 0;
        for (auto px : platform->display.pixels.pixels()) lit += px != 0;
        texts.push_back({e.at, e.style, e.colour, std::string(e.text), lit});
    }

    std::vector<RecordedText> texts;
};

// Graphics on, fonts from the build's data directory, on a black screen.
class TextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.graphics.active = true;
        p.graphics.directory = ZYR_TEST_DRIVER_DIRECTORY;
        p.display.mode = DisplayMode::graphics;
    }
    FontTestHost host;
    PlatformScope scope{host};
    Platform& p = scope.get();
};

}  // namespace zyr::testing
