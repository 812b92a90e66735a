// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's speaker wave: right frequency, band-limited edges, no clicks where a tone starts or stops.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/sdl/tone_synth.h"

namespace zyr {
namespace {

// Renders tones through ToneSynth at 48000 samples a second and judges them by zero crossings,
// sample levels and exact silence. Successive renders on one synth carry on the same wave, so the
// ramp checks depend on the order of the calls.
constexpr int rate_hz = 48000;

std::vector<float> render(ToneSynth& synth, int count) {
    std::vector<float> out(static_cast<std::size_t>(count));
    synth.render(out.data(), count);
    return out;
}

// A wave that starts at zero and rises is not counted, because the sample before must be below
// zero; the frequency check therefore allows one cycle of slack.
int rising_crossings(const std::vector<float>& s) {
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (s[i - 1] < 0.0F && s[i] >= 0.0F) ++n;
    return n;
}

TEST(SdlToneSynth, OneSecondHoldsTheToneCycles) {
    for (int hz : {19, 440, 1000, 3000, 8000}) {
        ToneSynth synth(rate_hz);
        synth.set_tone_hz(hz);
        const std::vector<float> s = render(synth, rate_hz);
        EXPECT_NEAR(rising_crossings(s), hz, 1) << hz << " Hz";
    }
}

TEST(SdlToneSynth, EdgesAreBandLimitedAndLevelsBounded) {
    ToneSynth synth(rate_hz);
    synth.set_tone_hz(1000);
    render(synth, rate_hz / 100);  // past the start ramp
    // These 4800 samples hold 100 cycles of two edges each, so the limit below asks for in-between
    // samples at about half of the 200 edges.
    const std::vector<float> s = render(synth, rate_hz / 10);
    int between = 0;
    for (float v : s) {
        // The extra tenth leaves room for overshoot beside a band-limited edge.
        EXPECT_LE(std::fabs(v), ToneSynth::amplitude * 1.1F);
        if (std::fabs(v) < ToneSynth::amplitude * 0.9F) ++between;
    }
    // A plain square wave only has its two levels; a band-limited one passes between them at every edge.
    EXPECT_GE(between, 100) << "edges per 100 ms of 1000 Hz: 200";
}

TEST(SdlToneSynth, StartAndStopRampInsteadOfJumping) {
    ToneSynth synth(rate_hz);
    EXPECT_EQ(render(synth, 64), std::vector<float>(64, 0.0F)) << "silent before any tone";
    synth.set_tone_hz(440);
    const std::vector<float> start = render(synth, rate_hz / 50);
    const int ramp = static_cast<int>(ToneSynth::ramp_ms * rate_hz / 1000);
    EXPECT_LT(std::fabs(start[0]), ToneSynth::amplitude * 0.05F) << "first sample of a tone";
    EXPECT_NEAR(std::fabs(start[ramp + 10]), ToneSynth::amplitude, ToneSynth::amplitude * 0.05F)
        << "after the ramp";
    synth.set_tone_hz(0);
    const std::vector<float> stop = render(synth, ramp * 3);
    EXPECT_GT(std::fabs(stop[0]), ToneSynth::amplitude * 0.9F) << "the stop ramps from full level";
    EXPECT_LT(std::fabs(stop[ramp / 2]), ToneSynth::amplitude * 0.6F) << "half way down the ramp";
    // The ramp must end in exact zeros, not merely quiet samples.
    for (int i = ramp + 1; i < ramp * 3; ++i) ASSERT_EQ(stop[i], 0.0F) << "sample " << i << " after the ramp";
}

TEST(SdlToneSynth, ToneAboveHalfTheSampleRateIsSilent) {
    ToneSynth synth(rate_hz);
    // 24000 Hz is exactly half the rate, so the limit itself is already silent.
    synth.set_tone_hz(rate_hz / 2);
    EXPECT_EQ(render(synth, 256), std::vector<float>(256, 0.0F));
}

}  // namespace
}  // namespace zyr
