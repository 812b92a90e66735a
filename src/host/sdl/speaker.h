// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The PC speaker on an audio stream: each tone change is stamped with the host clock and played at that
// moment of the stream, one fixed latency later. The stream is opened for a tone and closed after a silence
// (SDL's paused devices keep their thread waking). Without a usable audio device it stays silent.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "host/sdl/audio_output.h"
#include "host/sdl/device_gate.h"
#include "host/sdl/tone_schedule.h"
#include "host/sdl/tone_synth.h"

namespace zyr {

// When a tone that began in silence was stamped, and when its first sample left the audio callback.
struct ToneStart {
    std::int64_t stamp_ns = 0;
    std::int64_t produced_ns = 0;
};

class Speaker {
  public:
    explicit Speaker(std::unique_ptr<AudioOutput> output = sdl_audio_output());
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    void prepare();  // starts the audio system once; failing leaves the speaker silent
    void set_tone_hz(int hz, std::int64_t at_ns);
    void release_if_idle(std::int64_t now_ns);  // lets the stream go once the gate says so
    std::int64_t release_due_ns() const { return gate_.pause_due_ns(); }
    void close();  // ramps down what sounds and releases the stream and the audio system

    bool is_open() const { return open_; }
    std::int64_t latency_ns() const { return latency_ns_; }
    int sample_rate_hz() const { return sample_rate_hz_; }
    ToneStart last_tone_start() const;

    static constexpr int requested_rate_hz = 48000;
    static constexpr int buffer_samples = 512;

  private:
    static void fill_stream(void* self, float* out, int count, std::int64_t callback_ns);
    void fill(float* out, int count, std::int64_t callback_ns);
    void open_stream();
    void close_stream();

    std::unique_ptr<AudioOutput> output_;
    bool tried_ = false;
    bool audio_started_ = false;
    bool open_ = false;
    int sample_rate_hz_ = requested_rate_hz;
    std::int64_t latency_ns_;
    DeviceGate gate_;
    int current_hz_ = 0;
    std::int64_t last_change_ns_ = 0;

    std::mutex mutex_;
    std::deque<ToneChange> pending_;  // guarded by mutex_

    // Audio thread only while the stream is open.
    std::optional<ToneSynth> synth_;
    std::optional<StreamClock> stream_clock_;
    bool sounding_ = false;
    std::atomic<std::int64_t> start_stamp_ns_{0};
    std::atomic<std::int64_t> start_produced_ns_{0};
};

}  // namespace zyr
