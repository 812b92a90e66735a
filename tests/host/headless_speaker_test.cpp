// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless speaker's square wave against a reference that steps sample by sample.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/headless/replay.h"
#include "host/headless/speaker.h"

namespace zyr {
namespace {

// Checks a speaker signal in two ways: by the values of its samples and by the sizes of the blocks
// it hands to its callback. For the values, one list of changes goes through both reference_wave
// and play, and the two sample vectors must agree. Changes have to be listed in time order,
// because samples already made are not revisited. The block test uses a steady tone just to fill
// time and compares sizes alone.
struct Change {
    std::int64_t at_ms;
    int hz;
};

// One sample at a time: the level, then the accumulator's 2 hz, flipping the level at each rate it passes.
std::vector<std::int16_t> reference_wave(const std::vector<Change>& changes, std::int64_t end_ms) {
    // Rounds to the nearest sample counted from the start of the run, so rounding does not add up
    // over many changes: at 44100 samples a second 3 ms is 132.3, giving 132, and 17 ms is 749.7,
    // giving 750.
    auto index = [](std::int64_t ms) { return (ms * speaker_sample_rate + 500) / 1000; };
    std::vector<std::int16_t> out;
    int hz = 0;
    std::int64_t accumulator = 0;
    std::int16_t level = speaker_amplitude;
    auto play_to = [&](std::int64_t ms) {
        while (static_cast<std::int64_t>(out.size()) < index(ms)) {
            out.push_back(hz == 0 ? std::int16_t{0} : level);
            // At 800 Hz each sample adds 1600, so the level first flips after 28 samples (44800),
            // and the 700 left over carries into the next half-wave.
            accumulator += 2 * static_cast<std::int64_t>(hz);
            // A loop, since above half the rate one sample can pass the rate more than once: 44100
            // Hz adds 88200, two flips that cancel out.
            while (accumulator >= speaker_sample_rate) {
                accumulator -= speaker_sample_rate;
                level = static_cast<std::int16_t>(-level);
            }
        }
    };
    for (const Change& c : changes) {
        // The old tone must be filled up to the change before hz is replaced; a second change at
        // the same millisecond adds no samples, so the last one wins.
        play_to(c.at_ms);
        hz = c.hz > 0 ? c.hz : 0;
        accumulator = 0;
        level = speaker_amplitude;
    }
    play_to(end_ms);
    return out;
}

struct Played {
    std::vector<std::int16_t> samples;
    std::vector<std::size_t> blocks;  // the size of each block handed on
};

Played play(const std::vector<Change>& changes, std::int64_t end_ms) {
    Played played;
    SpeakerSignal speaker([&](std::span<const std::int16_t> block) {
        played.samples.insert(played.samples.end(), block.begin(), block.end());
        played.blocks.push_back(block.size());
    });
    for (const Change& c : changes) speaker.change(c.at_ms, c.hz);
    speaker.play_to(end_ms);
    // Hands on the last, partly filled block, without which the end of the wave would be missing
    // from samples.
    speaker.flush();
    return played;
}

TEST(SpeakerSignal, EqualsTheSampleBySampleWave) {
    struct Case {
        const char* what;
        std::vector<Change> changes;
        std::int64_t end_ms;
    };
    const Case cases[] = {
        {"the page chime's tones", {{0, 800}, {100, 0}, {150, 200}, {400, 0}}, 1000},
        {"a tone over many blocks", {{3, 800}}, 60'000},
        {"a tone that does not divide the rate, cut mid half-wave", {{0, 441}, {17, 523}, {1234, 0}}, 1500},
        {"changes at the same millisecond", {{10, 100}, {10, 300}, {10, 0}, {10, 89}}, 700},
        {"one hertz, and the top of the range", {{0, 1}, {2500, 22049}, {2600, 22050}}, 2700},
        {"above half the rate: several flips a sample",
         {{0, 22051}, {50, 44100}, {90, 70001}, {130, 1'000'000}},
         200},
        {"a negative frequency is silence", {{0, -5}, {20, 600}}, 80},
        {"silence alone", {}, 5000},
    };
    for (const Case& c : cases) {
        const Played played = play(c.changes, c.end_ms);
        const std::vector<std::int16_t> want = reference_wave(c.changes, c.end_ms);
        // Stops the test on unequal lengths, so the loop below cannot index past the end of either
        // vector.
        ASSERT_EQ(played.samples.size(), want.size()) << c.what;
        for (std::size_t n = 0; n < want.size(); ++n)
            ASSERT_EQ(played.samples[n], want[n]) << c.what << ": sample " << n;
    }
}

// Blocks end where the file's 64 KB pages do behind the WAV's 44-byte header (22 samples), also after a
// flush in the middle of a block.
TEST(SpeakerSignal, HandsOnBlocksEndingOnTheFilesPagesAndTheRestWhenFlushed) {
    constexpr std::size_t block = 262144;
    ASSERT_EQ(SpeakerSignal::block_samples, block);
    const auto blocks_of = [](std::vector<std::int64_t> flushes_ms, std::int64_t end_ms) {
        Played played;
        SpeakerSignal speaker(
            [&](std::span<const std::int16_t> samples) { played.blocks.push_back(samples.size()); });
        speaker.change(0, 800);
        for (const std::int64_t ms : flushes_ms) {
            speaker.play_to(ms);
            speaker.flush();
        }
        speaker.play_to(end_ms);
        speaker.flush();
        return played.blocks;
    };
    // 14 s: 617 400 samples.
    EXPECT_EQ(blocks_of({}, 14000), (std::vector<std::size_t>{block - 22, block, 617400 - 2 * block + 22}));
    // The early flush does not shift the later boundaries: 44100 and 218022 samples together reach
    // 262122, where the first block ends without a flush.
    EXPECT_EQ(blocks_of({1000}, 14000),
              (std::vector<std::size_t>{44100, block - 22 - 44100, block, 617400 - 2 * block + 22}));
    EXPECT_EQ(blocks_of({}, 2000), (std::vector<std::size_t>{88200}));
}

}  // namespace
}  // namespace zyr
