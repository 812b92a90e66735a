// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Programs run on the headless host: scripted keys, the virtual clock, shots, the speaker and the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/headless/headless_host.h"
#include "host/headless/replay.h"
#include "platform/bitmap_font.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/platform.h"

namespace zyr {
namespace {

using Lines = std::vector<std::string>;

// Runs program with this script and every other option at its default; the result holds the log,
// shots, samples and exit code.
ReplayResult replay(const std::string& script, void (*program)()) {
    ReplayOptions options;
    options.script = script;
    return run_replay(options, program);
}

// A question of the test, cut down: a heading, a chime, an answer line, a key loop.
void question_program() {
    // Set directly, the mode leaves no log line. It gives textmode a change to report, the "0 mode
    // text" below; in reads_then_draws, which calls textmode without this, no mode line is
    // expected.
    platform().display.mode = DisplayMode::graphics;
    textmode(3);
    gotoxy(30, 7);
    write_line(" PYTANIE 1");
    sound(800);
    delay(80);
    nosound();
    delay(20);
    // These two calls together use up one entered line: the five keys up to Enter give a single
    // "line" entry and no "read" entries, which come from read_key.
    read_char();
    read_line();
    // F1 arrives as two reads, 0 and then 59. Neither is 27, so the loop goes on until Esc.
    while (read_key() != 27) {
    }
    end_program(0);
}

TEST(HeadlessReplay, ScenarioKeysShotToneAndLog) {
    // The 80 and 20 ms delays put the first input at 100 ms. From there the virtual clock stands
    // still, because typing and reading take no time, so all later lines carry 100.
    const ReplayResult r = replay("\"2abc\" Enter shot:question F1 Esc", question_program);

    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.log, (Lines{
                         "0 mode text",
                         "0 write 30 7 7 0 \" PYTANIE 1\"",
                         "0 tone 800",
                         "80 silence",
                         "100 key 50",
                         "100 key 97",
                         "100 key 98",
                         "100 key 99",
                         "100 key 13",
                         "100 line \"2abc\"",
                         "100 shot question",
                         "100 key 0 59",
                         "100 read 0",
                         "100 read 59",
                         "100 key 27",
                         "100 read 27",
                         "100 exit 0",
                     }));
    EXPECT_EQ(r.events().front(), "mode text");
    EXPECT_EQ(r.events().back(), "exit 0");

    // The shot: the text cells as 640 x 400, the heading's 'P' in cell (31, 7), the echo on row 8.
    ASSERT_EQ(r.shots.count("question"), 1u);
    const Framebuffer& shot = r.shots.at("question");
    ASSERT_EQ(shot.width(), 640);
    ASSERT_EQ(shot.height(), 400);
    struct Glyph {
        std::uint8_t ch;
        int column, row;
    };
    // The heading starts with a space at column 30, which puts 'P' in column 31: pixels 240 to 247
    // across and 96 to 111 down. In a glyph row the highest bit is the leftmost pixel.
    for (const Glyph& g : {Glyph{'P', 31, 7}, Glyph{'2', 1, 8}, Glyph{'c', 4, 8}})
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 8; ++dx)
                ASSERT_EQ(shot.at({8 * (g.column - 1) + dx, 16 * (g.row - 1) + dy}),
                          (console_glyph(g.ch)[dy] & (0x80 >> dx)) ? LIGHTGRAY : BLACK)
                    << g.ch << " pixel " << dx << "," << dy;

