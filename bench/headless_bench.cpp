// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// How much faster than its own virtual clock the headless host runs the lesson.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "host/headless/replay.h"
#include "platform/console.h"
#include "shell/screens.h"

namespace {

// Title, the whole knowledge test (ten questions answered "1"), then the end sequence with the farewell tune.
std::string long_lesson_script() {
    std::string script = "Enter F9 Esc";
    for (int i = 0; i < 10; ++i) script += " 1 Enter Enter";
    return script + " Esc Esc";
}

// The console alone: a tune of 600 tone steps with text written between them and a line read at the end.
void console_workload() {
    for (int i = 0; i < 600; ++i) {
        zyr::sound(200);
        zyr::delay(40);
        zyr::nosound();
        zyr::delay(300 - i / 2);
        zyr::write_line("ilosc odpowiedzi prawidlowych");
    }
    zyr::read_line();
}

void run(benchmark::State& state, const std::string& script, void (*program)(), int expected_exit_code) {
    zyr::ReplayOptions options;
    options.script = script;
    double virtual_ms = 0, wall_ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const zyr::ReplayResult result = zyr::run_replay(options, program);
        wall_ms +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        virtual_ms += static_cast<double>(result.end_ms);
        benchmark::DoNotOptimize(result.log.data());
        if (result.exit_code != expected_exit_code) {
            state.SkipWithError(("the run ended with " + std::to_string(result.exit_code)).c_str());
            return;
        }
    }
    state.counters["virtual_ms_per_run"] = virtual_ms / static_cast<double>(state.iterations());
    state.counters["virtual_to_wall"] = virtual_ms / wall_ms;
}

void BM_LessonTestAndFarewell(benchmark::State& state) {
    run(state, long_lesson_script(), zyr::program_main, 0);
}
BENCHMARK(BM_LessonTestAndFarewell)->Unit(benchmark::kMillisecond);

void BM_ConsoleTune(benchmark::State& state) {
    run(state, "Enter", console_workload, 0);
}
BENCHMARK(BM_ConsoleTune)->Unit(benchmark::kMillisecond);

}  // namespace
