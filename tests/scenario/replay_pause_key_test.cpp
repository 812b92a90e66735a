// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The Pause key in a replay: the lesson's clock stands still, delays and tones alike, until the next token,
// which ends the pause and is not typed; nothing is drawn differently.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "replay_log.h"

namespace zyr {
namespace {

constexpr std::size_t samples_in(std::int64_t ms) {
    return static_cast<std::size_t>(ms * speaker_sample_rate / 1000);
}

// The log's events without those of the pause itself, each with its time less the pause where it came after.
std::vector<std::string> unpaused(const testing::Replay& run, std::int64_t pause_ms) {
    std::vector<std::string> out;
    bool after = false;
    for (const testing::LogEvent& e : run.log_events) {
        if (e.kind == "pause") continue;
        if (e.kind == "resume") {
            after = true;
            continue;
        }
        out.push_back(std::to_string(after ? e.ms - pause_ms : e.ms) + " " + e.line);
    }
    return out;
}

// Pressed 3.05 s into the title's 8-second chime, in one of its beats, and ended 5 s later by a key that is
// not typed.
TEST(PauseKey, FreezesDelaysAndTonesUntilTheNextKeyWhichIsNotTyped) {
    const testing::Replay plain = testing::replay("Enter shot:held F3 Enter Esc Esc");
    const testing::Replay paused = testing::replay("Enter @3050 Pause @8050 x shot:held F3 Enter Esc Esc");
    ASSERT_EQ(plain.exit_code, 0) << plain.tail();
    ASSERT_EQ(paused.exit_code, 0) << paused.tail();
    EXPECT_NE(testing::find_line(paused.log_events, "pause"), -1);
    const int resumed = testing::find_line(paused.log_events, "resume");
    ASSERT_NE(resumed, -1);
    EXPECT_EQ(paused.log_events[static_cast<std::size_t>(resumed)].ms, 8050);
    // Everything else happens as without the pause, 5 s later: the same drawing, tones and reads; the x that
    // ended the pause is neither typed nor read.
    EXPECT_EQ(unpaused(paused, 5000), unpaused(plain, 0));
    EXPECT_EQ(paused.end_ms, plain.end_ms + 5000);
    // The speaker: as before up to the pause, silent through it, 5 s longer in all.
    ASSERT_EQ(paused.samples.size(), plain.samples.size() + samples_in(5000));
    const std::size_t at = samples_in(3050), held = samples_in(5000);
    EXPECT_TRUE(std::equal(plain.samples.begin(), plain.samples.begin() + at, paused.samples.begin()));
    EXPECT_TRUE(std::all_of(paused.samples.begin() + at, paused.samples.begin() + at + held,
                            [](std::int16_t s) { return s == 0; }))
        << "the chime went on in the pause";
    EXPECT_TRUE(std::any_of(paused.samples.begin() + at + held,
                            paused.samples.begin() + at + held + samples_in(200),
                            [](std::int16_t s) { return s != 0; }))
        << "the chime did not come back";
}

// A pause the script never ends holds the lesson: the run ends as after its last token.
TEST(PauseKey, APauseTheScriptNeverEndsEndsTheRunWaiting) {
    const testing::Replay run = testing::replay("Enter @3000 Pause");
    EXPECT_EQ(run.exit_code, 3) << run.tail();
    EXPECT_EQ(testing::find_line(run.log_events, "resume"), -1);
    EXPECT_EQ(testing::find_line(run.log_events, "screen main_menu"), -1) << "the chime ran on in the pause";
}

}  // namespace
}  // namespace zyr
