// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard queue of bytes: a character key gives its code, a function or cursor key 0 then its scan code.
#pragma once

#include <cstdint>
#include <deque>

namespace zyr {

class KeyQueue {
  public:
    void push(std::uint8_t byte) { bytes_.push_back(byte); }
    void push_scan(std::uint8_t scan_code) {
        bytes_.push_back(0);
        bytes_.push_back(scan_code);
    }
    bool empty() const { return bytes_.empty(); }
    std::uint8_t pop() {
        std::uint8_t b = bytes_.front();
        bytes_.pop_front();
        return b;
    }
    // Ctrl-Break is not a byte: it ends the program at the next key read.
    void request_break() { break_requested_ = true; }
    bool break_requested() const { return break_requested_; }

  private:
    std::deque<std::uint8_t> bytes_;
    bool break_requested_ = false;
};

}  // namespace zyr
