// The window host's clock keeping: delay error (median, worst) and the farewell tune against the sum of its
// steps. Run under a display (Xvfb) to include the window's event pumping; without one the host sleeps the
// same way.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "host/sdl/sdl_host.h"
#include "platform/platform.h"
#include "shell/screen_kit.h"

namespace {

double now_ms() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void BM_SdlDelayError(benchmark::State& state) {
    const int ms = static_cast<int>(state.range(0));
    const int repeats = std::max(20, 2000 / ms);
    zyr::SdlHost host;
    zyr::PlatformScope scope(host);
    host.open_graphics();
    host.poll_keys();  // the window's first frame, outside the figures
    std::vector<double> errors_ms;
    for (auto _ : state) {
        for (int i = 0; i < repeats; ++i) {
            const double start = now_ms();
            host.delay_ms(ms);
            errors_ms.push_back(std::fabs(now_ms() - start - ms));
            // Break the deadline chain, as a program drawing between its pauses does.
            host.poll_keys();
            const double gap_end = now_ms() + 1.5;
            while (now_ms() < gap_end) {
            }
        }
    }
    std::sort(errors_ms.begin(), errors_ms.end());
    state.counters["median_error_us"] = 1000 * errors_ms[errors_ms.size() / 2];
    state.counters["worst_error_us"] = 1000 * errors_ms.back();
    state.counters["delays"] = static_cast<double>(errors_ms.size());
}
BENCHMARK(BM_SdlDelayError)->Arg(1)->Arg(10)->Arg(40)->Arg(80)->Iterations(1)->Unit(benchmark::kMillisecond);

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