    // The speaker: 100 ms of samples, an 800 Hz square wave for the first 80 ms, then silence.
    ASSERT_EQ(r.samples.size(), 4410u);
    // A cycle is counted where the wave turns positive, the very first sample included. 800 Hz for
    // 0.08 s makes 64.
    int cycles = 0, last_nonzero = -1;
    for (std::size_t n = 0; n < r.samples.size(); ++n) {
        const bool rising = r.samples[n] > 0 && (n == 0 || r.samples[n - 1] <= 0);
        cycles += rising;
        if (r.samples[n] != 0) last_nonzero = static_cast<int>(n);
    }
    EXPECT_EQ(cycles, 64) << "800 Hz for 80 ms";
    EXPECT_EQ(last_nonzero, 3527) << "the tone ends at 80 ms, sample 3528";
    // The square wave has no zero samples, so a zero before sample 3528 would be a gap in the
    // tone.
    for (int n = 0; n < 3528; ++n) ASSERT_NE(r.samples[n], 0) << "sample " << n;
}

// Nothing is read for the first 1000 ms, so keys timed earlier have to wait in the queue. With
// fewer than three keys the run ends with code 3 at the read that finds none.
void three_keys_after_a_delay() {
    delay(1000);
    read_key();
    read_key();
    read_key();
}

// A sink that takes no events is handed none, and still gets the same shots and sound.
TEST(HeadlessReplay, ASinkWithoutEventsGetsNoneAndTheSameShotsAndSound) {
    // Counts events instead of storing them: as takes_events says no, even one call to event is a
    // failure. The samples come in blocks and are joined here to be compared with the full result.
    struct Quiet final : ReplaySink {
        int events = 0;
        std::vector<Framebuffer> shots;
        std::vector<std::int16_t> sound;
        void event(std::int64_t, std::string_view) override { ++events; }
        bool takes_events() const override { return false; }
        void shot(const std::string&, const Framebuffer& picture) override { shots.push_back(picture); }
        bool takes_samples() const override { return true; }
        void samples(std::span<const std::int16_t> block) override {
            sound.insert(sound.end(), block.begin(), block.end());
        }
    };
    const std::string script = "\"2abc\" Enter shot:question F1 Esc";
    Quiet quiet;
    ReplayOptions options;
    options.script = script;
    // A pace other than the normal one has a log line of its own, "pace 2", so the count of zero
    // covers that line too.
    options.speed = 2;
    EXPECT_EQ(run_replay(options, question_program, quiet).exit_code, 0);
    const ReplayResult full = run_replay(options, question_program);
    EXPECT_EQ(quiet.events, 0);
    ASSERT_EQ(quiet.shots.size(), 1u);
    EXPECT_EQ(quiet.shots[0].pixels(), full.shots.at("question").pixels());
    EXPECT_EQ(quiet.sound, full.samples);
}

TEST(HeadlessReplay, TimedKeysAreTypedDuringDelays) {
    // c has no time of its own and follows b in the group at 700. All three keys are typed before
    // the first read at 1000.
    const ReplayResult r = replay("@300 a @700 b c", three_keys_after_a_delay);
    // They go into the queue mid-delay, in order, and are read after it.
    EXPECT_EQ(r.log, (Lines{"300 key 97", "700 key 98", "700 key 99", "1000 read 97", "1000 read 98",
                            "1000 read 99", "1000 exit 0"}));

    // Script order holds: a timed group behind an untyped key waits for that key's turn.
    const ReplayResult late = replay("x @300 a", three_keys_after_a_delay);
    // x has no time, so it is typed at the first read, at 1000. By then a's 300 ms have passed and
    // it is typed at once at the second read; the third read finds the script empty, hence code 3.
    EXPECT_EQ(late.log,
              (Lines{"1000 key 120", "1000 read 120", "1000 key 97", "1000 read 97", "1000 exit 3"}));
}

void one_key() {
    read_key();
}

TEST(HeadlessReplay, AWaitBeforeATimedKeyMovesTheClockToIt) {
    const ReplayResult r = replay("@5000 q", one_key);
    EXPECT_EQ(r.log, (Lines{"5000 key 113", "5000 read 113", "5000 exit 0"}));
    // Multiplying before dividing keeps 44.1 samples a millisecond exact in integers: 5000 ms give
    // 220500. The wait for a key is filled with silence like any delay.
    EXPECT_EQ(r.samples.size(), 5000u * 441 / 10);
}

