// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The pacing the window and the page share, on a fake clock: the 8 ms frame rate, the 229 ms cursor blink,
// the key poll's back-off from 1 to 100 ms and the chain of delay deadlines.
#include "host/pacing.h"

#include <gtest/gtest.h>

#include <vector>

namespace zyr {
namespace {

// Drives the pacing helpers with times set by hand, so limits can be tested to the nanosecond.
// FramePacer and CursorBlink read a FakeClock that the tests move by writing t_ns, while
// DelayChain gets its times as arguments and PollBackoff is given none.
constexpr std::int64_t ms = ns_per_ms;

class FakeClock final : public PaceClock {
  public:
    std::int64_t now_ns() override { return t_ns; }
    std::int64_t t_ns = 5 * ms;
};

TEST(Pacing, FramesAreShownAtMostOnceIn8MsUnlessAKeyIsAwaited) {
    FakeClock clock;
    FramePacer frames(clock);
    EXPECT_TRUE(frames.may_present(Urgency::throttled)) << "the first frame";
    frames.presented();
    struct Case {
        std::int64_t after_ns;
        bool throttled_shown;
        int due_ms;
    };
    const Case cases[] = {
        {0, false, 9}, {3 * ms, false, 6}, {7'999'999, false, 1}, {8 * ms, true, 1}, {20 * ms, true, 1},
    };
    const std::int64_t shown_at = clock.t_ns;
    // No pass calls presented(), so each time counts from the same shown frame. The wait is the
    // whole milliseconds left plus one: 5 ms left gives 6, 1 ns left gives 1, and a frame already
    // due still gives 1.
    for (const Case& c : cases) {
        clock.t_ns = shown_at + c.after_ns;
        EXPECT_EQ(frames.may_present(Urgency::throttled), c.throttled_shown) << c.after_ns;
        EXPECT_TRUE(frames.may_present(Urgency::immediate)) << c.after_ns;
        EXPECT_EQ(frames.ms_until_due(), c.due_ms) << c.after_ns;
    }
}

TEST(Pacing, TheCursorIsOnFor229MsThenOffFor229Ms) {
    FakeClock clock;
    const CursorBlink blink(clock);
    const std::int64_t start = clock.t_ns;
    struct Case {
        std::int64_t at_ns;
        bool on;
        int next_ms;
    };
    const Case cases[] = {
        {0, true, 230},          {100 * ms, true, 130}, {228'999'999, true, 1}, {229 * ms, false, 230},
        {457'500'000, false, 1}, {458 * ms, true, 230}, {687 * ms, false, 230},
    };
    // Phases count from the blink's construction, not from the clock's zero: 687 ms is three
    // phases of 229, so the cursor is off. With 0.5 ms left at 457.5 ms the wait is 1, which ends
    // past the change.
    for (const Case& c : cases) {
        clock.t_ns = start + c.at_ns;
        EXPECT_EQ(blink.phase_on(), c.on) << c.at_ns;
        EXPECT_EQ(blink.ms_to_next_phase(), c.next_ms) << c.at_ns;
    }
}

TEST(Pacing, APollWithoutNewsWaitsLongerEachTimeUpTo100Ms) {
    PollBackoff window(1);
    PollBackoff page(0);
    std::vector<int> window_waits, page_waits;
    for (int i = 0; i < 10; ++i) {
        window_waits.push_back(window.next_wait_ms());
        page_waits.push_back(page.next_wait_ms());
    }
    // An argument of 1 puts one wait of 0 ahead of the doubling, 0 starts at 1 ms; after 64 the
    // doubled 128 is capped at 100.
    EXPECT_EQ(window_waits, (std::vector<int>{0, 1, 2, 4, 8, 16, 32, 64, 100, 100}));
    EXPECT_EQ(page_waits, (std::vector<int>{1, 2, 4, 8, 16, 32, 64, 100, 100, 100}));
    window.reset();
    EXPECT_EQ(window.next_wait_ms(), 0) << "news starts the back-off again";
}

TEST(Pacing, AChainedDelayContinuesThePreviousDeadline) {
    DelayChain chain;
    chain.gap_ns = 1 * ms;
    constexpr std::int64_t overshoot = 20 * ms;
    EXPECT_EQ(chain.next_deadline(100 * ms, 80 * ms, overshoot), 180 * ms) << "the first delay starts now";
    // Takes the deadline and the later time of the actual return; the chain measures lateness from
    // the first and the gap from the second.
    chain.returned(180 * ms, 183 * ms);
    struct Case {
        std::int64_t now;
        std::int64_t deadline;
        const char* what;
    };
    const Case cases[] = {
        {183'500'000, 260 * ms, "right after the last returned, 3.5 ms late: from its deadline"},
        {184 * ms, 264 * ms, "1 ms after it returned: from now"},
        {183 * ms, 260 * ms, "at once"},
    };
    // Asking for a deadline leaves the chain as it was, so these cases need not run in time order:
    // the last still gives 180 + 80 = 260 ms.
    for (const Case& c : cases)
        EXPECT_EQ(chain.next_deadline(c.now, 80 * ms, overshoot), c.deadline) << c.what;
    chain.returned(200 * ms, 200'500'000);
    // Only 0.1 ms has passed since the return, within the gap, but 0.6 ms since the deadline is
    // over an overshoot of 0.
    EXPECT_EQ(chain.next_deadline(200'600'000, 80 * ms, 0), 280'600'000) << "past the overshoot: from now";
    chain.end();
    // At this time the chain would still hold, 0.5 ms late and with no gap, so the false comes
    // from end().
    EXPECT_FALSE(chain.holds(200'500'000, overshoot)) << "a key wait ends the chain";
    DelayChain page;  // no gap rule: only the overshoot
    page.returned(1000 * ms, 1040 * ms);
    // Nine milliseconds after the return is no obstacle here; 49 ms late is under the limit of 50,
    // and exactly 50 is not.
    EXPECT_TRUE(page.holds(1049 * ms, 50 * ms));
    EXPECT_FALSE(page.holds(1050 * ms, 50 * ms));
}

}  // namespace
}  // namespace zyr
