// The PC speaker through SDL audio: each tone change is stamped with the host clock and played at that moment
// of the stream, one fixed latency later. The device is taken for a tone and let go after a silence (SDL's
// paused devices keep their thread waking). Without a usable audio device it stays silent.
#pragma once

#include <SDL_audio.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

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
    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    void prepare();  // starts SDL audio once; failing leaves the speaker silent
    void set_tone_hz(int hz, std::int64_t at_ns);
    void release_if_idle(std::int64_t now_ns);  // lets the device go once the gate says so
    std::int64_t release_due_ns() const { return gate_.pause_due_ns(); }
    void close();  // ramps down what sounds and releases the device and SDL audio

    bool is_open() const { return device_ != 0; }
    std::int64_t latency_ns() const { return latency_ns_; }
    int sample_rate_hz() const { return sample_rate_hz_; }
    ToneStart last_tone_start() const;

    static constexpr int requested_rate_hz = 48000;
    static constexpr int buffer_samples = 512;

  private:
    static void SDLCALL fill_stream(void* self, Uint8* stream, int bytes);
    void fill(float* out, int count);
    void open_device();
    void close_device();

    bool tried_ = false;
    bool audio_started_ = false;
    SDL_AudioDeviceID device_ = 0;
    int sample_rate_hz_ = requested_rate_hz;
    std::int64_t latency_ns_;
    DeviceGate gate_;
    int current_hz_ = 0;
    std::int64_t last_change_ns_ = 0;

    std::mutex mutex_;
    std::deque<ToneChange> pending_;  // guarded by mutex_

    // Audio thread only while the device is open.
    std::optional<ToneSynth> synth_;
    std::optional<StreamClock> stream_clock_;
    bool sounding_ = false;
    std::atomic<std::int64_t> start_stamp_ns_{0};
    std::atomic<std::int64_t> start_produced_ns_{0};
};

}  // namespace zyr
