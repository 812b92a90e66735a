// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Bases for test hosts. StubHost does nothing: the screen always opens, no time passes, no sound, and a wait
// for a key ends the run with code 3 as the replay does when its script is spent. Test hosts override only
// what they watch.
#pragma once

#include "platform/host.h"
#include "platform/platform.h"

namespace zyr::testing {

class StubHost : public Host {
  public:
    void attach(Platform& p) override { platform = &p; }
    bool open_graphics() override { return true; }
    void close_graphics() override {}
    void delay_ms(int) override {}
    void wait_for_key() override { end_program(3); }
    void poll_keys() override {}
    void set_tone_hz(int) override {}
    TimeOfDay time_of_day() override { return {}; }

    Platform* platform = nullptr;
};

// A host that passes every call on to another one (the headless host, say); a test host derived from it
// overrides only what it changes.
class ForwardingHost : public Host {
  public:
    explicit ForwardingHost(Host& inner) : inner_(inner) {}
    void attach(Platform& p) override { inner_.attach(p); }
    bool open_graphics() override { return inner_.open_graphics(); }
    void close_graphics() override { inner_.close_graphics(); }
    void delay_ms(int ms) override { inner_.delay_ms(ms); }
    void wait_for_key() override { inner_.wait_for_key(); }
    void poll_keys() override { inner_.poll_keys(); }
    void set_tone_hz(int hz) override { inner_.set_tone_hz(hz); }
    TimeOfDay time_of_day() override { return inner_.time_of_day(); }
    void on_text(const TextEvent& e) override { inner_.on_text(e); }
    void on_draw(const DrawEvent& e) override { inner_.on_draw(e); }
    void on_write(const WriteEvent& e) override { inner_.on_write(e); }
    void on_line(std::string_view text) override { inner_.on_line(text); }
    void on_read(std::uint8_t byte) override { inner_.on_read(byte); }
    void on_mode(DisplayMode mode) override { inner_.on_mode(mode); }
    void on_screen(std::string_view name) override { inner_.on_screen(name); }

  protected:
    Host& inner_;
};

}  // namespace zyr::testing
