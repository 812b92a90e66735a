// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless host with two additions for the animated lesson pages: the pixels each blocking delay finds
// changed since the last one (what was drawn, and when), and a clock of the time of day that moves on in
// steps of its own (10 ms like the headless host, 55 ms like a PC's timer tick, or not at all).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "host/headless/script.h"
#include "platform/platform.h"
#include "shell/screens.h"
#include "stub_host.h"

namespace zyr::lessons_test {

struct PixelChange {
    Point at;
    std::uint8_t colour;
};

// What was drawn before one delay (or, with delay_ms 0, one wait for a key) began: its start on the virtual
// clock, its length, the changed pixels.
struct DrawnBeforeDelay {
    std::int64_t at_ms = 0;
    int delay_ms = 0;
    std::vector<PixelChange> pixels;
};

struct Box {
    int left = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int top = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::min();
    void add(Point p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    void add(const Box& b) {
        if (b.empty()) return;
        add(Point{b.left, b.top});
        add(Point{b.right, b.bottom});
    }
    bool empty() const { return left > right; }
    int width() const { return empty() ? 0 : right - left + 1; }
    int height() const { return empty() ? 0 : bottom - top + 1; }
    friend bool operator==(const Box&, const Box&) = default;
};

inline Box box_of(const std::vector<PixelChange>& pixels) {
    Box b;
    for (const PixelChange& c : pixels) b.add(c.at);
    return b;
}

// The changes to one of the given colours.
inline std::vector<PixelChange> changes_to(const std::vector<PixelChange>& pixels,
                                           std::initializer_list<int> colours) {
    std::vector<PixelChange> out;
    for (const PixelChange& c : pixels) {
        if (std::find(colours.begin(), colours.end(), c.colour) != colours.end()) out.push_back(c);
    }
    return out;
}

inline constexpr int never_moves = 0;

class FrameRecorder final : public testing::ForwardingHost {
  public:
    // clock_step_ms: the time of day moves on in these steps of the virtual clock; never_moves freezes it.
    FrameRecorder(const ReplayOptions& options, int clock_step_ms)
        : ForwardingHost(headless_),
          options_(options),
          script_(Script::parse(options_.script)),
          sink_(result),
          headless_(options_, script_, sink_),
          clock_step_ms_(clock_step_ms),
          last_(screen_width, screen_height) {}

    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    void attach(Platform& platform) override {
        platform_ = &platform;
        ForwardingHost::attach(platform);
    }
    void delay_ms(int ms) override {
        record(ms);
        ForwardingHost::delay_ms(ms);
    }
    void wait_for_key() override {
        record(0);
        ForwardingHost::wait_for_key();
    }
    TimeOfDay time_of_day() override {
        const std::int64_t now = headless_.now_ms();
        const std::int64_t shown_ms =
            clock_step_ms_ == never_moves ? 0 : now / clock_step_ms_ * clock_step_ms_;
        std::int64_t cs = ((options_.start_time.hours * 60LL + options_.start_time.minutes) * 60 +
                           options_.start_time.seconds) *
                              100 +
                          options_.start_time.hundredths + shown_ms / 10;
        cs %= 24LL * 60 * 60 * 100;
        return {static_cast<int>(cs / 360000), static_cast<int>(cs / 6000 % 60),
                static_cast<int>(cs / 100 % 60), static_cast<int>(cs % 100)};
    }
    // Runs the whole program on this host; result then holds the log and the shots.
    void run() {
        int exit_code = 0;
        {
            PlatformScope scope(*this);
            exit_code = run_to_exit(program_main);
        }
        headless_.finish(exit_code);
        result.exit_code = exit_code;
    }

    ReplayResult result;
    std::vector<DrawnBeforeDelay> drawn;

  private:
    void record(int ms) {
        const Framebuffer& now = platform_->display.pixels;
        DrawnBeforeDelay d{headless_.now_ms(), ms, {}};
        if (platform_->display.revision != last_revision_) {
            for (int y = 0; y < screen_height; ++y) {
                const std::uint8_t* a = now.row(y);
                const std::uint8_t* b = last_.row(y);
                if (std::equal(a, a + screen_width, b)) continue;
                for (int x = 0; x < screen_width; ++x) {
                    if (a[x] != b[x]) d.pixels.push_back({{x, y}, a[x]});
                }
            }
            last_ = now;
            last_revision_ = platform_->display.revision;
        }
        drawn.push_back(std::move(d));
    }

    ReplayOptions options_;
    Script script_;
    ResultSink sink_;
    HeadlessHost headless_;
    int clock_step_ms_;
    Platform* platform_ = nullptr;
    Framebuffer last_;
    std::uint64_t last_revision_ = std::numeric_limits<std::uint64_t>::max();
};

struct Recording {
    ReplayResult result;
    std::vector<DrawnBeforeDelay> drawn;
};

inline Recording record(const ReplayOptions& options, int clock_step_ms) {
    FrameRecorder recorder(options, clock_step_ms);
    recorder.run();
    return {std::move(recorder.result), std::move(recorder.drawn)};
}

// One stretch of a curve traced pixel by pixel: delays of 50 ms in a row, each after exactly one new yellow
// pixel (the first may share its delay with the erasing of the Enter button).
struct Trace {
    std::vector<PixelChange> pixels;
    std::int64_t first_ms = 0;  // when the first pixel's delay began
    std::int64_t end_ms = 0;    // when the last pixel's delay ended
};

inline std::vector<Trace> traces_of(const std::vector<DrawnBeforeDelay>& drawn) {
    std::vector<Trace> traces;
    bool in_trace = false;
    for (const DrawnBeforeDelay& d : drawn) {
        const std::vector<PixelChange> yellow = changes_to(d.pixels, {YELLOW});
        const bool one_pixel = d.delay_ms == 50 && yellow.size() == 1;
        if (one_pixel && !in_trace) traces.push_back({{}, d.at_ms, 0});
        if (one_pixel) {
            traces.back().pixels.push_back(yellow.front());
            traces.back().end_ms = d.at_ms + d.delay_ms;
        }
        in_trace = one_pixel;
    }
    return traces;
}

// What the liquid heap drew before each of its delays of 10, 20, ... 1510 ms, in the particles' colours: one
// entry per particle.
inline std::vector<DrawnBeforeDelay> heap_particles(const std::vector<DrawnBeforeDelay>& drawn) {
    for (std::size_t i = 0; i + 151 <= drawn.size(); ++i) {
        bool heap = true;
        for (int m = 1; m <= 151 && heap; ++m) heap = drawn[i + m - 1].delay_ms == 10 * m;
        if (!heap) continue;
        std::vector<DrawnBeforeDelay> particles(drawn.begin() + static_cast<std::ptrdiff_t>(i),
                                                drawn.begin() + static_cast<std::ptrdiff_t>(i) + 151);
        for (DrawnBeforeDelay& p : particles) p.pixels = changes_to(p.pixels, {RED, BLUE, WHITE});
        return particles;
    }
    return {};
}

// The pixels of one colour inside a rectangle of a picture.
inline int count_in(const Framebuffer& f, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) n += f.at({x, y}) == colour;
    }
    return n;
}

// Colours other than those listed inside the rectangle.
inline int others_in(const Framebuffer& f, int x1, int y1, int x2, int y2,
                     std::initializer_list<int> allowed) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x)
            n += std::find(allowed.begin(), allowed.end(), f.at({x, y})) == allowed.end();
    }
    return n;
}

}  // namespace zyr::lessons_test
