// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// When the speaker needs its audio device: taken for a tone, kept while the tone sounds, its ramp down plays
// out and short gaps pass; let go after a longer silence, so that SDL's audio thread stops waking.
#pragma once

#include <cstdint>

namespace zyr {

enum class DeviceAction : std::uint8_t { none, resume, pause };

class DeviceGate {
  public:
    // latency_ns: how long after its stamp a change reaches the stream.
    explicit DeviceGate(std::int64_t latency_ns) : latency_ns_(latency_ns) {}

    DeviceAction on_tone(int hz, std::int64_t at_ns);
    DeviceAction on_tick(std::int64_t now_ns);
    // When on_tick will pause the playing device; never (the largest value) while a tone sounds or paused.
    std::int64_t pause_due_ns() const;
    bool playing() const { return playing_; }
    void set_latency_ns(std::int64_t latency_ns) { latency_ns_ = latency_ns; }

    // Gaps up to this long keep the device (the farewell tune's longest is 300 ms): reopening it costs more.
    static constexpr std::int64_t hold_ns = 500'000'000;

  private:
    std::int64_t latency_ns_;
    bool playing_ = false;
    int hz_ = 0;
    std::int64_t change_ns_ = 0;
};

}  // namespace zyr
