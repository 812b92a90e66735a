// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson in a web page: the framebuffer on a <canvas>, keydown events for the keys, Web Audio for the
// speaker; blocking waits suspend the program (ASYNCIFY) so the page stays alive. The page around it also
// hears what each screen says (for a screen reader), which screen runs, and when a line is typed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/contrast.h"
#include "host/frame_update.h"
#include "host/pacing.h"
#include "host/speech/spoken_text.h"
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

    void attach(Platform& platform) override;
    bool open_graphics() override;
    void close_graphics() override {}
    void delay_ms(int ms) override;
    void wait_for_key() override;
    void poll_keys() override;
    void set_tone_hz(int hz) override;
    TimeOfDay time_of_day() override;

    void on_text(const TextEvent& event) override;
    void on_write(const WriteEvent& event) override;
    void on_draw(const DrawEvent& event) override;
    void on_mode(DisplayMode mode) override;
    void on_screen(std::string_view name) override;
    void on_end_screen() override { show_palette_of(end_screen_name); }
    void on_line_start(LineUse use) override;
    void on_line(std::string_view text) override;
    void on_key_areas(std::span<const KeyArea> areas) override;
    void on_sound_cue(SoundCue cue) override { spoken_.sound_cue(cue); }

    // Silences the speaker and shows how the program ended, in place of the dead canvas; call it before the
    // platform goes.
    void show_end(int exit_code);

    // A keydown taken while the program waits; returns whether the browser may still act on it.
    BrowserDefault take_key(const EmscriptenKeyboardEvent& event);
    // A key the page gives by name (an on-screen key, a character from its input element), with no modifier.
    void take_page_key(std::string_view key);
    // The page's contrast toggle: the picture is shown again, whole, through that palette.
    void show_in(Contrast contrast);
    // The palette shown now: the page's contrast, for the screen shown.
    const Palette& shown_palette() const { return palette_for(contrast_, screen_); }

  private:
    void show_palette_of(std::string_view screen);  // shows the picture in that screen's palette
    // The page's clock (performance.now()), which the frame rate and the cursor blink keep to.
    class PageClock final : public PaceClock {
      public:
        std::int64_t now_ns() override;
    };

    void push_key(const TranslatedKey& key);
    void say_news();
    bool input_ready() const;
    void wait_ms(int ms);
    FrameUpdate pending_update() const;
    int ms_until_frame_due() const;
    void present_if_changed(Urgency urgency);
    void present();
    void present_whole(const ShownFrame& now);
    void present_cell(const ShownFrame& now, CellPosition cell);
    void colour_rows(const Framebuffer& source, int x, int y, int width, int height);
    void take_colours();
    bool in_deadline_chain() const;
    double tone_stamp_ms() const;

    Platform* platform_ = nullptr;
    bool canvas_open_ = false;
    Framebuffer text_picture_;
    std::uint32_t colours_[16];
    Contrast contrast_ = Contrast::standard;
    std::string screen_;  // the screen table's name of the screen shown, "" before the first
    std::vector<std::uint32_t> rgba_;
    std::optional<ShownFrame> shown_;
    LineTyping typing_ = LineTyping::none;
    SpokenText spoken_;

    PageClock clock_;
    FramePacer frames_{clock_};
    CursorBlink blink_{clock_};
    PollBackoff polls_{0};  // events come only while the program waits: every poll without news waits
    DelayChain delays_;     // on the program's clock, which the page's pace runs faster
};

}  // namespace zyr
