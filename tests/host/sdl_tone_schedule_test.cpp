// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Stamped tone changes through jittery audio callbacks: tones keep their length, and sound one fixed latency
// after their stamp.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

#include "host/sdl/tone_schedule.h"

namespace zyr {
namespace {

constexpr int rate_hz = 48000;
constexpr int buffer = 512;
constexpr std::int64_t ms = 1'000'000;
constexpr std::int64_t latency_ns = buffer * 1'000'000'000LL / rate_hz + 3 * ms;

struct Stream {
    std::vector<float> samples;
    std::vector<std::int64_t>
        produced_ns;  // when each sample left its callback, plus its place in the buffer
};

// Runs callbacks every buffer's length, each late by the next jitter value, over the given changes.
Stream run(std::deque<ToneChange> changes, const std::vector<std::int64_t>& jitter_ns, int buffers) {
    ToneSynth synth(rate_hz);
    StreamClock clock(rate_hz, latency_ns);
    Stream s;
    for (int b = 0; b < buffers; ++b) {
        const std::int64_t callback_ns =
            b * buffer * 1'000'000'000LL / rate_hz + jitter_ns[b % jitter_ns.size()];
        clock.begin_buffer(callback_ns, buffer);
        std::vector<ToneChange> due;
        while (!changes.empty() && changes.front().at_ns < clock.end_ns()) {
            due.push_back(changes.front());
            changes.pop_front();
        }
        std::vector<float> out(buffer);
        render_buffer(synth, clock, due.data(), due.size(), out.data(), buffer);
        for (int i = 0; i < buffer; ++i) {
            s.samples.push_back(out[i]);
            s.produced_ns.push_back(callback_ns + i * 1'000'000'000LL / rate_hz);
        }
    }
    return s;
}

// Starts of each sounding stretch (first non-zero sample after at least a millisecond of silence).
std::vector<std::size_t> onsets(const std::vector<float>& s) {
    std::vector<std::size_t> found;
    std::size_t silent = rate_hz;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != 0.0F && silent >= rate_hz / 1000) found.push_back(i);
        silent = s[i] == 0.0F ? silent + 1 : 0;
    }
    return found;
}

TEST(SdlToneSchedule, TonesKeepTheirLengthAndLatencyThroughCallbackJitter) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> jitter_ns;
    };
    const Case cases[] = {
        {"callbacks on time", {0}},
        {"callbacks up to 2 ms late", {0, 2 * ms, 500'000, 1'500'000, 100'000, 2 * ms, 0, 700'000}},
    };
    // Two 80 ms beats of 800 Hz, 160 ms apart, as the page chime plays them.
    const std::deque<ToneChange> chime = {{100 * ms, 800}, {180 * ms, 0}, {260 * ms, 800}, {340 * ms, 0}};
    for (const Case& c : cases) {
        const Stream s = run(chime, c.jitter_ns, 60);
        const std::vector<std::size_t> starts = onsets(s.samples);
        ASSERT_EQ(starts.size(), 2U) << c.what;
        EXPECT_NEAR(static_cast<double>(starts[1] - starts[0]) / rate_hz * 1000, 160.0, 0.3)
            << c.what << ": beat to beat";
        std::size_t end = starts[0];
        while (s.samples[end] != 0.0F) ++end;
        // The stop ramps down over ramp_ms after the stamp.
        EXPECT_NEAR(static_cast<double>(end - starts[0]) / rate_hz * 1000, 80.0 + ToneSynth::ramp_ms, 0.3)
            << c.what << ": length of the first beat";
        for (std::size_t i = 0; i < 2; ++i) {
            const double heard_after_ms =
                static_cast<double>(s.produced_ns[starts[i]] - chime[2 * i].at_ns) / ms;
            EXPECT_NEAR(heard_after_ms, static_cast<double>(latency_ns) / ms, 2.5)
                << c.what << ": beat " << i;
        }
    }
}

TEST(SdlToneSchedule, AChangeStampedBeforeItsBufferPlaysAtTheBufferStart) {
    // The audio thread stalled for 30 ms: the stream restarts from the clock and the tone is late, not lost.
    const Stream s = run({{5 * ms, 1000}}, {0, 30 * ms}, 4);
    const std::vector<std::size_t> starts = onsets(s.samples);
    ASSERT_EQ(starts.size(), 1U);
    // A square wave starting at its rising edge has a zero first sample.
    EXPECT_EQ(starts[0], static_cast<std::size_t>(buffer + 1)) << "onset at sample " << starts[0];
}

TEST(SdlToneSchedule, AStreamOpenedForAToneKeepsItsStart) {
    // The device is taken at the sound call: its first callback comes when opening it is done.
    struct Case {
        const char* what;
        std::int64_t first_callback_ns;
        double heard_after_ms;
    };
    const Case cases[] = {
        {"opened in 2 ms: one latency after the call", 2 * ms, 13.67},
        {"opened in 20 ms: at the first buffer", 20 * ms, 20.0},
    };
    for (const Case& c : cases) {
        const Stream s = run({{0, 800}}, {c.first_callback_ns}, 6);
        const std::vector<std::size_t> starts = onsets(s.samples);
        ASSERT_EQ(starts.size(), 1U) << c.what;
        const double heard_ms = static_cast<double>(s.produced_ns[starts[0]]) / ms;
        EXPECT_NEAR(heard_ms, c.heard_after_ms, 0.1) << c.what;
        EXPECT_LT(std::fabs(s.samples[starts[0] + 1]), 0.1F) << c.what << ": the tone ramps in";
    }
}

}  // namespace
}  // namespace zyr
