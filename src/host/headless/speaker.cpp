// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/speaker.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "host/headless/replay.h"

namespace zyr {

namespace {

// A run of one level, stored in whole chunks of fixed size (a few vector stores each, half-waves being
// short); the last chunk may reach past the run, into samples the next run overwrites or the block's spare
// room.
using LevelChunk = std::array<std::int16_t, SpeakerSignal::chunk_samples>;
constexpr LevelChunk level_chunk(std::int16_t level) {
    LevelChunk chunk{};
    chunk.fill(level);
    return chunk;
}
constexpr LevelChunk high_chunk = level_chunk(speaker_amplitude);
constexpr LevelChunk low_chunk = level_chunk(-speaker_amplitude);

std::int16_t* fill_level(std::int16_t* out, std::size_t count, std::int16_t level) {
    const LevelChunk& chunk = level > 0 ? high_chunk : low_chunk;
    for (std::size_t done = 0; done < count; done += chunk.size())
        std::memcpy(out + done, chunk.data(), sizeof chunk);
    return out + count;
}

}  // namespace

std::int64_t SpeakerSignal::sample_index(std::int64_t tick) const {
    const std::int64_t ticks_per_s = 1000LL * ticks_per_ms_;
    return (tick * speaker_sample_rate + ticks_per_s / 2) / ticks_per_s;
}

void SpeakerSignal::change(std::int64_t at_tick, int hz) {
    play_to(at_tick);
    step_ = 2 * static_cast<std::int64_t>(std::max(hz, 0));
    if (step_ == 0) return;
    rate_steps_ = speaker_sample_rate / step_;
    rate_left_ = speaker_sample_rate % step_;
    accumulator_ = 0;
    level_ = speaker_amplitude;
    start_half_wave();
}

void SpeakerSignal::play_to(std::int64_t end_tick) {
    const std::int64_t end = sample_index(end_tick);
    while (next_sample_ < end) {
        const auto count = static_cast<std::size_t>(std::min(end, block_end_) - next_sample_);
        append(count);
        next_sample_ += static_cast<std::int64_t>(count);
        if (next_sample_ == block_end_) {
            flush();
            block_end_ += block_samples;
        }
    }
}

void SpeakerSignal::flush() {
    if (held_ == 0) return;
    const std::size_t count = held_;
    held_ = 0;
    output_(std::span<const std::int16_t>(block_.get(), count));
}

// Half-waves counted exactly, as a sample-by-sample count would: below half the rate, the accumulator stays
// under one step at each flip, so a half-wave is rate_steps samples, or one more while the accumulator is
// under rate_left. Above it, each sample is a half-wave of its own, flipping once for each rate passed.
void SpeakerSignal::start_half_wave() {
    if (step_ < speaker_sample_rate) {
        const bool longer = accumulator_ < rate_left_;
        half_wave_left_ = longer ? rate_steps_ + 1 : rate_steps_;
        accumulator_ += (longer ? step_ : 0) - rate_left_;
        flips_ = 1;
        return;
    }
    half_wave_left_ = 1;
    accumulator_ += step_;
    flips_ = accumulator_ / speaker_sample_rate;
    accumulator_ %= speaker_sample_rate;
}

void SpeakerSignal::append(std::size_t count) {
    std::int16_t* out = block_.get() + held_;
    held_ += count;
    if (step_ == 0) {
        std::fill_n(out, count, std::int16_t{0});
        return;
    }
    while (count > 0) {
        const auto run = static_cast<std::size_t>(
            std::min<std::int64_t>(half_wave_left_, static_cast<std::int64_t>(count)));
        out = fill_level(out, run, level_);
        count -= run;
        half_wave_left_ -= static_cast<std::int64_t>(run);
        if (half_wave_left_ > 0) return;
        if (flips_ % 2 == 1) level_ = static_cast<std::int16_t>(-level_);
        start_half_wave();
    }
}

}  // namespace zyr
