// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson in a real window: SDL2 video for the picture and keys, SDL2 audio for the speaker.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/frame_update.h"
#include "host/pacing.h"
#include "host/sdl/host_system.h"
#include "host/sdl/speaker.h"
#include "host/sdl/speech_output.h"
#include "host/sdl/window_options.h"
#include "host/speech/spoken_text.h"
#include "platform/framebuffer.h"
#include "platform/host.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;
struct SDL_KeyboardEvent;

namespace zyr {

class SdlHost final : public Host {
  public:
    // system: the clock and screen uploads to use instead of the system's own, audio the stream to play the
    // speaker into instead of SDL's (tests).
    explicit SdlHost(const WindowOptions& options = {}, HostSystem* system = nullptr,
                     std::unique_ptr<AudioOutput> audio = nullptr);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    void attach(Platform& platform) override;
    bool open_graphics() override;
    void close_graphics() override;
    void delay_ms(int ms) override;
    void wait_for_key() override;
    void poll_keys() override;
    void set_tone_hz(int hz) override;
    TimeOfDay time_of_day() override;
    void on_screen(std::string_view name) override;
    void on_end_screen() override { show_palette_of(end_screen_name); }

    // With a speech output each screen's texts are said, a screen at a time, cut short by the next key;
    // F12 says the screen again.
    void speak_through(std::unique_ptr<SpeechOutput> speech);
    void on_text(const TextEvent& event) override;
    void on_write(const WriteEvent& event) override;
    void on_draw(const DrawEvent& event) override;
    void on_mode(DisplayMode mode) override;
    void on_line(std::string_view text) override;
    void on_sound_cue(SoundCue cue) override;

    bool has_window() const { return window_ != nullptr; }
    const Speaker& speaker() const { return speaker_; }
    // The palette the picture is shown through: the contrast asked for, for the screen shown now.
    const Palette& shown_palette() const { return palette_for(options_.contrast, screen_); }

    // Silences the speaker and closes the window and SDL; the entry point calls it once the program has
    // ended.
    void shut_down();

    // Wakes the host's event wait so that it sees a stop signal (host/stop_signals.h) at once; called on
    // the signals' own thread.
    static void wake_for_stop(int signal);

  private:
    void show_palette_of(std::string_view screen);  // shows the picture in that screen's palette
    void pump_events();
    void wait_event_ms(int timeout_ms);
    void wait_events_until_ns(std::int64_t deadline_ns);
    void handle_event(const SDL_Event& event);
    void end_if_closed();
    void destroy_window();
    void stop_video();
    ShownFrame frame_now() const;
    FrameUpdate pending_update() const;
    int ms_until_frame_due() const;
    void present_if_changed(Urgency urgency);
    void present();
    void draw_whole(SDL_Surface* surface, const ShownFrame& now);
    PictureRect picture_rect(const SDL_Surface* surface) const;
    bool draw_cells(SDL_Surface* surface, const FrameUpdate& update, const ShownFrame& now);
    void start_speaker_after_first_frame();
    void release_speaker_if_idle(std::int64_t latest_ns);
    int ms_until_speaker_release(std::int64_t latest_ns) const;
    std::int64_t next_deadline_ns(int ms);
    std::int64_t tone_stamp_ns() const;
    std::int64_t program_ns() const;
    std::int64_t host_ns_at(std::int64_t program_ns) const;
    void set_pace(int pace);
    void step_pace(int steps);
    void pause();
    void resume();
    bool take_host_key(const SDL_KeyboardEvent& key);
    void note_other_call() { polls_.reset(); }

    void open_speaker();
    void say_news();
    void say_page_again();

    WindowOptions options_;
    std::string screen_;  // the screen table's name of the screen shown, "" before the first
    std::unique_ptr<HostSystem> own_system_;
    HostSystem* system_;
    Platform* platform_ = nullptr;
    SDL_Window* window_ = nullptr;
    bool video_started_ = false;
    bool surface_error_said_ = false;
    bool close_requested_ = false;
    bool repaint_needed_ = false;
    EventQueues queues_ = EventQueues::unknown;
    std::int64_t last_pump_ns_ = 0;
    // The part of the window's surface the window shows, found at each whole frame.
    std::pair<int, int> shown_area_{0, 0};
    Framebuffer text_picture_;
    std::optional<ShownFrame> shown_;
    std::int64_t first_present_ns_ = 0;

    FramePacer frames_;
    CursorBlink blink_;
    PollBackoff polls_{1};  // the window's events are pumped at each poll: the first comes back at once
    DelayChain delays_;

    Speaker speaker_;
    std::unique_ptr<SpeechOutput> speech_;
    std::optional<SpokenText> spoken_;

    // The program's clock: from its anchors on it runs pace_ times the host's, or stands still while paused.
    int pace_;
    std::int64_t clock_host_anchor_ns_;
    std::int64_t clock_program_anchor_ns_;
    bool paused_ = false;
    bool text_taken_ = false;  // the text event of a key the host took goes with it
    int tone_hz_ = 0;          // the program's tone, which a pause silences and its end sounds again
};

}  // namespace zyr
