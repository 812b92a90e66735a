// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker on the virtual clock as a square wave, synthesised as the clock moves and handed on in blocks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace zyr {

inline constexpr std::int16_t speaker_amplitude = 8000;

class SpeakerSignal {
  public:
    using Output = std::function<void(std::span<const std::int16_t>)>;
    // 262 144 samples: each block handed on is one 512 KB write of a WAV file, where the system takes big
    // writes into a new file at half the cost a page of 64 KB ones does.
    static constexpr std::size_t block_samples = 262144;
    // The WAV file's 44-byte header comes before the samples: the first block is that many samples short, so
    // that every later one starts and ends on the file's pages.
    static constexpr std::size_t lead_samples = 22;
    // Half-waves are written a chunk at a time; the block has room for one past its end.
    static constexpr std::size_t chunk_samples = 32;

    // Times are counted in ticks, ticks_per_ms of them to a millisecond of sound.
    explicit SpeakerSignal(Output output, int ticks_per_ms = 1)
        : output_(std::move(output)),
          ticks_per_ms_(ticks_per_ms),
          block_(std::make_unique<std::int16_t[]>(block_samples + chunk_samples)) {}

    // Plays the tone in force up to at_tick, then hz from there (0 is silence); each tone starts at the top
    // of its first half-wave.
    void change(std::int64_t at_tick, int hz);
    // Plays the tone in force up to end_tick; full blocks are handed on.
    void play_to(std::int64_t end_tick);
    // Hands on the samples played so far that are still held in the block (once, even if the output throws).
    void flush();

  private:
    std::int64_t sample_index(std::int64_t tick) const;
    // Appends count samples of the tone in force, a half-wave (or the whole silence) at a time.
    void append(std::size_t count);
    // Measures the half-wave that starts now: its length and the flips at its end.
    void start_half_wave();

    Output output_;
    int ticks_per_ms_;
    std::unique_ptr<std::int16_t[]> block_;
    std::size_t held_ = 0;  // samples in the block not yet handed on
    std::int64_t next_sample_ = 0;
    std::int64_t block_end_ = block_samples - lead_samples;  // the sample where the block under way ends
    // The tone: the accumulator gains step (2 hz) per sample, and the level flips each time it passes the
    // rate, which is rate_steps steps and a remainder of rate_left.
    std::int64_t step_ = 0;
    std::int64_t rate_steps_ = 0;
    std::int64_t rate_left_ = 0;
    // The accumulator as the current half-wave ends, its samples still to play and the flips after them.
    std::int64_t accumulator_ = 0;
    std::int64_t half_wave_left_ = 0;
    std::int64_t flips_ = 0;
    std::int16_t level_ = speaker_amplitude;
};

}  // namespace zyr
