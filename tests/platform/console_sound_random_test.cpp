// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Delays, the speaker's tone changes and the random source.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "console_test_host.h"
#include "platform/console.h"
#include "platform/random.h"

namespace zyr {
namespace {

using testing::ConsoleTestHost;

// Checks sound, delay and the random source through what they pass to the host and take from it.
// Tones and delays are recorded by the ConsoleTestHost, as a list and as a sum. For random numbers
// the flow is reversed: a test sets host.time, randomize seeds from it and random draws.
// Statistical bounds can be fixed numbers here because the same times give the same draws on each
// run.
TEST(ConsoleSound, TellsTheHostOnlyOfChanges) {
    struct Case {
        const char* what;
        void (*calls)();
        std::vector<int> tones;
    };
    // The comma operator runs the calls from left to right, so the order of tones is fixed. A 0 in
    // the expected list is the switch to silence; four calls that change the state twice leave two
    // entries.
    const Case cases[] = {
        {"a tone and silence", [] { sound(800), nosound(); }, {800, 0}},
        {"the same tone twice", [] { sound(800), sound(800), nosound(), nosound(); }, {800, 0}},
        {"a new tone over a tone", [] { sound(150), sound(200); }, {150, 200}},
        {"18 Hz and below do nothing", [] { sound(18), sound(0), sound(-5); }, {}},
        {"18 Hz does not stop a tone", [] { sound(800), sound(18); }, {800}},
        {"19 Hz sounds", [] { sound(19); }, {19}},
        {"nosound when silent", [] { nosound(); }, {}},
        {"the error beep's two halves",
         [] { sound(150), nosound(), sound(150), nosound(); },
         {150, 0, 150, 0}},
    };
    for (const Case& c : cases) {
        ConsoleTestHost host;
        PlatformScope scope(host);
        c.calls();
        EXPECT_EQ(host.tones, c.tones) << c.what;
    }
}

TEST(ConsoleDelay, PassesItsMillisecondsToTheHost) {
    ConsoleTestHost host;
    PlatformScope scope(host);
    delay(80);
    delay(0);
    delay(-3);
    delay(300);
    // Only 80 and 300 count. If the negative delay were passed on, the sum would be 377.
    EXPECT_EQ(host.delayed_ms, 380);
}

int first_draw_at(ConsoleTestHost& host, int hundredths_since_10h, int n) {
    const int cs = hundredths_since_10h;
    // Splits a count of hundredths into a time after 10:00. For 12345 that is 2 minutes, 3 seconds
    // and 45 hundredths, or 10:02:03.45. The time must be in place before randomize runs.
    host.time = TimeOfDay{10 + cs / 360000, cs / 6000 % 60, cs / 100 % 60, cs % 100};
    randomize();
    return random(n);
}

// The test seeds before every question and takes the first draw: over many seeds each value comes up evenly,
// and a draw says nothing about the next seed's.
TEST(ConsoleRandom, FirstDrawsAfterSeedingAreEvenAndUnrelated) {
    ConsoleTestHost host;
    PlatformScope scope(host);
    constexpr int seeds = 40000;
    std::array<int, 4> counts{};
    std::array<std::array<int, 4>, 4> pairs{};
    // Seed 0 only supplies the first predecessor and is not counted, so the loop yields exactly
    // 40000 draws and 40000 pairs.
    int previous = first_draw_at(host, 0, 4);
    for (int i = 1; i <= seeds; ++i) {
        const int draw = first_draw_at(host, i, 4);
        // The range is asserted before the draw is used as an array index.
        ASSERT_GE(draw, 0);
        ASSERT_LT(draw, 4);
        ++counts[draw];
        ++pairs[previous][draw];
        previous = draw;
    }
    // Expected 10000 each (standard deviation about 87): the bounds are over 5 deviations wide.
    for (int v = 0; v < 4; ++v) {
        EXPECT_GT(counts[v], 9550) << "value " << v;
        EXPECT_LT(counts[v], 10450) << "value " << v;
    }
    // Expected 2500 per pair of consecutive seeds (deviation about 47).
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) {
            EXPECT_GT(pairs[a][b], 2250) << a << " then " << b;
            EXPECT_LT(pairs[a][b], 2750) << a << " then " << b;
        }
}

TEST(ConsoleRandom, SameTimeSameDrawsAndRange) {
    ConsoleTestHost host;
    PlatformScope scope(host);
    EXPECT_EQ(first_draw_at(host, 12345, 1000), first_draw_at(host, 12345, 1000));
    // The values continue from the last seeding. A bound of 1 leaves 0 as the only result, and
    // INT_MAX would expose scaling that overflows into negative numbers.
    for (int n : {1, 2, 3, 7, 1000, INT_MAX}) {
        for (int i = 0; i < 200; ++i) {
            const int v = random(n);
            ASSERT_GE(v, 0) << "random(" << n << ")";
            ASSERT_LT(v, n) << "random(" << n << ")";
        }
    }
    // No value lies in 0..n-1 when n is zero or negative; the result is then 0.
    EXPECT_EQ(random(0), 0);
    EXPECT_EQ(random(-4), 0);
}

TEST(ConsoleRandom, SeedCountsHoursToHundredths) {
    EXPECT_EQ(time_seed(TimeOfDay{0, 0, 0, 1}), 1u);
    EXPECT_EQ(time_seed(TimeOfDay{0, 0, 1, 0}), 100u);
    EXPECT_EQ(time_seed(TimeOfDay{0, 1, 0, 0}), 6000u);
    EXPECT_EQ(time_seed(TimeOfDay{1, 0, 0, 0}), 360000u);
    // The last hundredth of a day gives 24 * 360000 - 1, so the seed runs from 0 to 8639999
    // without repeating within a day.
    EXPECT_EQ(time_seed(TimeOfDay{23, 59, 59, 99}), 8639999u);
}

}  // namespace
}  // namespace zyr
