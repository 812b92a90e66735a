// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// An audio stream for the speaker's tests: callbacks one buffer apart on the test's own clock, every sample
// kept with the moment it left its callback.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/sdl/audio_output.h"

namespace zyr::fake_audio {

inline constexpr std::int64_t ns_per_ms = 1'000'000;
inline constexpr int rate_hz = 48000;
inline constexpr int buffer = 512;
inline constexpr std::int64_t buffer_ns = buffer * 1'000'000'000LL / rate_hz;

// What the fake stream did, kept by the test while the speaker owns the stream.
struct StreamLog {
    std::int64_t now_ns = 0;
    std::int64_t first_callback_after_ns =
        2 * ns_per_ms;  // how long the device takes to ask for its first buffer
    bool opens_fail = false;
    int open_attempts = 0;
    std::string events;  // "+T" opened, "-T" closed, T in ms
    std::vector<float> samples;
    std::vector<std::int64_t> produced_ns;  // when each sample left its callback
    std::vector<std::size_t> closed_at;     // samples produced when each stream closed
    std::vector<std::int64_t> closed_ms;

    FillStream fill = nullptr;
    void* user = nullptr;
    bool playing = false;
    std::int64_t next_callback_ns = 0;

    // Runs the callbacks due up to t_ns, one buffer's length apart.
    void run_to(std::int64_t t_ns) {
        for (; playing && next_callback_ns <= t_ns; next_callback_ns += buffer_ns) {
            now_ns = next_callback_ns;
            float out[buffer];
            fill(user, out, buffer, next_callback_ns);
            for (int i = 0; i < buffer; ++i) {
                samples.push_back(out[i]);
                produced_ns.push_back(next_callback_ns + i * 1'000'000'000LL / rate_hz);
            }
        }
        now_ns = t_ns;
    }
};

class FakeOutput final : public AudioOutput {
  public:
    explicit FakeOutput(StreamLog& log) : log_(log) {}
    bool start() override { return true; }
    void stop() override {}
    std::optional<StreamFormat> open(StreamFormat wanted, FillStream fill, void* user) override {
        ++log_.open_attempts;
        if (log_.opens_fail) return std::nullopt;
        log_.events += "+" + std::to_string(log_.now_ns / ns_per_ms) + " ";
        log_.fill = fill;
        log_.user = user;
        return wanted;
    }
    void play() override {
        log_.playing = true;
        log_.next_callback_ns = log_.now_ns + log_.first_callback_after_ns;
    }
    void close() override {
        log_.events += "-" + std::to_string(log_.now_ns / ns_per_ms) + " ";
        log_.closed_at.push_back(log_.samples.size());
        log_.closed_ms.push_back(log_.now_ns / ns_per_ms);
        log_.playing = false;
    }
    std::int64_t now_ns() override { return log_.now_ns; }
    void wait_ms(int wait) override { log_.run_to(log_.now_ns + wait * ns_per_ms); }

  private:
    StreamLog& log_;
};

}  // namespace zyr::fake_audio
