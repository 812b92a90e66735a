// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The window host's waits on a fake clock and a counting screen (SDL's dummy video driver underneath): a
// delay wakes once, at its deadline, chained delays keep their deadlines, quiet waits are not followed by a
// look into the event queues, a blinking cursor uploads its own cell alone twice in each blink period, and
// nothing is uploaded while nothing changes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "fake_audio_output.h"
#include "host/sdl/host_system.h"
#include "host/sdl/sdl_host.h"
#include "kit/screen_kit.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/platform.h"

namespace zyr {
namespace {

constexpr std::int64_t us = 1000;
constexpr std::int64_t ms = 1'000'000;

struct Upload {
    std::int64_t at_ns;
    std::vector<PictureRect> areas;  // none: the whole window
};

// Event waits end 20 us (late_ns) after their deadline, or after a window event due before it; as the real
// wait, they bring news when an event came, or when SDL holds one and they were told to look.
class FakeSystem final : public HostSystem {
  public:
    std::int64_t now_ns() override { return t_ns; }
    WaitEnd wait_for_events_until_ns(std::int64_t deadline_ns, EventQueues queues) override {
        waits_ns.push_back(deadline_ns);
        queues_told.push_back(queues);
        // An event due within the wait (a key pressed on the window) ends it then, as the real wait does.
        const bool event = event_due_ns > t_ns && event_due_ns < deadline_ns;
        t_ns = std::max(t_ns, event ? event_due_ns : deadline_ns) + late_ns;
        if (on_advance) on_advance();
        if (on_wait) on_wait();
        const bool queued = queues == EventQueues::unknown && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        return event || queued ? WaitEnd::news : WaitEnd::deadline;
    }
    void present(std::span<const PictureRect> areas) override {
        uploads.push_back({t_ns, {areas.begin(), areas.end()}});
    }

    std::int64_t t_ns = 0;
    std::int64_t late_ns = 20 * us;      // how late a wait wakes
    std::vector<std::int64_t> waits_ns;  // their deadlines
    std::vector<EventQueues> queues_told;
    std::vector<Upload> uploads;
    std::function<void()> on_wait;
    std::function<void()> on_advance;  // after the clock moved
    std::int64_t event_due_ns = 0;     // when a window event comes, ending the wait under way
};

class SdlHostWaits : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_TRUE(host.open_graphics()) << "SDL's dummy video driver";
    }
    void TearDown() override { host.shut_down(); }

    // A key typed once the fake clock reaches at_ns.
    void type_at(std::int64_t at_ns, std::uint8_t key) {
        system.on_wait = [this, at_ns, key] {
            if (system.t_ns < at_ns) return;
            platform().keys.push(key);
            system.on_wait = nullptr;
        };
    }

    FakeSystem system;
    SdlHost host{{WindowStart::windowed, 1, SpeakerOutput::muted}, &system};
    PlatformScope scope{host};
};

TEST_F(SdlHostWaits, DelaysWakeOnceAtTheirDeadlines) {
    struct Case {
        const char* what;
        int delay_ms;
        std::int64_t gap_before_ns;  // time the program spends between this delay and the one before
        std::int64_t deadline_ns;    // after the first delay's start
    };
    // A program drawing between its pauses ends the chain; a tune's delays one after another keep it.
    const Case cases[] = {
        {"80 ms", 80, 0, 80 * ms},
        {"10 ms right after it: the chained deadline", 10, 0, 90 * ms},
        {"1 ms right after it", 1, 0, 91 * ms},
        {"40 ms after 5 ms of drawing: from its own call", 40, 5 * ms, 91 * ms + 20 * us + 5 * ms + 40 * ms},
        {"3 ms after 5 ms of drawing", 3, 5 * ms, 136 * ms + 40 * us + 5 * ms + 3 * ms},
    };
    const std::int64_t start = system.t_ns;
    for (const Case& c : cases) {
        system.t_ns += c.gap_before_ns;
        system.waits_ns.clear();
        host.delay_ms(c.delay_ms);
        ASSERT_EQ(system.waits_ns.size(), 1U) << c.what << ": one wait for events, to the deadline";
        EXPECT_EQ(system.waits_ns[0] - start, c.deadline_ns) << c.what;
    }
}

