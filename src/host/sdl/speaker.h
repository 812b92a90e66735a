// The PC speaker through SDL audio: each tone change is stamped with the host clock and played at that moment
// of the stream, one fixed latency later. Without a usable audio device it stays silent.
#pragma once

#include <SDL_audio.h>

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

#include "host/sdl/tone_schedule.h"
#include "host/sdl/tone_synth.h"

namespace zyr {

class Speaker {
  public:
    Speaker() = default;
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    void open();  // tries the audio device once; failing leaves the speaker silent
    void set_tone_hz(int hz, std::int64_t at_ns);
    void close();  // ramps down what sounds and releases the device

    bool is_open() const { return device_ != 0; }
    std::int64_t latency_ns() const { return latency_ns_; }
    int sample_rate_hz() const { return sample_rate_hz_; }

    static constexpr int requested_rate_hz = 48000;
    static constexpr int buffer_samples = 512;

  private:
    static void SDLCALL fill_stream(void* self, Uint8* stream, int bytes);
    void fill(float* out, int count);

    bool tried_ = false;
    SDL_AudioDeviceID device_ = 0;
    int sample_rate_hz_ = requested_rate_hz;
    std::int64_t latency_ns_ = 0;
    int current_hz_ = 0;  // what sounds, for a device opened after the tone started
    std::int64_t last_change_ns_ = 0;

    std::mutex mutex_;
    std::deque<ToneChange> pending_;  // guarded by mutex_

    // Audio thread only.
    std::optional<ToneSynth> synth_;
    std::optional<StreamClock> stream_clock_;
};

}  // namespace zyr