// The X is drawn between the first and the second read, so a shot shows by its content, too, how
// far the program had come.
void reads_then_draws() {
    textmode(3);
    read_key();
    write("X");
    read_key();
    read_key();
}

TEST(HeadlessReplay, AShotWaitsUntilNothingIsQueued) {
    const ReplayResult r = replay("\"ab\" shot:after", reads_then_draws);
    // Both letters are typed at the first read. At the second, b is still queued, so the shot has
    // to wait for the third read, when the queue is empty and the X is on the screen.
    EXPECT_EQ(r.events(), (Lines{"key 97", "key 98", "read 97", "write 1 1 7 0 \"X\"", "read 98",
                                 "shot after", "exit 3"}));
    ASSERT_EQ(r.shots.count("after"), 1u);
    // Column 3, row 10 of the first cell, expected from the glyph's own bits instead of a fixed
    // colour.
    EXPECT_EQ(r.shots.at("after").at({3, 10}), (console_glyph('X')[10] & (0x80 >> 3)) ? LIGHTGRAY : BLACK);
}

void paints_then_waits() {
    platform().display.mode = DisplayMode::graphics;
    platform().display.pixels.set({639, 479}, YELLOW);
    // Row 400 is the first one below a 640 x 400 text picture, so a shot cut to that height would
    // miss this pixel and the corner one.
    platform().display.pixels.set({0, 400}, RED);
    read_key();
}

TEST(HeadlessReplay, AGraphicsShotIsTheWhole640x480Screen) {
    const ReplayResult r = replay("shot:screen", paints_then_waits);
    ASSERT_EQ(r.shots.count("screen"), 1u);
    const Framebuffer& shot = r.shots.at("screen");
    ASSERT_EQ(shot.width(), 640);
    ASSERT_EQ(shot.height(), 480);
    EXPECT_EQ(shot.at({639, 479}), YELLOW);
    EXPECT_EQ(shot.at({0, 400}), RED);
    EXPECT_EQ(shot.at({1, 1}), BLACK);
}

void draws_primitives() {
    int driver = DETECT, mode = 0;
    initgraph(driver, mode, "");
    // The colour is logged as 12, LIGHTRED itself: of 28, only the low four bits count.
    setcolor(LIGHTRED + 16);
    setlinestyle(DASHED_LINE, 0, THICK_WIDTH);
    line(10, 20, -5, 300);
    rectangle(1, 2, 3, 4);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    // A circle is logged with its colour alone, whereas line and rectangle add the line style and
    // thickness.
    circle(102, 330, 3);
    setfillstyle(XHATCH_FILL, YELLOW);
    // Logged with the border colour first, then the fill style and colour in force: 12, 8, 14.
    floodfill(102, 330, LIGHTRED);
    // Neighbouring pixels of one colour, row and moment share one log line that ends with their
    // number: "putpixel 5 7 2 4" is four pixels from x = 5. Each pixel after them breaks one of
    // these conditions.
    for (int x = 5; x < 9; ++x) putpixel(x, 7, GREEN);  // one run
    putpixel(10, 7, GREEN);                             // a gap
    putpixel(11, 7, BLUE);                              // another colour
    putpixel(11, 8, BLUE);                              // another row
    delay(5);
    putpixel(12, 8, BLUE);  // another moment
    // Setting the viewport logs nothing; its corners appear in the clearviewport line.
    setviewport(100, 50, 199, 99, 1);
    clearviewport();
    // Gives the script a point at which to take the shot; with no key left, the run then ends with
    // code 3.
    read_key();
}