// A wait that ended at its deadline saw the window's queues empty: the next one is told so and the host does
// not look into them in between, unless news came or a second passed (SDL's pump keeps the screensaver off).
TEST_F(SdlHostWaits, QuietWaitsLeaveTheQueuesAloneUntilNewsOrASecondPassed) {
    page_chime();  // the first frame shown, then 100 quiet delays
    ASSERT_EQ(system.queues_told.size(), 100U);
    EXPECT_EQ(std::count(system.queues_told.begin() + 1, system.queues_told.end(), EventQueues::seen_empty),
              99)
        << "a quiet delay after a quiet delay";

    const auto queue_escape = [] {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&down);
    };
    // A key pressed on the window ends the wait under way and is read at once.
    system.event_due_ns = system.t_ns + 30 * ms;
    system.on_wait = [&] {
        if (system.t_ns < system.event_due_ns) return;
        queue_escape();
        system.on_wait = nullptr;
    };
    delay(80);
    ASSERT_FALSE(platform().keys.empty()) << "a key pressed on the window";
    platform().keys.pop();
    // An event queued behind the waits' back (by another thread of SDL's) is read by the pump's regular turn.
    delay(80);
    queue_escape();
    const std::int64_t queued_at = system.t_ns;
    while (platform().keys.empty() && system.t_ns < queued_at + 3000 * ms) delay(80);
    ASSERT_FALSE(platform().keys.empty()) << "an event queued behind the waits' back";
    EXPECT_LE(system.t_ns - queued_at, 1000 * ms + 80 * ms);
}

TEST_F(SdlHostWaits, ABlinkingCursorUploadsItsCellAloneAndNothingElseChanges) {
    textmode(3);
    clrscr();
    gotoxy(10, 5);
    write("Odpowiedz: ");  // the cursor waits in cell (21, 5)
    type_at(2000 * ms, 13);
    const std::int64_t start = system.t_ns;
    read_string();
    ASSERT_FALSE(system.uploads.empty());
    EXPECT_TRUE(system.uploads.front().areas.empty()) << "the first frame is uploaded whole";
    // A VGA cursor blinks 16 frames on, 16 off at 70 Hz: a change every 228.6 ms, 8 in the 2 s of waiting.
    std::vector<std::int64_t> blinks;
    for (std::size_t i = 1; i < system.uploads.size(); ++i) {
        const Upload& u = system.uploads[i];
        if (u.at_ns >= start + 2000 * ms) break;  // Enter ends the line: the cursor goes, a whole frame
        ASSERT_EQ(u.areas.size(), 1U) << "upload " << i << " at " << u.at_ns / ms << " ms";
        // Cell (21, 5) of the 640 x 480 window: x 160..167, rows 4 x 480 / 25 = 76.8 to 96.
        const PictureRect a = u.areas[0];
        EXPECT_EQ(a.x, 160);
        EXPECT_EQ(a.width, 8);
        EXPECT_GE(a.y, 76);
        EXPECT_LE(a.y + a.height, 97);
        EXPECT_GE(a.height, 19);
        blinks.push_back(u.at_ns - start);
    }
    ASSERT_EQ(blinks.size(), 8U);
    for (std::size_t i = 0; i < blinks.size(); ++i) {
        // Each shown within 2 ms of its change, the period kept within 0.5 %.
        const double expected_ms = 228.57 * static_cast<double>(i + 1);
        EXPECT_NEAR(static_cast<double>(blinks[i]) / ms, expected_ms, 2.0 + expected_ms * 0.005)
            << "blink " << i;
    }
    EXPECT_LE(system.waits_ns.size(), blinks.size() + 2) << "woke between blinks";
}

TEST_F(SdlHostWaits, NothingIsUploadedWhileNothingChanges) {
    struct Case {
        const char* what;
        std::function<void()> screen;
    };
    const Case cases[] = {
        {"graphics",
         [] {
             int driver = 0;
             int mode = 0;
             initgraph(driver, mode, "");
         }},
        {"text without a cursor",
         [] {
             textmode(3);
             write("Nacisnij klawisz");
         }},
    };
    for (const Case& c : cases) {
        c.screen();
        system.uploads.clear();
        system.waits_ns.clear();
        type_at(system.t_ns + 5000 * ms, 'x');
        host.wait_for_key();
        platform().keys.pop();
        ASSERT_EQ(system.uploads.size(), 1U) << c.what << ": the first frame only";
        EXPECT_LE(system.waits_ns.size(), 7U) << c.what << ": woke more than about once a second";
    }
}

// The window at the teacher's pace, its speaker playing into a fake stream on the fake clock.
struct PacedWindow {
    explicit PacedWindow(int speed, SpeakerOutput speaker = SpeakerOutput::muted)
        : host({.scale = 1, .speaker = speaker, .speed = speed}, &system,
               std::make_unique<fake_audio::FakeOutput>(stream)) {
        system.on_advance = [this] { stream.run_to(system.t_ns); };
    }
    ~PacedWindow() { host.shut_down(); }

