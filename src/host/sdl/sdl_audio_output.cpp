// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>

#include "host/sdl/audio_output.h"
#include "host/sdl/program_clock.h"
#include "host/sdl/sdl_error.h"

namespace zyr {

namespace {

// SDL holds a pointer to this object while a device is open and calls back on its own audio
// thread, so the object must stay in place until close returns.
class SdlAudioOutput final : public AudioOutput {
  public:
    // The device is closed before the subsystem it runs on; either call does nothing if its part
    // never opened.
    ~SdlAudioOutput() override {
        close();
        stop();
    }

    bool start() override {
        started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!started_) report_sdl_error("no sound");
        return started_;
    }

    void stop() override {
        if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        started_ = false;
    }

    std::optional<StreamFormat> open(StreamFormat wanted, FillStream fill, void* user) override {
        // Set before the device exists, so the audio thread can't find them unset.
        fill_ = fill;
        user_ = user;
        SDL_AudioSpec want{};
        want.freq = wanted.rate_hz;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = static_cast<Uint16>(wanted.buffer_samples);
        want.callback = &SdlAudioOutput::callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        {
            // A new thread inherits its creator's timer slack, and SDL starts the audio thread
            // inside the open call; the block's end gives this thread its tight slack back.
            const UsualTimerSlack for_its_thread;
            // Only the rate may differ from the request, so the callback can count on mono floats;
            // the caller must use the rate returned.
            device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        }
        if (device_ == 0) {
            report_sdl_error("no sound device");
            return std::nullopt;
        }
        return StreamFormat{have.freq, have.samples};
    }

    void play() override { SDL_PauseAudioDevice(device_, 0); }

    void close() override {
        if (device_ != 0) SDL_CloseAudioDevice(device_);
        device_ = 0;
    }

    std::int64_t now_ns() override { return clock_ns(); }
    void wait_ms(int ms) override { SDL_Delay(static_cast<Uint32>(ms)); }

  private:
    static void SDLCALL callback(void* self, Uint8* stream, int bytes) {
        auto* output = static_cast<SdlAudioOutput*>(self);
        // SDL counts bytes, the fill counts samples: 2048 bytes are 512 mono floats.
        output->fill_(output->user_, reinterpret_cast<float*>(stream),
                      bytes / static_cast<int>(sizeof(float)), clock_ns());
    }

    bool started_ = false;
    SDL_AudioDeviceID device_ = 0;
    FillStream fill_ = nullptr;
    void* user_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioOutput> sdl_audio_output() {
    return std::make_unique<SdlAudioOutput>();
}

}  // namespace zyr