TEST(HeadlessReplay, DrawnPrimitivesAreLoggedWithTheStylesInForce) {
    const ReplayResult r = replay("shot:end", draws_primitives);
    EXPECT_EQ(r.log, (Lines{
                         "0 mode graphics",
                         "0 draw line 10 20 -5 300 12 3 3",
                         "0 draw rectangle 1 2 3 4 12 3 3",
                         "0 draw circle 102 330 3 12",
                         "0 draw floodfill 102 330 12 8 14",
                         "0 draw putpixel 5 7 2 4",
                         "0 draw putpixel 10 7 2 1",
                         "0 draw putpixel 11 7 1 1",
                         "0 draw putpixel 11 8 1 1",
                         "5 draw putpixel 12 8 1 1",
                         "5 draw clearviewport 100 50 199 99",
                         "5 shot end",
                         "5 exit 3",
                     }));
    // The logged calls are the ones that drew: the circle's rightmost point, the run's last pixel.
    const Framebuffer& shot = r.shots.at("end");
    EXPECT_EQ(shot.at({105, 330}), LIGHTRED);
    EXPECT_EQ(shot.at({8, 7}), GREEN);
    EXPECT_EQ(shot.at({9, 7}), BLACK);
}

// One more pixel of row 0 every 100 ms, then two key reads.
void a_pixel_each_100_ms() {
    platform().display.mode = DisplayMode::graphics;
    for (int x = 0; x < 4; ++x) {
        // Set before the delay, so at a given moment t / 100 + 1 pixels are lit, four at most:
        // three at 250 ms.
        platform().display.pixels.set({x, 0}, WHITE);
        delay(100);
    }
    read_key();
    read_key();
}

// A key, then one more pixel of row 0 every 100 ms.
void pixels_after_a_key() {
    platform().display.mode = DisplayMode::graphics;
    read_key();
    for (int x = 0; x < 4; ++x) {
        // The delay comes before the pixel, so the first is lit 100 ms after the key and the
        // second at 200. A shot 250 ms after the key shows two.
        delay(100);
        platform().display.pixels.set({x, 0}, WHITE);
    }
}

// The shot after the last step is timed from when that step is typed, wherever the script's steps wait.
TEST(HeadlessReplay, AShotAfterTheLastStepIsTakenThatLongAfterIt) {
    // lit is how many pixels of row 0 the shot must show, counted from the left. It proves that
    // the picture belongs to the moment in shot_line, not just that the line was logged.
    struct Case {
        const char* script;
        int speed;
        std::int64_t after_ms;
        const char* shot_line;
        int lit;
    };
    const Case cases[] = {
        {"@20 x", normal_speed, 250, "270 shot after", 2},
        {"shot:a @20 x", normal_speed, 250, "270 shot after", 2},
        {"shot:first x", normal_speed, 250, "250 shot after", 2},
        // On the host's clock: x at 80 program ms, the shot at 280, as the second pixel's delay ends.
        {"@40 x", 2, 100, "140 shot after", 1},
    };
    for (const Case& c : cases) {
        ReplayOptions options;
        options.script = c.script;
        options.speed = c.speed;
        options.shot_after_last_step = TimedShot{c.after_ms, "after"};
        const ReplayResult r = run_replay(options, pixels_after_a_key);
        // The rest of the log differs from case to case, so just the shot's own line is looked
        // for.
        EXPECT_NE(std::find(r.log.begin(), r.log.end(), c.shot_line), r.log.end()) << c.script;
        ASSERT_EQ(r.shots.count("after"), 1u) << c.script;
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(r.shots.at("after").at({x, 0}), x < c.lit ? WHITE : BLACK)
                << c.script << " pixel " << x;
    }
}

