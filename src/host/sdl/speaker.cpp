#include "host/sdl/speaker.h"

#include <SDL.h>

#include <array>

#include "host/sdl/program_clock.h"
#include "host/sdl/sdl_error.h"

namespace zyr {

namespace {
// Room for the audio thread's wake-up jitter on top of one buffer.
constexpr std::int64_t jitter_margin_ns = 3'000'000;

std::int64_t latency_of(int samples, int rate_hz) {
    return static_cast<std::int64_t>(samples) * 1'000'000'000 / rate_hz + jitter_margin_ns;
}
}  // namespace

Speaker::Speaker() : latency_ns_(latency_of(buffer_samples, requested_rate_hz)), gate_(latency_ns_) {}

Speaker::~Speaker() {
    close();
}

void Speaker::prepare() {
    if (tried_) return;
    tried_ = true;
    audio_started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!audio_started_) report_sdl_error("no sound");
}

void Speaker::set_tone_hz(int hz, std::int64_t at_ns) {
    current_hz_ = hz;
    last_change_ns_ = at_ns;
    if (gate_.on_tone(hz, at_ns) == DeviceAction::resume) open_device();
    if (device_ == 0) return;
    std::lock_guard lock(mutex_);
    pending_.push_back({at_ns, hz});
}

void Speaker::release_if_idle(std::int64_t now_ns) {
    if (gate_.on_tick(now_ns) == DeviceAction::pause) close_device();
}

ToneStart Speaker::last_tone_start() const {
    return {start_stamp_ns_.load(), start_produced_ns_.load()};
}

// A fresh stream each time: the synth starts silent and the stream clock anchors on the first callback.
void Speaker::open_device() {
    if (!audio_started_ || device_ != 0) return;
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
        report_sdl_error("no sound device");
        // Not asked again for every tone: a failing open can take milliseconds.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audio_started_ = false;
        return;
    }
    sample_rate_hz_ = have.freq;
    latency_ns_ = latency_of(have.samples, have.freq);
    gate_.set_latency_ns(latency_ns_);
    synth_.emplace(sample_rate_hz_);
    stream_clock_.emplace(sample_rate_hz_, latency_ns_);
    sounding_ = false;
    {
        std::lock_guard lock(mutex_);
        pending_.clear();
    }
    SDL_PauseAudioDevice(device_, 0);
}

void Speaker::close_device() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

// Lets the last change, and the ramp down to silence, reach the stream before the device goes.
void Speaker::close() {
    if (device_ != 0) {
        if (current_hz_ != 0) set_tone_hz(0, clock_ns());
        const std::int64_t played_ns =
            last_change_ns_ + latency_ns_ + static_cast<std::int64_t>((ToneSynth::ramp_ms + 2) * 1'000'000);
        const std::int64_t wait_ns = played_ns - clock_ns();
        if (wait_ns > 0) SDL_Delay(static_cast<Uint32>(wait_ns / 1'000'000 + 1));
        close_device();
    }
    if (audio_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_started_ = false;
}

void SDLCALL Speaker::fill_stream(void* self, Uint8* stream, int bytes) {
    static_cast<Speaker*>(self)->fill(reinterpret_cast<float*>(stream),
                                      bytes / static_cast<int>(sizeof(float)));
}

void Speaker::fill(float* out, int count) {
    const std::int64_t callback_ns = clock_ns();
    stream_clock_->begin_buffer(callback_ns, count);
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
    for (std::size_t i = 0; i < due_count; ++i) {
        const bool starts = due[i].hz > 0 && !sounding_;
        sounding_ = due[i].hz > 0;
        if (!starts) continue;
        const int offset = stream_clock_->offset_of(due[i].at_ns, count);
        start_stamp_ns_ = due[i].at_ns;
        start_produced_ns_ =
            callback_ns + static_cast<std::int64_t>(offset) * 1'000'000'000 / sample_rate_hz_;
    }
    render_buffer(*synth_, *stream_clock_, due.data(), due_count, out, count);
}

}  // namespace zyr
