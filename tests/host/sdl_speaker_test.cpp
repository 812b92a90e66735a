// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker on a fake audio stream with its own callback clock: the stream is opened for a tone that is
// heard within 25 ms of its sound call, ramps in with band-limited edges, is kept through the lesson's short
// gaps and closed only once a silence has lasted and its ramp down has played out.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "fake_audio_output.h"
#include "host/sdl/speaker.h"

namespace zyr {
namespace {

using fake_audio::FakeOutput;
using fake_audio::StreamLog;

constexpr std::int64_t ms = 1'000'000;
constexpr int rate_hz = fake_audio::rate_hz;

struct Change {
    std::int64_t at_ms;
    int hz;
};

// Plays the changes on a millisecond clock up to end_ms, letting the stream go when the speaker says so.
void play(StreamLog& log, const std::vector<Change>& changes, std::int64_t end_ms) {
    Speaker speaker(std::make_unique<FakeOutput>(log));
    speaker.prepare();
    std::size_t next = 0;
    for (std::int64_t t = 0; t <= end_ms; ++t) {
        log.run_to(t * ms);
        for (; next < changes.size() && changes[next].at_ms == t; ++next)
            speaker.set_tone_hz(changes[next].hz, t * ms);
        speaker.release_if_idle(t * ms);
    }
}

std::vector<Change> beats(int count, std::int64_t first_ms, std::int64_t tone_ms, std::int64_t gap_ms) {
    std::vector<Change> c;
    for (int i = 0; i < count; ++i) {
        const std::int64_t at = first_ms + i * (tone_ms + gap_ms);
        c.push_back({at, 800});
        c.push_back({at + tone_ms, 0});
    }
    return c;
}

// Sounding stretches of the stream: first and last non-zero sample after at least a millisecond of zeros.
struct Stretch {
    std::size_t first;
    std::size_t last;
};
std::vector<Stretch> stretches(const std::vector<float>& s) {
    std::vector<Stretch> found;
    std::size_t silent = rate_hz;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == 0.0F) {
            ++silent;
            continue;
        }
        if (silent >= rate_hz / 1000)
            found.push_back({i, i});
        else
            found.back().last = i;
        silent = 0;
    }
    return found;
}

TEST(SdlSpeaker, OpensForAToneAndClosesAfterItsSilenceHasPlayedOut) {
    std::vector<Change> two_tones = beats(1, 0, 40, 0);
    for (const Change& c : beats(1, 1500, 40, 0)) two_tones.push_back(c);
    struct Case {
        const char* what;
        std::vector<Change> changes;
        std::int64_t first_callback_after_ns;
        std::int64_t end_ms;
        int opens;
        std::size_t tones;  // sounding stretches heard
    };
    const Case cases[] = {
        {"page chime, device quick to start", beats(50, 0, 80, 80), 2 * ms, 9000, 1, 50},
        {"page chime, device slow to start", beats(50, 0, 80, 80), 20 * ms, 9000, 1, 50},
        {"two tones 1.5 s apart", two_tones, 2 * ms, 3000, 2, 2},
        {"no tone at all", {{0, 0}, {500, 0}}, 2 * ms, 2000, 0, 0},
    };
    for (const Case& c : cases) {
        StreamLog log;
        log.first_callback_after_ns = c.first_callback_after_ns;
        play(log, c.changes, c.end_ms);
        ASSERT_EQ(static_cast<int>(log.closed_at.size()), c.opens) << c.what << ": " << log.events;
        const std::vector<Stretch> heard = stretches(log.samples);
        ASSERT_EQ(heard.size(), c.tones) << c.what << ": " << log.events;
        std::size_t tone = 0;
        for (const Change& change : c.changes) {
            if (change.hz == 0) continue;
            const Stretch s = heard[tone++];
            const double heard_after_ms =
                static_cast<double>(log.produced_ns[s.first] - change.at_ms * ms) / ms;
            EXPECT_GE(heard_after_ms, 0.0) << c.what << ": tone at " << change.at_ms << " ms";
            EXPECT_LE(heard_after_ms, 25.0) << c.what << ": tone at " << change.at_ms << " ms";
            EXPECT_LT(std::fabs(log.samples[s.first]), 0.05F) << c.what << ": ramps in";
            int between = 0;  // a plain square wave has two levels; band-limited edges pass between them
            for (std::size_t i = s.first + rate_hz / 100; i < s.last - rate_hz / 100; ++i)
                if (std::fabs(log.samples[i]) < ToneSynth::amplitude * 0.9F) ++between;
            EXPECT_GE(between, 20) << c.what << ": edges of the tone at " << change.at_ms << " ms";
        }
        // Each stream ends in silence after a ramp down: its last tone ended before it closed, and faded.
        for (std::size_t closed : log.closed_at) {
            std::size_t last_heard = 0;
            for (const Stretch& s : heard)
                if (s.last < closed) last_heard = s.last;
            EXPECT_LT(last_heard + rate_hz / 1000, closed) << c.what << ": closed while sounding";
            EXPECT_LT(std::fabs(log.samples[last_heard]), ToneSynth::amplitude * 0.5F) << c.what << ": faded";
        }
    }
}

TEST(SdlSpeaker, KeepsTheStreamThroughShortGapsAndLetsItGoAfterHalfASecond) {
    // The farewell tune's longest gap is 300 ms: the stream stays open through it.
    StreamLog tune;
    play(tune, beats(3, 0, 40, 300), 1000);
    EXPECT_EQ(tune.events, "+0 -1000 ") << "closed only when the speaker goes, at the end";
    // A second of silence after a tone stopped at 40 ms: let go half a second (and the stream's latency)
    // later.
    StreamLog pause;
    play(pause, beats(2, 0, 40, 1000), 1500);
    EXPECT_EQ(pause.open_attempts, 2) << pause.events;
    ASSERT_FALSE(pause.closed_ms.empty()) << pause.events;
    EXPECT_GE(pause.closed_ms[0], 540) << pause.events;
    EXPECT_LE(pause.closed_ms[0], 600) << pause.events;
}

TEST(SdlSpeaker, AStreamThatCannotOpenIsNotAskedForAgain) {
    StreamLog log;
    log.opens_fail = true;
    play(log, beats(3, 0, 40, 1000), 4000);
    EXPECT_EQ(log.open_attempts, 1);
    EXPECT_TRUE(log.samples.empty());
}

TEST(SdlSpeaker, ClosingLetsTheSoundingToneRampDown) {
    StreamLog log;
    {
        Speaker speaker(std::make_unique<FakeOutput>(log));
        speaker.prepare();
        speaker.set_tone_hz(440, 0);
        log.run_to(100 * ms);
        speaker.close();
    }
    const std::vector<Stretch> heard = stretches(log.samples);
    ASSERT_EQ(heard.size(), 1U);
    ASSERT_EQ(log.closed_at.size(), 1U);
    EXPECT_LT(heard[0].last + rate_hz / 1000, log.closed_at[0]) << "closed while sounding";
    EXPECT_LT(std::fabs(log.samples[heard[0].last]), ToneSynth::amplitude * 0.5F) << "faded";
}

}  // namespace
}  // namespace zyr
