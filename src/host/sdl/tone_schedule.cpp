// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/tone_schedule.h"

namespace zyr {

namespace {
// A stream this far from where the clock puts it is taken as restarted rather than drifting.
constexpr std::int64_t resync_ns = 8'000'000;
// How much of the measured drift each buffer takes in; small enough that jitter averages out.
constexpr std::int64_t drift_divisor = 16;
}  // namespace

void StreamClock::begin_buffer(std::int64_t callback_ns, int count) {
    const std::int64_t measured = callback_ns - latency_ns_;
    start_ns_ = measured;
    if (anchored_) {
        const std::int64_t drift = measured - end_ns_;
        if (drift < resync_ns && drift > -resync_ns) start_ns_ = end_ns_ + drift / drift_divisor;
    }
    anchored_ = true;
    end_ns_ = start_ns_ + static_cast<std::int64_t>(count) * 1'000'000'000 / sample_rate_hz_;
}

int StreamClock::offset_of(std::int64_t at_ns, int count) const {
    if (at_ns <= start_ns_) return 0;
    const std::int64_t offset = (at_ns - start_ns_) * sample_rate_hz_ / 1'000'000'000;
    return offset > count ? count : static_cast<int>(offset);
}

void render_buffer(ToneSynth& synth, const StreamClock& clock, const ToneChange* changes,
                   std::size_t change_count, float* out, int count) {
    int done = 0;
    for (std::size_t i = 0; i < change_count; ++i) {
        const int at = clock.offset_of(changes[i].at_ns, count);
        if (at > done) {
            synth.render(out + done, at - done);
            done = at;
        }
        synth.set_tone_hz(changes[i].hz);
    }
    synth.render(out + done, count - done);
}

}  // namespace zyr
