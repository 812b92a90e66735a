// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Placing stamped tone changes in the audio stream: each buffer's first sample gets the clock time one fixed
// latency before its callback, advanced smoothly from the previous buffer so that callback jitter stretches
// no tone.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/sdl/tone_synth.h"

namespace zyr {

struct ToneChange {
    std::int64_t at_ns;
    int hz;
};

class StreamClock {
  public:
    StreamClock(int sample_rate_hz, std::int64_t latency_ns)
        : sample_rate_hz_(sample_rate_hz), latency_ns_(latency_ns) {}

    // Starts the next buffer of count samples, asked for at callback_ns.
    void begin_buffer(std::int64_t callback_ns, int count);
    std::int64_t end_ns() const { return end_ns_; }
    // The sample of the current buffer at which a change stamped at_ns is played (late ones at its start).
    int offset_of(std::int64_t at_ns, int count) const;

  private:
    int sample_rate_hz_;
    std::int64_t latency_ns_;
    std::int64_t start_ns_ = 0;
    std::int64_t end_ns_ = 0;
    bool anchored_ = false;
};

// Renders one buffer, applying each change (in stamp order, all due before the buffer's end) at its sample.
void render_buffer(ToneSynth& synth, const StreamClock& clock, const ToneChange* changes,
                   std::size_t change_count, float* out, int count);

}  // namespace zyr
