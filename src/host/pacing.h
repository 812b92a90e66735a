// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// How the window and the page pace what they show and how long they wait, written once over a small clock:
// the frame rate, the text cursor's blink, the back-off of a tight key poll and the chain of delay deadlines.
#pragma once

#include <cstdint>
#include <limits>

namespace zyr {

inline constexpr std::int64_t ns_per_ms = 1'000'000;

// The host's clock in nanoseconds from any start; tests give a fake one.
class PaceClock {
  public:
    virtual ~PaceClock() = default;
    virtual std::int64_t now_ns() = 0;
};

// Whether a changed picture may wait for the frame rate (between short delays) or is shown at once (a wait
// for a key).
enum class Urgency : std::uint8_t { throttled, immediate };

// Animations that repaint between short delays are shown at up to one frame in 8 ms.
class FramePacer {
  public:
    static constexpr std::int64_t min_interval_ns = 8 * ns_per_ms;

    explicit FramePacer(PaceClock& clock) : clock_(clock) {}
    bool may_present(Urgency urgency) const;
    void presented() { last_ns_ = clock_.now_ns(); }
    // How long a wait may last before a change held back by the frame rate must be shown, in whole ms.
    int ms_until_due() const;

  private:
    PaceClock& clock_;
    std::int64_t last_ns_ = std::numeric_limits<std::int64_t>::min() / 2;  // long before any frame
};

// A VGA text cursor blinks 16 frames on, 16 off at 70 Hz: 229 ms each, from the host's start.
class CursorBlink {
  public:
    static constexpr std::int64_t half_period_ns = 229 * ns_per_ms;

    explicit CursorBlink(PaceClock& clock) : clock_(clock), start_ns_(clock.now_ns()) {}
    bool phase_on() const;
    int ms_to_next_phase() const;

  private:
    PaceClock& clock_;
    std::int64_t start_ns_;
};

// A tight key_pressed loop (the title's) waits a little longer at each further poll without news: after
// free_polls that come back at once, 1, 2, 4 ... up to 100 ms.
class PollBackoff {
  public:
    static constexpr int longest_wait_ms = 100;

    explicit constexpr PollBackoff(int free_polls) : free_polls_(free_polls) {}
    void reset() { idle_polls_ = 0; }
    // The wait of one more poll without news, 0 for none.
    int next_wait_ms();

  private:
    int free_polls_;
    int idle_polls_ = 0;
};

// A delay that follows the previous one closely continues its deadline, so long tunes keep time although each
// wait wakes a little late. Times are on the clock the deadlines are kept on.
class DelayChain {
  public:
    // The deadline of a delay of length starting now: from the last deadline while the chain holds (now
    // within overshoot_ns of it and, with a gap, the last delay returned at most gap_ns ago), else from now.
    std::int64_t next_deadline(std::int64_t now, std::int64_t length, std::int64_t overshoot_ns) const;
    bool holds(std::int64_t now, std::int64_t overshoot_ns) const;
    void returned(std::int64_t deadline, std::int64_t now) {
        last_deadline_ = deadline;
        last_return_ = now;
        chained_ = true;
    }
    // A wait for a key ends the chain.
    void end() { chained_ = false; }
    std::int64_t last_deadline() const { return last_deadline_; }
    std::int64_t last_return() const { return last_return_; }

    // A delay starting later than this after the last one returned starts its own deadline; none: any gap.
    std::int64_t gap_ns = std::numeric_limits<std::int64_t>::max();

  private:
    std::int64_t last_deadline_ = 0;
    std::int64_t last_return_ = 0;
    bool chained_ = false;
};

}  // namespace zyr
