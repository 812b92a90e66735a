// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// When the speaker takes and lets go of its audio device, against the tone schedules the lesson plays: kept
// through a tone, its ramp down and short gaps, let go after a longer silence, taken again at the next tone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/sdl/device_gate.h"

namespace zyr {
namespace {

constexpr std::int64_t ms = 1'000'000;

struct Change {
    std::int64_t at_ms;
    int hz;
};

// Feeds the changes in order and ticks every millisecond up to end_ms; lists each action as "+T" (resume) or
// "-T" (pause), T in ms.
std::string actions(const std::vector<Change>& changes, std::int64_t end_ms) {
    DeviceGate gate(10 * ms);
    std::string out;
    std::size_t next = 0;
    for (std::int64_t t = 0; t <= end_ms; ++t) {
        for (; next < changes.size() && changes[next].at_ms == t; ++next)
            if (gate.on_tone(changes[next].hz, t * ms) == DeviceAction::resume)
                out += "+" + std::to_string(t) + " ";
        if (gate.on_tick(t * ms) == DeviceAction::pause) out += "-" + std::to_string(t) + " ";
    }
    return out;
}

std::vector<Change> beats(int count, std::int64_t first_ms, std::int64_t tone_ms, std::int64_t gap_ms,
                          int hz) {
    std::vector<Change> c;
    for (int i = 0; i < count; ++i) {
        const std::int64_t at = first_ms + i * (tone_ms + gap_ms);
        c.push_back({at, hz});
        c.push_back({at + tone_ms, 0});
    }
    return c;
}

TEST(SdlDeviceGate, FollowsTheToneSchedule) {
    // Latency 10 ms, ramp 2 ms: a silence is played out 12 ms after its stamp; the device goes 500 ms later.
    std::vector<Change> farewell_start;  // the farewell tune's longest gaps: 300 ms, 299 ms, 298 ms
    for (std::int64_t gap = 300, at = 0; gap >= 298; at += 40 + gap, --gap) {
        farewell_start.push_back({at, 200});
        farewell_start.push_back({at + 40, 0});
    }
    std::vector<Change> two_tones = beats(1, 0, 40, 0, 800);
    const std::vector<Change> later = beats(1, 1000, 40, 0, 800);
    two_tones.insert(two_tones.end(), later.begin(), later.end());
    struct Case {
        const char* what;
        std::vector<Change> changes;
        std::int64_t end_ms;
        const char* expected;
    };
    const Case cases[] = {
        {"no tone: the device is never taken", {{0, 0}, {100, 0}}, 2000, ""},
        {"page chime: kept through its 80 ms gaps", beats(50, 0, 80, 80, 800), 9000, "+0 -8432 "},
        {"farewell tune: kept through its longest gaps", farewell_start, 2000, "+0 -1231 "},
        {"a second of silence: let go, taken again by the next tone", two_tones, 3000,
         "+0 -552 +1000 -1552 "},
        {"a tone sounding for long: never let go while it sounds", {{0, 150}, {4000, 0}}, 5000, "+0 -4512 "},
        {"tone changes without a silence take it once", {{0, 800}, {30, 1000}, {60, 0}}, 1000, "+0 -572 "},
    };
    for (const Case& c : cases) EXPECT_EQ(actions(c.changes, c.end_ms), c.expected) << c.what;
}

TEST(SdlDeviceGate, TellsWhenTheDeviceWillGo) {
    DeviceGate gate(10 * ms);
    EXPECT_EQ(gate.pause_due_ns(), INT64_MAX) << "never taken";
    gate.on_tone(800, 0);
    EXPECT_EQ(gate.pause_due_ns(), INT64_MAX) << "while the tone sounds";
    gate.on_tone(0, 80 * ms);
    EXPECT_EQ(gate.pause_due_ns(), 592 * ms) << "after the silence";
    EXPECT_EQ(gate.on_tick(591 * ms), DeviceAction::none);
    EXPECT_EQ(gate.on_tick(592 * ms), DeviceAction::pause);
    EXPECT_EQ(gate.pause_due_ns(), INT64_MAX) << "once let go";
}

}  // namespace
}  // namespace zyr
