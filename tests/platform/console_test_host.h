// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// A host for console tests: keys handed over when the console waits, and a record of what it was told.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "support/stub_host.h"

namespace zyr::testing {

class ConsoleTestHost : public StubHost {
  public:
    void delay_ms(int ms) override { delayed_ms += ms; }
    // Everything still to type reaches the queue at the first wait; with nothing left the run ends like
    // exit 3.
    void wait_for_key() override {
        ++waits;
        if (to_type.empty()) end_program(3);
        while (!to_type.empty()) {
            platform->keys.push(to_type.front());
            to_type.pop_front();
        }
    }
    void poll_keys() override { ++polls; }
    void set_tone_hz(int hz) override { tones.push_back(hz); }
    TimeOfDay time_of_day() override { return time; }
    void on_write(const WriteEvent& e) override {
        writes.push_back(std::to_string(e.column) + " " + std::to_string(e.row) + " " +
                         std::to_string(e.foreground) + " " + std::to_string(e.background) + " " +
                         std::string(e.text));
    }
    void on_line(std::string_view text) override { lines.emplace_back(text); }
    void on_read(std::uint8_t byte) override { reads.push_back(byte); }
    void on_mode(DisplayMode mode) override { modes.push_back(mode); }

    void type(std::initializer_list<std::uint8_t> bytes) { to_type.insert(to_type.end(), bytes); }
    void type(std::string_view text) { to_type.insert(to_type.end(), text.begin(), text.end()); }

    std::deque<std::uint8_t> to_type;
    TimeOfDay time{};
    int waits = 0;
    int polls = 0;
    int delayed_ms = 0;
    std::vector<int> tones;
    std::vector<std::string> writes;
    std::vector<std::string> lines;
    std::vector<std::uint8_t> reads;
    std::vector<DisplayMode> modes;
};

// The characters of screen cells x1..x2 on row, as a string.
inline std::string cell_row(const Display& d, int row, int x1 = 1, int x2 = 80) {
    std::string out;
    for (int x = x1; x <= x2; ++x) out += static_cast<char>(d.cells.at(x, row).ch);
    return out;
}

}  // namespace zyr::testing
