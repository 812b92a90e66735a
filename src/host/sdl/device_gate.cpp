// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/device_gate.h"

#include <limits>

#include "host/sdl/tone_synth.h"

namespace zyr {

DeviceAction DeviceGate::on_tone(int hz, std::int64_t at_ns) {
    hz_ = hz;
    change_ns_ = at_ns;
    // Silence only restamps the change; the pause itself is left to on_tick.
    if (hz <= 0 || playing_) return DeviceAction::none;
    playing_ = true;
    return DeviceAction::resume;
}

DeviceAction DeviceGate::on_tick(std::int64_t now_ns) {
    // While paused, the due time is the largest value, so a pause is reported once.
    if (now_ns < pause_due_ns()) return DeviceAction::none;
    playing_ = false;
    return DeviceAction::pause;
}

std::int64_t DeviceGate::pause_due_ns() const {
    if (!playing_ || hz_ > 0) return std::numeric_limits<std::int64_t>::max();
    const auto ramp_ns = static_cast<std::int64_t>(ToneSynth::ramp_ms * 1'000'000);
    // With 20 ms latency, silence stamped at 1000 ms falls due at 1520 ms plus the ramp.
    return change_ns_ + latency_ns_ + ramp_ns + hold_ns;
}

}  // namespace zyr
