// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound cues and the end sequence, timed on the virtual clock of the replay log.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "kit/screen_kit.h"
#include "platform/platform.h"
#include "replay_log.h"
#include "shell/screens.h"

namespace zyr {
namespace {

using Timed = testing::LogEvent;

std::vector<Timed> timed_events(const testing::Replay& run) {
    return run.log_events;
}

long time_of(const std::vector<Timed>& events, const std::string& event) {
    for (const auto& e : events)
        if (e.line == event) return static_cast<long>(e.ms);
    ADD_FAILURE() << "no event \"" << event << "\" in the log";
    return -1;
}

// One stretch of sound: back-to-back tones of the same pitch count as one.
struct Span {
    long start_ms;
    long end_ms;
    int hz;
    friend bool operator==(const Span&, const Span&) = default;
};

std::vector<Span> sounding(const std::vector<Timed>& events) {
    std::vector<Span> spans;
    bool on = false;
    for (const auto& e : events) {
        if (e.kind == "tone") {
            const int hz = e.number(0);
            if (!spans.empty() && !on && spans.back().end_ms == e.ms && spans.back().hz == hz) {
                on = true;  // restarted with no silence between
                continue;
            }
            spans.push_back({static_cast<long>(e.ms), -1, hz});
            on = true;
        } else if (e.kind == "silence" && on) {
            spans.back().end_ms = static_cast<long>(e.ms);
            on = false;
        }
    }
    return spans;
}

std::string describe(const std::vector<Span>& spans, std::size_t around) {
    std::ostringstream out;
    for (std::size_t i = around < 2 ? 0 : around - 2; i < spans.size() && i < around + 3; ++i)
        out << "  #" << i << ": " << spans[i].start_ms << "-" << spans[i].end_ms << " ms, " << spans[i].hz
            << " Hz\n";
    return out.str();
}

void expect_spans(const std::vector<Span>& actual, const std::vector<Span>& expected, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what << "\n" << describe(actual, actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (actual[i] != expected[i]) {
            ADD_FAILURE() << what << ": sound #" << i << " should be " << expected[i].start_ms << "-"
                          << expected[i].end_ms << " ms at " << expected[i].hz << " Hz; heard:\n"
                          << describe(actual, i);
            return;
        }
    }
}

std::vector<Span> chime_from(long start_ms) {
    std::vector<Span> spans;
    for (int beat = 0; beat < 50; ++beat)
        spans.push_back({start_ms + 160 * beat, start_ms + 160 * beat + 80, 800});
    return spans;
}

std::vector<Span> farewell_from(long start_ms) {
    std::vector<Span> spans;
    long at = start_ms;
    for (int gap_ms = 300; gap_ms >= 1; --gap_ms) {
        spans.push_back({at, at + 40, 200});
        at += 40 + gap_ms;
    }
    return spans;
}

struct CueCase {
    const char* name;
    void (*cue)();
    std::vector<Span> sound;
    long length_ms;
};

TEST(ShellSoundCues, PlayTheirTonesForTheirWholeLength) {
    const CueCase cases[] = {
        {"page_chime", page_chime, chime_from(0), 8000},
        {"farewell_tune", farewell_tune, farewell_from(0), 57150},
        {"error_beep", error_beep, {{0, 1000, 150}}, 1000},
    };
    for (const auto& c : cases) {
        // Keys typed meanwhile are not read by the cue: the run still ends with the cue's own exit.
        const testing::Replay result = testing::replay(testing::scripted("@10 Esc Enter"), [&] {
            c.cue();
            end_program(0);
        });
        const auto events = timed_events(result);
        EXPECT_EQ(result.exit_code, 0) << c.name;
        expect_spans(sounding(events), c.sound, c.name);
        EXPECT_EQ(time_of(events, "exit 0"), c.length_ms) << c.name;
    }
}

TEST(ShellSoundCues, TheTitleChimesBeforeTheMainMenu) {
    const auto events = timed_events(testing::replay("Enter"));
    expect_spans(sounding(events), chime_from(0), "title chime");
    EXPECT_EQ(time_of(events, "screen main_menu"), 8000);
}

TEST(ShellEndSequence, LastsFromEscToExitZero) {
    // Esc read at 8000 ms, after the title's chime; keys typed during the tune do not shorten it.
    const testing::Replay result = testing::replay("Esc @20000 Esc Enter F1");
    const auto events = timed_events(result);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(time_of(events, "exit 0") - 8000, 57450);
    std::vector<Span> expected = chime_from(0);
    for (const Span& tick : farewell_from(8000)) expected.push_back(tick);
    expect_spans(sounding(events), expected, "title chime, then the farewell tune");
    // The end screen is drawn the moment Esc is read, and graphics close only after the 300 ms pause.
    EXPECT_EQ(time_of(events, "text 200 200 1 0 2 14 \" KONIEC  PROGRAMU \""), 8000);
    EXPECT_EQ(time_of(events, "mode text"), 8000 + 57450);
}

TEST(ShellEndSequence, EscOnTheCalorimetryMenuChimesBeforeTheMainMenu) {
    const auto events = timed_events(testing::replay("F8 Esc"));
    expect_spans(
        sounding(events),
        [] {
            std::vector<Span> spans = chime_from(0);
            for (const Span& s : chime_from(8000)) spans.push_back(s);
            return spans;
        }(),
        "title chime, then the menu's chime");
    std::vector<long> main_menu_times;
    for (const auto& e : events)
        if (e.line == "screen main_menu") main_menu_times.push_back(static_cast<long>(e.ms));
    EXPECT_EQ(main_menu_times, (std::vector<long>{8000, 16000}));
}

// The teacher's pace: the same lesson on a host clock N times faster than its delays.
testing::Replay at_speed(int speed, const std::string& script, std::vector<TimedShot> shots = {}) {
    ReplayOptions options = testing::scripted(script);
    options.speed = speed;
    options.shots_at = std::move(shots);
    return testing::replay(options, program_main);
}

TEST(ShellPace, TheChimeAndTheEndLastOneNthOnTheHostClock) {
    struct Case {
        int speed;
        long menu_ms;  // the title's chime: 8 s
        long exit_ms;  // then the farewell tune and its pause: 57.45 s
    };
    const Case cases[] = {{1, 8000, 65450}, {2, 4000, 32725}, {4, 2000, 16362}, {8, 1000, 8181}};
    for (const Case& c : cases) {
        const testing::Replay run = at_speed(c.speed, "Esc");
        const auto events = timed_events(run);
        EXPECT_EQ(run.exit_code, 0) << "speed " << c.speed;
        EXPECT_EQ(time_of(events, "screen main_menu"), c.menu_ms) << "speed " << c.speed;
        EXPECT_EQ(time_of(events, "exit 0"), c.exit_ms) << "speed " << c.speed;
        std::vector<Span> chime;
        for (int beat = 0; beat < 50; ++beat)
            chime.push_back({160L * beat / c.speed, (160L * beat + 80) / c.speed, 800});
        std::vector<Span> heard = sounding(events);
        heard.resize(std::min<std::size_t>(heard.size(), 50));
        expect_spans(heard, chime, "the title chime at a faster pace");
    }
}

TEST(ShellPace, KeysTypedAheadAreReadInOrder) {
    // F8 and Esc typed during the title's chime (1 s at speed 8); Esc on the calorimetry menu chimes.
    const testing::Replay run = at_speed(8, "Enter @300 F8 @400 Esc");
    std::vector<std::string> shown;
    for (const auto& e : run.log_events)
        if (e.kind == "screen" || e.kind == "key") shown.push_back(std::to_string(e.ms) + " " + e.line);
    EXPECT_EQ(shown,
              (std::vector<std::string>{"0 key 13", "300 key 0 66", "400 key 27", "1000 screen main_menu",
                                        "1000 screen calorimetry_menu", "2000 screen main_menu"}));
}

TEST(ShellPace, TheCelsiusRiseShowsAtOneNthOfItsTime) {
    // The page's column starts rising at 64 s (8 s at speed 8) and rises for 88 s.
    const std::string road = "F2 Enter Enter Enter Enter Enter PgUp F1 Enter";
    const testing::Replay normal = at_speed(1, road, {{94000, "rising"}});
    const testing::Replay fast = at_speed(8, road, {{11750, "rising"}, {11875, "later"}});
    EXPECT_EQ(fast.shot("rising").pixels(), normal.shot("rising").pixels())
        << "30 s into the rise, 3.75 s at speed 8";
    EXPECT_NE(fast.shot("later").pixels(), fast.shot("rising").pixels()) << "the column goes on rising";
}

}  // namespace
}  // namespace zyr
