#include "host/sdl/speaker.h"

#include <SDL.h>

#include <array>

#include "host/sdl/program_clock.h"

namespace zyr {

namespace {
// Room for the audio thread's wake-up jitter on top of one buffer.
constexpr std::int64_t jitter_margin_ns = 3'000'000;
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
    stream_clock_.emplace(sample_rate_hz_, latency_ns_);
    if (current_hz_ > 0) pending_.push_back({clock_ns(), current_hz_});
    SDL_PauseAudioDevice(device_, 0);
}

void Speaker::set_tone_hz(int hz, std::int64_t at_ns) {
    current_hz_ = hz;
    last_change_ns_ = at_ns;
    if (device_ == 0) return;
    std::lock_guard lock(mutex_);
    pending_.push_back({at_ns, hz});
}

// Lets the last change, and the ramp down to silence, reach the stream before the device goes.
void Speaker::close() {
    if (device_ == 0) return;
    if (current_hz_ != 0) set_tone_hz(0, clock_ns());
    const std::int64_t played_ns =
        last_change_ns_ + latency_ns_ + static_cast<std::int64_t>((ToneSynth::ramp_ms + 2) * 1'000'000);
    const std::int64_t wait_ns = played_ns - clock_ns();
    if (wait_ns > 0) SDL_Delay(static_cast<Uint32>(wait_ns / 1'000'000 + 1));
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL Speaker::fill_stream(void* self, Uint8* stream, int bytes) {
    static_cast<Speaker*>(self)->fill(reinterpret_cast<float*>(stream),
                                      bytes / static_cast<int>(sizeof(float)));
}

void Speaker::fill(float* out, int count) {
    stream_clock_->begin_buffer(clock_ns(), count);
    std::array<ToneChange, 64> due{};
    std::size_t due_count = 0;
    {
        std::lock_guard lock(mutex_);
        while (!pending_.empty() && pending_.front().at_ns < stream_clock_->end_ns() &&
               due_count < due.size()) {
            due[due_count++] = pending_.front();
            pending_.pop_front();
        }
    }
    render_buffer(*synth_, *stream_clock_, due.data(), due_count, out, count);
}

}  // namespace zyr