TEST(HeadlessReplay, TimedShotsCatchThePictureAtTheirInstant) {
    ReplayOptions options;
    options.script = "@250 a";
    // Deliberately out of order: the shots must be taken by time, not by their place in the list.
    options.shots_at = {{450, "waiting"}, {150, "second"}, {0, "first"}, {250, "keyed"}};
    const ReplayResult r = run_replay(options, a_pixel_each_100_ms);
    EXPECT_EQ(r.exit_code, 3);
    // In time order, inside the delays, before the keys of the same moment, and after the last token while
    // the program waits on.
    EXPECT_EQ(r.log, (Lines{"0 shot first", "150 shot second", "250 shot keyed", "250 key 97", "400 read 97",
                            "450 shot waiting", "450 exit 3"}));
    // The shot at 0 already has one pixel, since it is taken inside the first delay, after that
    // pixel was set. At 450 the program is in its second key read, with all four lit.
    const std::pair<const char*, int> lit_pixels[] = {
        {"first", 1}, {"second", 2}, {"keyed", 3}, {"waiting", 4}};
    for (const auto& [name, lit] : lit_pixels) {
        ASSERT_EQ(r.shots.count(name), 1u) << name;
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(r.shots.at(name).at({x, 0}), x < lit ? WHITE : BLACK) << name << " pixel " << x;
    }

    // The script still has its key at 250, but this program ends at 10 ms, so neither that key nor
    // the shot may appear.
    options.shots_at = {{5000, "too_late"}};
    const ReplayResult ended = run_replay(options, [] { delay(10); });
    EXPECT_EQ(ended.events(), (Lines{"exit 0"})) << "no shot after the program's end";
}

// The loop has no delay, so the clock would never move by itself: the poll must bring in the next
// scripted key, or end the run when there is none.
void polls_until_a_key() {
    while (!key_pressed()) {
    }
    read_key();
    end_program(0);
}

TEST(HeadlessReplay, ExitCodes) {
    struct Case {
        const char* what;
        const char* script;
        void (*program)();
        int code;
        const char* last_event;
    };
    // 3 stands for a script that has run out while the program wants a key, 255 for Ctrl+Break;
    // other codes are the program's own, 0 if it simply returns.
    const Case cases[] = {
        {"a poll gets the next key", "x", polls_until_a_key, 0, "exit 0"},
        {"no tokens at a poll", "", polls_until_a_key, 3, "exit 3"},
        {"tokens run out at a key read", "a", three_keys_after_a_delay, 3, "exit 3"},
        {"Ctrl+Break at the next key read", "a Ctrl+Break b", three_keys_after_a_delay, 255, "exit 255"},
        {"Ctrl+Break during a delay", "@10 Ctrl+Break", three_keys_after_a_delay, 255, "exit 255"},
        {"Ctrl+Break reaches a polling loop's key read", "Ctrl+Break", polls_until_a_key, 255, "exit 255"},
        {"the program's own code", "", [] { end_program(1); }, 1, "exit 1"},
        {"a program that returns", "", [] {}, 0, "exit 0"},
    };
    for (const Case& c : cases) {
        const ReplayResult r = replay(c.script, c.program);
        EXPECT_EQ(r.exit_code, c.code) << c.what;
        // Must stop the test here, because back() on an empty list is undefined.
        ASSERT_FALSE(r.log.empty()) << c.what;
        EXPECT_EQ(r.events().back(), c.last_event) << c.what;
    }
}

void randomized_questions() {
    for (int i = 0; i < 3; ++i) {
        // Seeds anew from the time of day on every pass. The delay moves the clock on between
        // passes, so the numbers depend on both the start time and the virtual clock.
        randomize();
        write(std::to_string(random(1000)));
        delay(1234);
    }
}

TEST(HeadlessReplay, RunsRepeatOnFreshPlatforms) {
    // With no keys the program stops at its first input, after the heading and the chime, which is
    // enough for a log and samples to compare.
    const ReplayResult first = replay("", question_program);
    const ReplayResult second = replay("", question_program);
    EXPECT_EQ(first.log, second.log);
    EXPECT_EQ(first.samples, second.samples);

    ReplayOptions options;
    const ReplayResult a = run_replay(options, randomized_questions);
    const ReplayResult b = run_replay(options, randomized_questions);
    EXPECT_EQ(a.log, b.log) << "the time of day starts at the same point each run";
    options.start_time = TimeOfDay{13, 5, 7, 42};
    const ReplayResult c = run_replay(options, randomized_questions);
    EXPECT_NE(a.log, c.log) << "another start time gives other draws";
}

