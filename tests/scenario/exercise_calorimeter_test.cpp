// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "exercise/exercise.h"
#include "replay_log.h"
#include "shell/screens.h"

namespace zyr {
namespace {

struct worked_case {
    const char* m_water;
    const char* t_water;
    const char* m_copper;
    const char* answer;
    const char* shown;
    const char* why;
};

// F8 and F2 open the page; then the first pause, the three data, two pauses, the answer and the last pause.
std::string page_script(const worked_case& c) {
    auto q = [](const char* text) { return std::string("\"") + text + "\" Enter "; };
    return std::string("F8 F2 Enter ") + q(c.m_water) + q(c.t_water) + q(c.m_copper) + "Enter Enter " +
           q(c.answer) + "Enter shot:finished F1 x Esc Esc Esc";
}

using testing::Replay;
using testing::replay;

bool has_event(const Replay& run, const std::string& event) {
    return testing::find_line(run.log_events, event) >= 0;
}

TEST(CalorimeterExercise, ShowsTheFinalTemperatureOfTheWorkedProblem) {
    const worked_case cases[] = {
        {"1", "20", "1", "25", "26.7", "1 kg of water at 20 with 1 kg of copper"},
        {"2", "15", "0.5", "25", "16.9", "2 kg at 15 with 0.5 kg"},
        {"0.2", "10", "1", "25", "38.4", "0.2 kg at 10 with 1 kg"},
        {"1", "100", "1", "25", "100.0", "water already at 100"},
        {"1", "20", "1", "99.9", "26.7", "a different answer changes nothing"},
        {"1", "20", "1", "0.1", "26.7", "nor does a small one"},
        {"9999.99", "0.1", "9999.99", "50", "8.5", "the largest masses"},
        {"0.001", "50", "9999.99", "50", "100.0", "a drop of water on a big block"},
        {"1", "20", "1e-40", "50", "20.0", "absurdly small copper mass: the water keeps its temperature"},
        {"9999.99", "100", "1e-63", "50", "100.0", "the smallest copper mass the fields accept"},
        {"9999.99", "0.5", "1e-63", "50", "0.5", "the smallest copper mass, cold water"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Replay result = replay(page_script(c));
        EXPECT_EQ(result.exit_code, 0) << result.tail();
        EXPECT_TRUE(has_event(result, "screen calorimeter_exercise"));
        EXPECT_TRUE(has_event(result, "text 555 195 2 0 5 14 \"100.0\""))
            << "copper temperature, never asked";
        EXPECT_TRUE(has_event(result, std::string("text 283 113 2 0 5 0 \"") + c.answer + "\""))
            << "answer drawn";
        EXPECT_TRUE(has_event(result, std::string("text 552 291 2 0 5 15 \"") + c.shown + "\""))
            << "result box";
        EXPECT_EQ(result.shots.count("finished"), 1u);
    }
}

testing::Events events_between(const Replay& run, const std::string& from, const std::string& to) {
    const int begin = testing::find_line(run.log_events, from);
    const int end = testing::find_line(run.log_events, to, begin);
    if (begin < 0 || end < 0) return {};
    return {run.log_events.begin() + begin, run.log_events.begin() + end};
}

// On the finished page only Esc leads on; the chime follows it, then the calorimetry menu.
TEST(CalorimeterExercise, FinishedPageWaitsForEscOnly) {
    const worked_case c{"1", "20", "1", "25", "26.7", ""};
    const Replay result = replay(page_script(c));
    ASSERT_EQ(result.exit_code, 0) << result.tail();
    const auto tail = events_between(result, "text 552 291 2 0 5 15 \"26.7\"", "screen calorimetry_menu");
    std::vector<std::string> reads;
    int chime_tones = 0;
    for (const auto& e : tail) {
        if (e.kind == "read") reads.push_back(e.line);
        if (e.line == "tone 800") {
            ++chime_tones;
            EXPECT_EQ(reads.size(), 4u) << "chime before Esc was read";
        }
    }
    EXPECT_EQ(reads, (std::vector<std::string>{"read 0", "read 59", "read 120", "read 27"}));
    EXPECT_EQ(chime_tones, 50);
}

std::vector<int> colours_in(const Framebuffer& shot, int x1, int y1, int x2, int y2) {
    std::vector<int> seen;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (std::find(seen.begin(), seen.end(), shot.at({x, y})) == seen.end())
                seen.push_back(shot.at({x, y}));
    std::sort(seen.begin(), seen.end());
    return seen;
}

// The pauses after the data echo into black corners of the figure, so what is typed there leaves no trace.
TEST(CalorimeterExercise, TypingDuringThePausesLeavesThePageUnchanged) {
    const char* quiet =
        "F8 F2 Enter \"1\" Enter \"20\" Enter \"1\" Enter Enter Enter \"25\" Enter Enter shot:end Esc";
    const char* typed =
        "F8 F2 Enter \"1\" Enter \"20\" Enter \"1\" Enter \"abcdefg\" Enter \"hij\" Enter \"25\" Enter "
        "\"klmnop\" Enter shot:end Esc";
    const Replay plain = replay(quiet);
    const Replay busy = replay(typed);
    for (const Replay* run : {&plain, &busy}) {
        EXPECT_EQ(run->exit_code, 3) << "waits on the finished page\n" << run->tail();
        const Framebuffer& end = run->shot("end");
        EXPECT_EQ(colours_in(end, 552, 192, 591, 207), (std::vector<int>{BLACK, YELLOW}))
            << "copper 100.0 kept";
        EXPECT_EQ(colours_in(end, 280, 112, 319, 127), (std::vector<int>{BLACK, WHITE})) << "answer kept";
    }
    const auto& a = plain.shot("end").pixels();
    const auto& b = busy.shot("end").pixels();
    ASSERT_EQ(a.size(), b.size());
    const auto first = std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin();
    EXPECT_EQ(first, static_cast<long>(a.size()))
        << "first difference at x " << first % 640 << " y " << first / 640;
}

struct timed_tone {
    long ms;
    int hz;  // 0 for silence
    friend bool operator==(const timed_tone&, const timed_tone&) = default;
};

std::ostream& operator<<(std::ostream& os, const timed_tone& t) {
    return os << t.ms << " ms " << t.hz << " Hz";
}

// The virtual time of the first log line with this event.
long ms_of(const Replay& run, const std::string& event) {
    const int at = testing::find_line(run.log_events, event);
    return at < 0 ? -1 : static_cast<long>(run.log_events[at].ms);
}

// The speaker between two log lines (from inclusive, to exclusive), as tones on the virtual clock.
std::vector<timed_tone> tones_between(const Replay& run, const std::string& from, const std::string& to) {
    std::vector<timed_tone> out;
    for (const testing::Tone& t : testing::tones(events_between(run, from, to)))
        out.push_back({static_cast<long>(t.ms), t.hz});
    return out;
}

// The water rises in 27 lines 100 ms apart with falling tones, then after a second the column climbs 1 Hz
// per 20 ms step (silent up to 18 Hz); the second rise after the answer climbs from 1 to 91 Hz.
TEST(CalorimeterExercise, AnimationsPaceTheirTones) {
    const worked_case c{"1", "20", "1", "25", "26.7", ""};
    const Replay result = replay(page_script(c));
    ASSERT_EQ(result.exit_code, 0) << result.tail();

    // From the end of the first pause to the first prompt.
    const std::string pause_end = "line \"\"";
    const auto first = tones_between(
        result, pause_end, "text 30 90 3 0 1 15 \"  Podaj mase wody w kalorymetrze w kilogramach. \"");
    const long start = ms_of(result, pause_end);
    std::vector<timed_tone> expected;
    for (int k = 0; k < 27; ++k) expected.push_back({start + 100 * (k + 1), 165 - 4 * k});
    expected.push_back({start + 2700, 0});
    const long column = start + 2700 + 1000;
    for (int step = 19; step <= 99; ++step) expected.push_back({column + 20 * step, step});
    expected.push_back({column + 20 * 99, 0});
    std::vector<timed_tone> before_chimes(
        first.begin(), std::find(first.begin(), first.end(), timed_tone{column + 20 * 99, 800}));
    EXPECT_EQ(before_chimes, expected);

    const auto second =
        tones_between(result, "text 283 113 2 0 5 0 \"25\"", "text 552 291 2 0 5 15 \"26.7\"");
    std::vector<int> rise;
    for (const auto& t : second)
        if (t.hz != 800 && t.hz != 0) rise.push_back(t.hz);
    std::vector<int> expected_rise;
    for (int hz = 19; hz <= 91; ++hz) expected_rise.push_back(hz);
    EXPECT_EQ(rise, expected_rise);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.back().hz, 0) << "the column's tone stops before the result";
}

// With 1e-63 kg of copper the ratio and ratio * t_water pass 1e70, far beyond the lesson's real type.
TEST(CalorimeterExercise, FinalTemperatureStaysFiniteForEveryAcceptedMass) {
    const struct {
        double m_water, t_water, m_copper;
        const char* shown;
    } cases[] = {
        {1, 20, 1, "26.7"},
        {9999.99, 100, 1e-63, "100.0"},
        {9999.99, 1e-63, 1e-63, "0.0"},
        {1e-63, 1e-63, 9999.99, "100.0"},
        {1e-63, 50, 1e-63, "54.2"},
    };
    for (const auto& c : cases) {
        const double t = final_temperature(c.m_water, c.t_water, c.m_copper);
        EXPECT_TRUE(std::isfinite(t)) << c.m_water << " " << c.t_water << " " << c.m_copper;
        EXPECT_EQ(tenths_text(t), c.shown) << c.m_water << " " << c.t_water << " " << c.m_copper;
    }
}

// A shot 1.35 s into the filling, inside its delay, shows the 14 dashed lines drawn by then (y 365 up to 313,
// one each 100 ms) and not the 15th at y 309; after the filling all 27 are there, up to y 261.
TEST(CalorimeterExercise, TheWaterRisesOneLineEach100Ms) {
    ReplayOptions options = testing::scripted("F8 F2 @60000 Enter shot:filled");
    options.shots_at = {{61350, "filling"}};
    const Replay result = replay(options, program_main);
    EXPECT_EQ(result.exit_code, 3) << result.tail();
    const Framebuffer& filling = result.shot("filling");
    const Framebuffer& filled = result.shot("filled");
    for (int y = 313; y <= 365; y += 4)
        EXPECT_EQ(colours_in(filling, 102, y, 198, y), (std::vector<int>{BLACK, LIGHTCYAN}))
            << "line at y " << y;
    for (int y = 261; y <= 309; y += 4) {
        EXPECT_EQ(colours_in(filling, 120, y, 198, y), (std::vector<int>{BLACK})) << "not yet at y " << y;
        EXPECT_EQ(colours_in(filled, 120, y, 198, y), (std::vector<int>{BLACK, LIGHTCYAN}))
            << "later at y " << y;
    }
    EXPECT_EQ(ms_of(result, "shot filling"), 61350);
}

}  // namespace
}  // namespace zyr
