// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// A host for the graphics calls: a screen that opens or not, and a record of what the platform told it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "support/stub_host.h"

namespace zyr::testing {

enum class Screen { present, absent };

class GraphicsTestHost : public StubHost {
  public:
    explicit GraphicsTestHost(Screen screen = Screen::present) : screen_(screen) {}

    bool open_graphics() override {
        ++opens;
        return screen_ == Screen::present;
    }
    void close_graphics() override { ++closes; }
    void on_write(const WriteEvent& e) override { writes.emplace_back(e.text); }
    void on_mode(DisplayMode mode) override { modes.push_back(mode); }
    void on_key_areas(std::span<const KeyArea> areas) override {
        key_areas.emplace_back(areas.begin(), areas.end());
    }

    int opens = 0;
    int closes = 0;
    std::vector<std::string> writes;
    std::vector<DisplayMode> modes;
    std::vector<std::vector<KeyArea>> key_areas;  // as each change told them

  private:
    Screen screen_;
};

// The exit code a call ends the program with, or nothing if it returns.
template <typename Call>
std::optional<int> exit_code_of(Call&& call) {
    try {
        call();
    } catch (const ProgramExit& e) {
        return e.code;
    }
    return std::nullopt;
}

}  // namespace zyr::testing
