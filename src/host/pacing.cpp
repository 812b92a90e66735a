// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/pacing.h"

#include <algorithm>

namespace zyr {

bool FramePacer::may_present(Urgency urgency) const {
    return urgency == Urgency::immediate || clock_.now_ns() - last_ns_ >= min_interval_ns;
}

int FramePacer::ms_until_due() const {
    const std::int64_t due_ns = last_ns_ + min_interval_ns - clock_.now_ns();
    // The division drops part of a millisecond and the 1 makes up for it: 2.5 ms left gives 3, and
    // a frame already due gives 1.
    return static_cast<int>(std::max<std::int64_t>(due_ns / ns_per_ms, 0) + 1);
}

bool CursorBlink::phase_on() const {
    return (clock_.now_ns() - start_ns_) / half_period_ns % 2 == 0;
}

int CursorBlink::ms_to_next_phase() const {
    const std::int64_t into = (clock_.now_ns() - start_ns_) % half_period_ns;
    return static_cast<int>((half_period_ns - into) / ns_per_ms) + 1;
}

int PollBackoff::next_wait_ms() {
    ++idle_polls_;
    if (idle_polls_ <= free_polls_) return 0;
    // With 3 free polls the fourth waits 1 ms, the tenth 64 and later ones 100; the bound of 7
    // keeps the shift in range however long the loop idles.
    return std::min(1 << std::min(idle_polls_ - free_polls_ - 1, 7), longest_wait_ms);
}

bool DelayChain::holds(std::int64_t now, std::int64_t overshoot_ns) const {
    return chained_ && now - last_return_ < gap_ns && now - last_deadline_ < overshoot_ns;
}

std::int64_t DelayChain::next_deadline(std::int64_t now, std::int64_t length,
                                       std::int64_t overshoot_ns) const {
    // With a last deadline of 100, a length of 50 and now at 103, this gives 150 while the chain
    // holds, else 153.
    return (holds(now, overshoot_ns) ? last_deadline_ : now) + length;
}

}  // namespace zyr
