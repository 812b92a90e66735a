// The lesson in a web page: the framebuffer on a <canvas>, keydown events for the keys, Web Audio for the
// speaker; blocking waits suspend the program (ASYNCIFY) so the page stays alive.
#pragma once

#include <cstdint>
#include <vector>

#include "host/web/key_translation.h"
#include "platform/framebuffer.h"
#include "platform/host.h"

struct EmscriptenKeyboardEvent;

namespace zyr {

class WebHost final : public Host {
  public:
    WebHost();
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    void attach(Platform& platform) override { platform_ = &platform; }
    bool open_graphics() override;
    void close_graphics() override {}
    void delay_ms(int ms) override;
    void wait_for_key() override;
    void poll_keys() override;
    void set_tone_hz(int hz) override;
    TimeOfDay time_of_day() override;

    // Silences the speaker and shows how the program ended, in place of the dead canvas; call it before the
    // platform goes.
    void show_end(int exit_code);

    // A keydown taken while the program waits; returns whether the browser may still act on it.
    BrowserDefault take_key(const EmscriptenKeyboardEvent& event);
    // Sizes the canvas to the page: whole device pixels per screen pixel where they fit, 4:3 always.
    void fit_canvas();

  private:
    enum class Urgency : std::uint8_t { throttled, immediate };

    bool input_ready() const;
    void wait_ms(int ms);
    bool picture_changed() const;
    int ms_until_frame_due() const;
    void present_if_changed(Urgency urgency);
    void present();
    bool cursor_phase_on() const;
    int ms_to_next_blink() const;
    double next_deadline_ms(int ms);
    double tone_stamp_ms() const;

    Platform* platform_ = nullptr;
    bool canvas_open_ = false;
    Framebuffer text_picture_;
    std::vector<std::uint32_t> rgba_;
    std::uint64_t presented_revision_ = 0;
    bool presented_cursor_phase_ = false;
    bool presented_once_ = false;
    double last_present_ms_ = -1e9;

    double start_ms_;
    double last_deadline_ms_ = 0;  // the running deadline of a chain of delays
    bool deadline_chain_ = false;
    int idle_polls_ = 0;
};

}  // namespace zyr
