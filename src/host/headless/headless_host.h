// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The host behind run_replay: a virtual clock, keys typed from the script, shots, speaker changes, the log,
// all handed to the run's sink as they happen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/headless/replay.h"
#include "host/headless/script.h"
#include "host/headless/speaker.h"
#include "host/speech/spoken_text.h"
#include "host/stop_signals.h"
#include "platform/host.h"

namespace zyr {

class HeadlessHost final : public Host {
  public:
    // script: the steps to type, kept by the caller for the host's life.
    HeadlessHost(const ReplayOptions& options, const Script& script, ReplaySink& sink);

    void attach(Platform& platform) override;
    bool open_graphics() override { return options_.graphics == GraphicsHardware::present; }
    void close_graphics() override {}

    void delay_ms(int ms) override {
        hand_on_spoken();
        advance_to(program_ms_ + ms);
    }
    void wait_for_key() override { wait_for_input(); }
    void poll_keys() override { wait_for_input(); }

    void set_tone_hz(int hz) override;
    TimeOfDay time_of_day() override;

    void on_text(const TextEvent& e) override;
    void on_draw(const DrawEvent& e) override;
    void on_write(const WriteEvent& e) override;
    void on_line(std::string_view text) override;
    void on_read(std::uint8_t byte) override;
    void on_mode(DisplayMode mode) override;
    void on_screen(std::string_view name) override;
    void on_end_screen() override;
    void on_key_areas(std::span<const KeyArea> areas) override;
    void on_sound_cue(SoundCue cue) override {
        if (spoken_) spoken_->sound_cue(cue);
    }

    // Logs the exit and plays the speaker up to now.
    void finish(int exit_code);
    // Hands on what is still held back: a run of pixels, the samples not yet handed on.
    void flush();
    // After a stop signal: hands on the pixels held back and the sound up to now, with no more looking for
    // the stop; gives up where a sink fails or would wait for a reader.
    void settle_after_stop();
    // The virtual clock: the host's milliseconds, the program's divided by the speed.
    std::int64_t now_ms() const { return program_ms_ / options_.speed + paused_ms_; }

  private:
    // Consecutive putpixel calls along a row, logged as one line.
    struct PixelRun {
        DrawEvent first;
        int length = 1;
        std::int64_t program_ms = 0;
    };

    // The event's text is made only for a sink that takes it.
    template <typename MakeEvent>
    void log(MakeEvent make_event) {
        flush_pixels();
        if (logging_) return to_sink(now_ms(), make_event());
        stop_if_signalled();
    }
    // Every event and block of sound passes here, so a stop signal ends the run between any two of them.
    void to_sink(std::int64_t ms, std::string_view event);
    void flush_pixels();
    // What was said since the program last waited goes to the sink when it waits again, at that time.
    void hand_on_spoken();
    const ScriptStep* peek();  // the next step, read when first needed; nullptr after the last
    // Done with the step peeked at; after the last, the shot due after it is timed.
    void step_done();
    // Times in the program's milliseconds; the script's and the shots' are the host's.
    std::int64_t program_ms_at(std::int64_t host_ms) const { return (host_ms - paused_ms_) * options_.speed; }
    // The speaker plays on the host's clock, the pauses' silence included, in the program's ticks.
    std::int64_t speaker_tick() const { return program_ms_ + paused_ms_ * options_.speed; }
    void pause();
    void resume();
    void sit_out_pause_to(std::int64_t host_ms);
    void advance_to(std::int64_t target_program_ms);
    void take_timed_shots(std::int64_t until_program_ms);
    void wait_for_input();
    void type_step(const ScriptStep& step);
    void type_key(std::string_view bytes);
    void take_shot(const std::string& name);
    bool input_waiting() const;

    const ReplayOptions& options_;
    Script::Reader script_;
    std::optional<ScriptStep> ahead_;
    std::vector<TimedShot> timed_shots_;  // by time
    std::size_t next_timed_shot_ = 0;
    bool after_last_step_timed_ = false;
    ReplaySink& sink_;
    const bool logging_;
    Platform* platform_ = nullptr;
    std::int64_t program_ms_ = 0;  // the sum of the program's delays
    std::int64_t paused_ms_ = 0;   // the host's time spent in pauses, while the program's clock stood still
    bool paused_ = false;
    int tone_hz_ = 0;  // the program's tone, which a pause silences and its end sounds again
    std::optional<SpeakerSignal> speaker_;
    std::optional<PixelRun> pixels_;
    bool settling_ = false;  // a stop came: what it cut short goes out without looking for it again
    std::optional<SpokenText> spoken_;  // only for a sink that takes what is said
};

}  // namespace zyr
