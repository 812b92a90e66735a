#include "host/sdl/speaker.h"

#include <SDL.h>

#include <array>

#include "host/sdl/program_clock.h"

namespace zyr {

namespace {
// Room for the audio thread's wake-up jitter on top of one buffer.
constexpr std::int64_t jitter_margin_ns = 3'000'000;
// A stream this far from where the clock puts it is taken as restarted rather than drifting.
constexpr std::int64_t resync_ns = 8'000'000;
}  // namespace

Speaker::~Speaker() {
    close();
}

void Speaker::open() {
    if (tried_) return;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = requested_rate_hz;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = buffer_samples;
    want.callback = &Speaker::fill_stream;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    sample_rate_hz_ = have.freq;
    latency_ns_ = static_cast<std::int64_t>(have.samples) * 1'000'000'000 / have.freq + jitter_margin_ns;
    synth_.emplace(sample_rate_hz_);
    if (current_hz_ > 0) pending_.push_back({clock_ns(), current_hz_});
    SDL_PauseAudioDevice(device_, 0);
}

void Speaker::set_tone_hz(int hz, std::int64_t at_ns) {
    current_hz_ = hz;
    if (device_ == 0) return;
    std::lock_guard lock(mutex_);
    pending_.push_back({at_ns, hz});
}

void Speaker::close() {
    if (device_ == 0) return;
    if (current_hz_ != 0) {
        set_tone_hz(0, clock_ns());
        SDL_Delay(static_cast<Uint32>(latency_ns_ / 1'000'000 + ToneSynth::ramp_ms + 2));
    }
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL Speaker::fill_stream(void* self, Uint8* stream, int bytes) {
    static_cast<Speaker*>(self)->fill(reinterpret_cast<float*>(stream),
                                      bytes / static_cast<int>(sizeof(float)));
}

// The clock time of this buffer's first sample: one latency ago, advanced smoothly from the last buffer.
std::int64_t Speaker::stream_start_ns(std::int64_t now_ns, int count) {
    const std::int64_t measured = now_ns - latency_ns_;
    std::int64_t start = measured;
    if (anchored_) {
        const std::int64_t drift = measured - next_start_ns_;
        if (drift < resync_ns && drift > -resync_ns) start = next_start_ns_ + drift / 16;
    }
    anchored_ = true;
    next_start_ns_ = start + static_cast<std::int64_t>(count) * 1'000'000'000 / sample_rate_hz_;
    return start;
}

void Speaker::fill(float* out, int count) {
    const std::int64_t start = stream_start_ns(clock_ns(), count);
    std::array<ToneChange, 64> due{};
    std::size_t due_count = 0;
    {
        std::lock_guard lock(mutex_);
        while (!pending_.empty() && pending_.front().at_ns < next_start_ns_ && due_count < due.size()) {
            due[due_count++] = pending_.front();
            pending_.pop_front();
        }
    }
    int done = 0;
    for (std::size_t i = 0; i < due_count; ++i) {
        const std::int64_t offset_ns = due[i].at_ns - start;
        int at = offset_ns <= 0 ? 0 : static_cast<int>(offset_ns * sample_rate_hz_ / 1'000'000'000);
        if (at > count) at = count;
        if (at > done) {
            synth_->render(out + done, at - done);
            done = at;
        }
        synth_->set_tone_hz(due[i].hz);
    }
    synth_->render(out + done, count - done);
}

}  // namespace zyr