TEST(HeadlessHost, TimeOfDayFollowsTheVirtualClock) {
    struct Case {
        TimeOfDay start;
        int delay_ms;
        TimeOfDay expected;
    };
    // 123456 ms are 2 min 3.456 s, with the last 6 ms dropped. In the second case 950 + 59 ms make
    // 1009, one whole second and no full hundredth; the third wraps past midnight.
    const Case cases[] = {
        {{10, 0, 0, 0}, 123456, {10, 2, 3, 45}},
        {{10, 0, 0, 95}, 59, {10, 0, 1, 0}},
        {{23, 59, 59, 99}, 10, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ReplayOptions options;
        options.start_time = c.start;
        ReplayResult result;
        ResultSink sink(result);
        const Script script;
        HeadlessHost host(options, script, sink);
        // Makes this host the platform that delay() works on. Declared last, it is undone first,
        // while the host, script and sink still exist.
        PlatformScope scope(host);
        delay(c.delay_ms);
        const TimeOfDay t = host.time_of_day();
        EXPECT_EQ((std::vector<int>{t.hours, t.minutes, t.seconds, t.hundredths}),
                  (std::vector<int>{c.expected.hours, c.expected.minutes, c.expected.seconds,
                                    c.expected.hundredths}))
            << "after " << c.delay_ms << " ms";
    }
}

// At normal pace: 800 Hz from 0 to 80 ms, 150 Hz from 160 to 660, the end at 1660. The tests below
// divide these times by the speed.
void chime_then_beep() {
    sound(800);
    delay(80);
    nosound();
    delay(80);
    sound(150);
    delay(500);
    nosound();
    delay(1000);
    end_program(0);
}

// The speaker's first stretch of sound from `from` on: its length and its pitch from the spacing of its
// flips.
struct Heard {
    // An index into all the samples, not counted from where the search began. If nothing is heard
    // it is the end of the samples, with length 0; hz stays 0 when there are fewer than two flips.
    std::size_t first = 0;
    std::size_t length = 0;
    double hz = 0;
};
// Skips zeros to the first sound, follows it to the next zero and notes each change of level.
// Flips are half a period apart, so the pitch is half the sample rate times the gaps between
// flips, over the samples they span. For 800 Hz a gap is about 27.6 samples, and 22050 / 27.6 is
// about 800. Measuring from first to last flip leaves out the partial half-waves at the ends.
Heard heard_after(const std::vector<std::int16_t>& samples, std::size_t from) {
    Heard h;
    for (h.first = from; h.first < samples.size() && samples[h.first] == 0; ++h.first) {
    }
    std::size_t end = h.first;
    std::vector<std::size_t> flips;
    for (; end < samples.size() && samples[end] != 0; ++end)
        if (end > h.first && samples[end] != samples[end - 1]) flips.push_back(end);
    h.length = end - h.first;
    if (flips.size() >= 2)
        h.hz = speaker_sample_rate / 2.0 * static_cast<double>(flips.size() - 1) /
               static_cast<double>(flips.back() - flips.front());
    return h;
}

TEST(HeadlessReplay, AFasterPaceShortensDelaysAndTonesAtTheirPitch) {
    struct Case {
        int speed;
        Lines log;  // host milliseconds, rounded down
    };
    // Times are the normal ones divided by the speed: at 8 the beep ends at 660 / 8 = 82.5, logged
    // as 82. At the normal pace there is no "pace" line.
    const Case cases[] = {
        {1, {"0 tone 800", "80 silence", "160 tone 150", "660 silence", "1660 exit 0"}},
        {2, {"0 pace 2", "0 tone 800", "40 silence", "80 tone 150", "330 silence", "830 exit 0"}},
        {4, {"0 pace 4", "0 tone 800", "20 silence", "40 tone 150", "165 silence", "415 exit 0"}},
        {8, {"0 pace 8", "0 tone 800", "10 silence", "20 tone 150", "82 silence", "207 exit 0"}},
    };
    for (const Case& c : cases) {
        ReplayOptions options;
        options.speed = c.speed;
        const ReplayResult r = run_replay(options, chime_then_beep);
        EXPECT_EQ(r.log, c.log) << "speed " << c.speed;
        // 80 ms and 500 ms of sound, 1660 ms in all, at 44.1 samples a millisecond divided by the speed
        // (within a sample); the same pitches.
        const double n = c.speed;
        const Heard chime = heard_after(r.samples, 0);
        EXPECT_NEAR(static_cast<double>(chime.length), 3528 / n, 1) << "speed " << c.speed;
        EXPECT_NEAR(chime.hz, 800, 8) << "speed " << c.speed;
        const Heard beep = heard_after(r.samples, chime.first + chime.length);
        // 7056 samples are the 160 ms before the beep, 22050 its 500 ms, and 73206 the whole 1660
        // ms. The search starts where the chime ended, so the pause is skipped as zeros.
        EXPECT_NEAR(static_cast<double>(beep.first), 7056 / n, 1) << "speed " << c.speed;
        EXPECT_NEAR(static_cast<double>(beep.length), 22050 / n, 1) << "speed " << c.speed;
        EXPECT_NEAR(beep.hz, 150, 1.5) << "speed " << c.speed;
        EXPECT_NEAR(static_cast<double>(r.samples.size()), 73206 / n, 1) << "speed " << c.speed;
    }
}

TEST(HeadlessReplay, AtAFasterPaceTimedKeysShotsAndTheTimeOfDayAreOnTheHostClock) {
    ReplayOptions options;
    options.speed = 4;
    options.script = "@300 a @700 b c";
    options.shots_at = {{100, "mid_delay"}};
    ReplayResult r = run_replay(options, three_keys_after_a_delay);
    // The program's 1000 ms delay lasts 250 ms; the shot at 100 falls inside it, the keys after it.
    EXPECT_EQ(r.log, (Lines{"0 pace 4", "100 shot mid_delay", "300 key 97", "300 read 97", "700 key 98",
                            "700 key 99", "700 read 98", "700 read 99", "700 exit 0"}));
    EXPECT_EQ(r.end_ms, 700);

    ResultSink sink(r);
    const Script no_keys;
    // A second host with the same options but an empty script, driven directly so that its time of
    // day can be asked after the delay.
    HeadlessHost host(options, no_keys, sink);
    PlatformScope scope(host);
    // 4000 ms of the program at speed 4 are 1000 ms on the host's clock, which the time of day
    // follows.
    delay(4000);
    EXPECT_EQ(host.time_of_day().seconds, 1) << "a second of the day passes in 4000 ms of the program's";
}

TEST(HeadlessHost, NoDisplayOption) {
    ReplayOptions options;
    ReplayResult result;
    ResultSink sink(result);
    const Script script;
    // Each host is a temporary that is gone before the next line, so the changed option is seen by
    // a new one.
    EXPECT_TRUE(HeadlessHost(options, script, sink).open_graphics());
    options.graphics = GraphicsHardware::absent;
    EXPECT_FALSE(HeadlessHost(options, script, sink).open_graphics());
}

TEST(HeadlessReplay, ABadScriptIsRefusedBeforeTheProgramRuns) {
    // F1 is a valid step and comes first, so the error must be found by reading the whole script
    // ahead, not when its turn comes. The program fails the test if it is started at all.
    EXPECT_THROW(replay("F1 nonsense", [] { ADD_FAILURE() << "the program ran"; }), ScriptError);
}

}  // namespace
}  // namespace zyr