    FakeSystem system;
    fake_audio::StreamLog stream;
    SdlHost host;
    PlatformScope scope{host};
};

class SdlHostPace : public ::testing::Test {
  protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

TEST_F(SdlHostPace, DelaysAndTheirChainsLastOneNthOnTheHostClock) {
    struct Case {
        int speed;
        std::int64_t first_deadline_ns;  // the chime's first beat: 80 ms
        std::int64_t chime_ns;           // the whole chime: 8 s
    };
    const Case cases[] = {
        {1, 80 * ms, 8000 * ms}, {2, 40 * ms, 4000 * ms}, {4, 20 * ms, 2000 * ms}, {8, 10 * ms, 1000 * ms}};
    for (const Case& c : cases) {
        PacedWindow window(c.speed);
        FakeSystem& system = window.system;
        const std::int64_t start = system.t_ns;
        page_chime();
        ASSERT_EQ(system.waits_ns.size(), 100U) << "speed " << c.speed << ": one wakeup per delay";
        EXPECT_EQ(system.waits_ns.front() - start, c.first_deadline_ns) << "speed " << c.speed;
        EXPECT_EQ(system.waits_ns.back() - start, c.chime_ns) << "speed " << c.speed << ": chained deadlines";
    }
}

TEST_F(SdlHostPace, KeysTypedDuringAShortenedDelayAreReadAfterIt) {
    PacedWindow window(8);
    ASSERT_TRUE(window.host.open_graphics());
    window.system.on_wait = [&] {
        if (window.system.t_ns < 100 * ms || !platform().keys.empty()) return;
        for (std::uint8_t key : {0, 66, 27}) platform().keys.push(key);
    };
    delay(8000);
    EXPECT_GE(window.system.t_ns, 1000 * ms);
    EXPECT_LT(window.system.t_ns, 1001 * ms);
    window.system.on_wait = nullptr;
    EXPECT_EQ((std::vector<int>{read_key(), read_key(), read_key()}), (std::vector<int>{0, 66, 27}));
}

TEST_F(SdlHostPace, TheCursorBlinksAtItsOwnRate) {
    PacedWindow window(8);
    ASSERT_TRUE(window.host.open_graphics());
    textmode(3);
    write("Odpowiedz: ");
    window.system.on_wait = [&] {
        if (window.system.t_ns >= 2000 * ms && platform().keys.empty()) platform().keys.push(13);
    };
    read_string();
    // The first frame, a change every 228.6 ms (8 in 2 s), the frame without the cursor after Enter.
    EXPECT_EQ(window.system.uploads.size(), 10U);
}

// A key pressed on the window once the fake clock reaches at_ns, as SDL reports it: its key event, and the
// text a character key types.
void press_at(FakeSystem& system, std::int64_t at_ns, SDL_Keycode key, const char* text = nullptr) {
    system.event_due_ns = at_ns;
    system.on_wait = [&system, at_ns, key, text] {
        if (system.t_ns < at_ns) return;
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.sym = key;
        SDL_PushEvent(&down);
        if (text != nullptr) {
            SDL_Event typed{};
            typed.type = SDL_TEXTINPUT;
            std::snprintf(typed.text.text, sizeof typed.text.text, "%s", text);
            SDL_PushEvent(&typed);
        }
        system.on_wait = nullptr;
    };
}

// F11 steps the pace up through 1, 2, 4 and 8 and F10 back, in the middle of a delay too, as the page's Tempo
// does; the lesson gets neither key.
TEST_F(SdlHostPace, F11AndF10StepThePaceAtOnceAndAreNotTyped) {
    struct Case {
        int speed;
        SDL_Keycode key;
        std::int64_t delay_ends_ns;  // of 800 ms, the key pressed after 400 ms of the host's
    };
    const Case cases[] = {
        {1, SDLK_F11, 400 * ms + 400 * ms / 2},
        {2, SDLK_F11, 400 * ms + 0},  // 800 ms of the program's had passed at 400 ms
        {4, SDLK_F10, 200 * ms},
        {1, SDLK_F10, 400 * ms + 400 * ms / 8},  // from 1 back round to 8
        {8, SDLK_F11, 100 * ms},
    };
    for (const Case& c : cases) {
        PacedWindow window(c.speed);
        ASSERT_TRUE(window.host.open_graphics());
        const std::int64_t start = window.system.t_ns;
        press_at(window.system, start + 400 * ms, c.key);
        delay(800);
        EXPECT_NEAR(static_cast<double>(window.system.t_ns - start) / ms,
                    static_cast<double>(c.delay_ends_ns) / ms, 1.5)
            << "speed " << c.speed << ", key " << c.key;
        EXPECT_TRUE(platform().keys.empty()) << "speed " << c.speed;
    }
}

// Pause freezes the lesson: a delay under way waits out the pause and then its remaining time, the tone falls
// silent and sounds again, and the key that ends the pause is not read.
TEST_F(SdlHostPace, PauseFreezesDelaysAndTonesUntilTheNextKeyWhichIsNotTyped) {
    PacedWindow window(1, SpeakerOutput::audible);
    ASSERT_TRUE(window.host.open_graphics());
    FakeSystem& system = window.system;
    const std::int64_t start = system.t_ns;
    sound(440);
    press_at(system, start + 200 * ms, SDLK_PAUSE);
    bool ended = false;
    system.on_advance = [&] {
        window.stream.run_to(system.t_ns);
        if (!ended && system.on_wait == nullptr && system.t_ns >= start + 1200 * ms) {
            ended = true;
            press_at(system, start + 1200 * ms, SDLK_a, "a");
        }
    };
    delay(800);
    nosound();
    delay(100);
    EXPECT_NEAR(static_cast<double>(system.t_ns - start) / ms, 1000 + 800 + 100, 3)
        << "800 ms of the lesson's, 1 s paused";
    EXPECT_TRUE(platform().keys.empty()) << "the key that ended the pause was typed";
    // Sound for 200 ms, silence while paused, then the 600 ms left of the tone.
    const std::vector<float>& samples = window.stream.samples;
    std::size_t first = 0;
    while (first < samples.size() && samples[first] == 0.0F) ++first;
    const auto sounding = [&](double at_ms) {
        const std::size_t i = first + static_cast<std::size_t>(at_ms * fake_audio::rate_hz / 1000);
        float loudest = 0;
        for (std::size_t j = i; j < i + 200 && j < samples.size(); ++j)
            loudest = std::max(loudest, std::abs(samples[j]));
        return loudest > 0.01F;
    };
    EXPECT_TRUE(sounding(100));
    EXPECT_FALSE(sounding(700)) << "the tone went on in the pause";
    EXPECT_TRUE(sounding(1500)) << "the tone did not come back";
    EXPECT_FALSE(sounding(1850));
}

// The first stretch of sound in the stream: its length and its pitch from its rising zero crossings.
struct HeardTone {
    double length_ms = 0;
    double hz = 0;
};
HeardTone first_tone(const std::vector<float>& samples) {
    std::size_t first = 0;
    while (first < samples.size() && samples[first] == 0.0F) ++first;
    std::size_t last = first;
    std::vector<std::size_t> rising;
    for (std::size_t i = first + 1; i < samples.size() && i < last + fake_audio::rate_hz / 1000; ++i) {
        if (samples[i] != 0.0F) last = i;
        if (samples[i - 1] < 0.0F && samples[i] >= 0.0F) rising.push_back(i);
    }
    HeardTone heard{static_cast<double>(last + 1 - first) * 1000 / fake_audio::rate_hz, 0};
    if (rising.size() >= 3)
        heard.hz = static_cast<double>(rising.size() - 2) * fake_audio::rate_hz /
                   static_cast<double>(rising[rising.size() - 2] - rising.front());
    return heard;
}

TEST_F(SdlHostPace, TheSpeakerKeepsItsPitchForOneNthOfTheTime) {
    for (const int speed : {1, 2, 8}) {
        PacedWindow window(speed, SpeakerOutput::audible);
        sound(440);
        delay(800);
        nosound();
        delay(800);
        const HeardTone heard = first_tone(window.stream.samples);
        // 800 ms of the program's, within the ramps' 2 ms.
        EXPECT_NEAR(heard.length_ms, 800.0 / speed, 2.0) << "speed " << speed;
        EXPECT_NEAR(heard.hz, 440.0, 440.0 * 0.01) << "speed " << speed;
    }
}

// A late wakeup shifts no beat: a tone change right after a delay is stamped at the delay's deadline.
TEST_F(SdlHostPace, AToneChangeRightAfterALateWakeupSoundsAtTheDelaysDeadline) {
    for (const std::int64_t late_ns : {20 * us, 2 * ms, 5 * ms}) {
        PacedWindow window(1, SpeakerOutput::audible);
        window.system.late_ns = late_ns;
        sound(800);
        delay(80);
        nosound();
        delay(200);
        EXPECT_NEAR(first_tone(window.stream.samples).length_ms, 80.0 + ToneSynth::ramp_ms, 0.3)
            << "woken " << late_ns / us << " us late";
    }
}

}  // namespace
}  // namespace zyr
