// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's speaker wave: right frequency, band-limited edges, no clicks where a tone starts or stops, the
// same samples however the stream asks for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/sdl/tone_synth.h"

namespace zyr {
namespace {

// Renders tones through ToneSynth and checks the samples: pitch by counting sign changes, edges
// and ramps by level, and the whole wave against a second implementation. The synth carries its
// state from one render call to the next, so the order of set_tone_hz and render decides which
// part of a tone a vector holds. ReferenceWave is stepped alongside the synth, one next call per
// sample, and the two must agree exactly.
constexpr int rate_hz = 48000;

std::vector<float> render(ToneSynth& synth, int count) {
    std::vector<float> out(static_cast<std::size_t>(count));
    synth.render(out.data(), count);
    return out;
}

int rising_crossings(const std::vector<float>& s) {
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (s[i - 1] < 0.0F && s[i] >= 0.0F) ++n;
    return n;
}

// The opening edge rises from zero, not from a negative sample, so it is not counted: 440 Hz can
// give 439 crossings, which the tolerance of 1 admits.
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
    const std::vector<float> s = render(synth, rate_hz / 10);
    int between = 0;
    for (float v : s) {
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
    // Edges of 440 Hz come about 54.5 samples apart, so this index has to fall between two of
    // them, and below the 960 samples rendered.
    EXPECT_NEAR(std::fabs(start[ramp + 10]), ToneSynth::amplitude, ToneSynth::amplitude * 0.05F)
        << "after the ramp";
    synth.set_tone_hz(0);
    const std::vector<float> stop = render(synth, ramp * 3);
    // The 960 samples before the stop are 8.8 cycles, so the stop begins at phase 0.8, on the flat
    // low half of the wave, where the level shows the gain alone.
    EXPECT_GT(std::fabs(stop[0]), ToneSynth::amplitude * 0.9F) << "the stop ramps from full level";
    EXPECT_LT(std::fabs(stop[ramp / 2]), ToneSynth::amplitude * 0.6F) << "half way down the ramp";
    for (int i = ramp + 1; i < ramp * 3; ++i) ASSERT_EQ(stop[i], 0.0F) << "sample " << i << " after the ramp";
}

// The wave sample by sample as the speaker has always made it: a square wave with PolyBLEP edges, its gain
// ramped by one step a sample.
struct ReferenceWave {
    double rate_hz;
    double phase = 0.0;
    double dt = 0.0;
    float gain = 0.0F;
    float target = 0.0F;
    // One over the ramp's length in samples. It reads rate_hz, so rate_hz must stay declared
    // before it.
    float step = static_cast<float>(1000.0 / (ToneSynth::ramp_ms * rate_hz));

    // Correction near an edge at t = 0: it falls from 0 to -1 in size over the dt after the edge
    // and climbs from 0 to 1 over the dt before it, so both sides of the jump meet at zero. With
    // dt = 0 neither branch is taken and nothing is divided by zero.
    static double blep(double t, double dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }
    void set(int hz) {
        if (hz <= 0 || hz * 2 >= rate_hz) {
            target = 0.0F;
            return;
        }
        // Only a tone starting from silence restarts the cycle; a new pitch during a tone or its
        // fade keeps the phase, so the wave does not jump.
        if (gain == 0.0F) phase = 0.0;
        dt = hz / rate_hz;
        target = 1.0F;
    }
    float next() {
        if (gain < target) gain = std::min(target, gain + step);
        if (gain > target) gain = std::max(target, gain - step);
        // The falling edge lies half a cycle on, so its correction is taken at the shifted phase
        // and subtracted.
        double half = phase + 0.5;
        if (half >= 1.0) half -= 1.0;
        const double wave = (phase < 0.5 ? 1.0 : -1.0) + blep(phase, dt) - blep(half, dt);
        phase += dt;
        if (phase >= 1.0) phase -= 1.0;
        // The wave is narrowed to float before the two products; another order could round
        // differently and break the exact comparison.
        return static_cast<float>(wave) * ToneSynth::amplitude * gain;
    }
};

TEST(SdlToneSynth, EachSampleIsTheSquareWavesToTheBitWhateverTheBuffers) {
    struct Case {
        const char* what;
        std::vector<int> tones_hz;  // each held for 0.1 s, 0 a silence
        int buffer;                 // samples asked for at a time
    };
    const Case cases[] = {
        {"the chime's beats in the window's buffers", {800, 0, 800, 0}, 512},
        {"low and high tones, one sample at a time", {19, 8000, 0, 19}, 1},
        {"a change of pitch with no silence between, odd buffers", {440, 1000, 3000, 200}, 7},
        {"tones near half the sample rate", {11000, 15000, 23000, 0}, 1000},
    };
    for (const Case& c : cases) {
        ToneSynth synth(rate_hz);
        ReferenceWave reference{rate_hz};
        for (std::size_t t = 0; t < c.tones_hz.size(); ++t) {
            synth.set_tone_hz(c.tones_hz[t]);
            reference.set(c.tones_hz[t]);
            // Whole buffers may run past 4800 samples (512 at a time gives 5120), but both waves
            // advance equally and stay in step.
            for (int done = 0; done < rate_hz / 10; done += c.buffer) {
                const std::vector<float> s = render(synth, c.buffer);
                for (int i = 0; i < c.buffer; ++i)
                    ASSERT_EQ(s[static_cast<std::size_t>(i)], reference.next())
                        << c.what << ", tone " << t << ", sample " << done + i;
            }
        }
    }
}

TEST(SdlToneSynth, ToneAboveHalfTheSampleRateIsSilent) {
    ToneSynth synth(rate_hz);
    synth.set_tone_hz(rate_hz / 2);
    EXPECT_EQ(render(synth, 256), std::vector<float>(256, 0.0F));
}

}  // namespace
}  // namespace zyr
