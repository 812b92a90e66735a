// A host that does nothing: the screen always opens, no time passes, no sound, and a wait for a key ends the
// run with code 3 as the replay does when its script is spent. Test hosts override only what they watch.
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

}  // namespace zyr::testing
