// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The window host's clock keeping: how late the kernel wakes a sleep with an absolute deadline, delay error
// (median, 99th percentile, worst), the page chime's beats against their times and the farewell tune against
// the sum of its steps. Run under a display
// (Xvfb) to include the window's event pumping; without one the host sleeps the same way.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "host/sdl/program_clock.h"
#include "host/sdl/sdl_host.h"
#include "kit/screen_kit.h"
#include "platform/platform.h"

namespace {

double now_ms() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Sorted samples in microseconds as counters: median, 99th and 99.9th percentile, worst.
void report_us(benchmark::State& state, std::vector<double> us, const std::string& prefix = "") {
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    const auto at = [&](double q) {
        return us[static_cast<std::size_t>(q * static_cast<double>(us.size() - 1))];
    };
    state.counters[prefix + "median_us"] = at(0.5);
    state.counters[prefix + "p99_us"] = at(0.99);
    state.counters[prefix + "p99.9_us"] = at(0.999);
    state.counters[prefix + "worst_us"] = us.back();
    state.counters[prefix + "samples"] = static_cast<double>(us.size());
}

// The kernel sleep the host's delays end with: clock_nanosleep to an absolute deadline, timer slack 1 ns.
void BM_SleepWakeLateness(benchmark::State& state) {
    const std::int64_t sleep_ns = state.range(0) * 1000;
    const int repeats = static_cast<int>(std::max<std::int64_t>(1000, 5'000'000'000 / sleep_ns));
    zyr::tighten_timer_slack();
    std::vector<double> late_us;
    for (auto _ : state) {
        for (int i = 0; i < repeats; ++i) {
            const std::int64_t deadline = zyr::clock_ns() + sleep_ns;
            const timespec at{static_cast<time_t>(deadline / 1'000'000'000),
                              static_cast<long>(deadline % 1'000'000'000)};
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
            late_us.push_back(static_cast<double>(zyr::clock_ns() - deadline) / 1000.0);
        }
    }
    report_us(state, late_us);
}
// 2300 us: the tail a delay sleeps once the window's event wait is over; 10 ms sleeps wake later on VMs.
BENCHMARK(BM_SleepWakeLateness)
    ->Arg(1000)
    ->Arg(2300)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_SdlDelayError(benchmark::State& state) {
    const int ms = static_cast<int>(state.range(0));
    const int repeats = std::max(20, 2000 / ms);
    zyr::SdlHost host;
    zyr::PlatformScope scope(host);
    host.open_graphics();
    host.poll_keys();  // the window's first frame, outside the figures
    std::vector<double> errors_us;
    for (auto _ : state) {
        for (int i = 0; i < repeats; ++i) {
            const double start = now_ms();
            host.delay_ms(ms);
            errors_us.push_back(1000 * std::fabs(now_ms() - start - ms));
            // Break the deadline chain, as a program drawing between its pauses does.
            host.poll_keys();
            const double gap_end = now_ms() + 1.5;
            while (now_ms() < gap_end) {
            }
        }
    }
    report_us(state, errors_us);
}
BENCHMARK(BM_SdlDelayError)->Arg(1)->Arg(10)->Arg(40)->Arg(80)->Iterations(1)->Unit(benchmark::kMillisecond);

// A tone after a silence long enough for the speaker to let its device go: from the sound call to its first
// sample leaving the audio callback (the callback's clock; SDL_AUDIODRIVER=dummy or disk will do).
void BM_SdlToneStartAfterSilence(benchmark::State& state) {
    zyr::SdlHost host;
    zyr::PlatformScope scope(host);
    host.open_graphics();
    host.poll_keys();
    std::vector<double> start_us;
    int from_released = 0;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            if (!host.speaker().is_open()) ++from_released;
            host.set_tone_hz(800);
            host.delay_ms(60);
            host.set_tone_hz(0);
            host.delay_ms(600);
            const zyr::ToneStart start = host.speaker().last_tone_start();
            if (start.produced_ns != 0)
                start_us.push_back(static_cast<double>(start.produced_ns - start.stamp_ns) / 1000.0);
        }
    }
    if (start_us.empty()) {
        state.SkipWithError("no audio device");
        return;
    }
    report_us(state, start_us);
    state.counters["from_released"] = from_released;
}
BENCHMARK(BM_SdlToneStartAfterSilence)->Iterations(1)->Unit(benchmark::kMillisecond);

double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The window host with the moment of each tone change noted, as the speaker stamps it.
class ToneChangeTimes final : public zyr::Host {
  public:
    explicit ToneChangeTimes(zyr::SdlHost& host) : host_(host) {}
    void attach(zyr::Platform& platform) override { host_.attach(platform); }
    bool open_graphics() override { return host_.open_graphics(); }
    void close_graphics() override { host_.close_graphics(); }
    void delay_ms(int ms) override { host_.delay_ms(ms); }
    void wait_for_key() override { host_.wait_for_key(); }
    void poll_keys() override { host_.poll_keys(); }
    void set_tone_hz(int hz) override {
        changes_ns.push_back(zyr::clock_ns());
        if (hz > 0) note_start_stamp();
        host_.set_tone_hz(hz);
    }
    // The stamp the stream took in with the last tone that began in silence (the beat before, 160 ms ago).
    void note_start_stamp() {
        const std::int64_t stamp = host_.speaker().last_tone_start().stamp_ns;
        if (stamp != 0 && (start_stamps_ns.empty() || start_stamps_ns.back() != stamp))
            start_stamps_ns.push_back(stamp);
    }
    zyr::TimeOfDay time_of_day() override { return host_.time_of_day(); }

    std::vector<std::int64_t> changes_ns;
    std::vector<std::int64_t> start_stamps_ns;

  private:
    zyr::SdlHost& host_;
};

// The page chime (100 delays of 80 ms in 8 s): each tone change's call against its time on the beat from the
// first, each beat's stamp in the audio stream (stamp_...) likewise, and the program's own thread's processor
// time.
void BM_SdlPageChime(benchmark::State& state) {
    zyr::SdlHost host;
    ToneChangeTimes timed(host);
    zyr::PlatformScope scope(timed);
    host.open_graphics();
    host.poll_keys();
    std::vector<double> errors_us;
    std::vector<double> stamp_errors_us;
    double cpu_ms = 0;
    double wall_ms = 0;
    for (auto _ : state) {
        timed.changes_ns.clear();
        timed.start_stamps_ns.clear();
        const double cpu_start = thread_cpu_ms();
        const double start = now_ms();
        zyr::page_chime();
        wall_ms = now_ms() - start;
        cpu_ms = thread_cpu_ms() - cpu_start;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the last beat through the stream
        timed.note_start_stamp();
        for (std::size_t i = 1; i < timed.changes_ns.size(); ++i) {
            const auto on_beat = timed.changes_ns[0] + static_cast<std::int64_t>(i) * 80'000'000;
            errors_us.push_back(std::fabs(static_cast<double>(timed.changes_ns[i] - on_beat)) / 1000.0);
        }
        for (std::size_t i = 1; i < timed.start_stamps_ns.size(); ++i) {
            const auto on_beat = timed.start_stamps_ns[0] + static_cast<std::int64_t>(i) * 160'000'000;
            stamp_errors_us.push_back(std::fabs(static_cast<double>(timed.start_stamps_ns[i] - on_beat)) /
                                      1000.0);
        }
    }
    report_us(state, errors_us);
    report_us(state, stamp_errors_us, "stamp_");
    state.counters["main_thread_percent"] = cpu_ms / wall_ms * 100.0;
    state.counters["chime_ms"] = wall_ms;
}
BENCHMARK(BM_SdlPageChime)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

// 300 tones of 40 ms and 300 gaps of 300 ms down to 1 ms: 57 150 ms in all.
void BM_SdlFarewellTune(benchmark::State& state) {
    zyr::SdlHost host;
    zyr::PlatformScope scope(host);
    host.open_graphics();
    double total_ms = 0;
    for (auto _ : state) {
        const double start = now_ms();
        zyr::farewell_tune();
        total_ms = now_ms() - start;
    }
    state.counters["tune_ms"] = total_ms;
    state.counters["error_percent"] = (total_ms - 57150.0) / 57150.0 * 100.0;
}
BENCHMARK(BM_SdlFarewellTune)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
