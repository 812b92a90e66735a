// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The audio stream the speaker plays into: SDL's audio device in the window, a fake with its own callback
// clock in tests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace zyr {

struct StreamFormat {
    int rate_hz = 0;
    int buffer_samples = 0;
};

// Called for each buffer of mono samples, with the clock time at which it was asked for.
using FillStream = void (*)(void* user, float* out, int count, std::int64_t callback_ns);

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;

    virtual bool start() = 0;  // the audio system; false leaves the speaker silent
    virtual void stop() = 0;
    // Opens a stream, paused; the format it got, or none.
    virtual std::optional<StreamFormat> open(StreamFormat wanted, FillStream fill, void* user) = 0;
    virtual void play() = 0;
    virtual void close() = 0;  // no fill runs after it returns
    virtual std::int64_t now_ns() = 0;
    virtual void wait_ms(int ms) = 0;
};

std::unique_ptr<AudioOutput> sdl_audio_output();

}  // namespace zyr
