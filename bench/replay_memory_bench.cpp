// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory of the replay tool over short and long runs, with and without --wav: each run's VmHWM, read
// when the tool stops at its exit (so only the tool's own image counts), and its ratio to the short run's.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

long vm_hwm_kib(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    return -1;
}

struct Run {
    long peak_kib = -1;
    int exit_code = -1;
};

// Runs the tool traced only to stop it at its exit, where its peak is still readable.
Run run_tool(const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(ZYR_REPLAY_BINARY)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        std::freopen("/dev/null", "w", stderr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Run run;
    int status = 0;
    waitpid(pid, &status, 0);  // the stop at exec
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
    ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    while (waitpid(pid, &status, 0) == pid) {
        if (WIFEXITED(status)) {
            run.exit_code = WEXITSTATUS(status);
            break;
        }
        if (WIFSIGNALED(status)) break;
        int signal = WSTOPSIG(status);
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            run.peak_kib = vm_hwm_kib(pid);
            signal = 0;
        }
        ptrace(PTRACE_CONT, pid, nullptr, signal);
    }
    return run;
}

// Title, then 1 111 rounds of four pages and back: 10 000 tokens, about 17 virtual hours.
fs::path tour_script() {
    const fs::path path = fs::temp_directory_path() / ("zyr-tour-" + std::to_string(getpid()) + ".txt");
    std::ofstream out(path);
    out << "Enter\n";
    for (int i = 0; i < 1111; ++i) out << "F1 Enter Esc F3 Enter Esc F4 PgUp Esc\n";
    return path;
}

// Ten million typed characters in one quoted text: a script should cost about its own size.
fs::path long_text_script() {
    const fs::path path = fs::temp_directory_path() / ("zyr-text-" + std::to_string(getpid()) + ".txt");
    std::ofstream out(path);
    out << '"' << std::string(10'000'000, 'a') << "\" Esc\n";
    return path;
}

fs::path log_path() {
    return fs::temp_directory_path() / ("zyr-memory-" + std::to_string(getpid()) + ".log");
}

std::vector<std::string> with_outputs(std::vector<std::string> tokens, bool wav) {
    std::vector<std::string> args{"--log", log_path().string()};
    // The signal goes to /dev/null: the 10-hour run would write 3 GB, and memory is what is measured.
    if (wav) args.insert(args.end(), {"--wav", "/dev/null"});
    args.insert(args.end(), tokens.begin(), tokens.end());
    return args;
}

void peak_memory(benchmark::State& state, std::vector<std::string> tokens, int expected_exit_code) {
    const bool wav = state.range(0) != 0;
    static std::map<bool, long> short_peak;
    if (!short_peak.contains(wav)) short_peak[wav] = run_tool(with_outputs({"Enter", "Esc"}, wav)).peak_kib;
    Run run;
    for (auto _ : state) run = run_tool(with_outputs(tokens, wav));
    fs::remove(log_path());
    if (run.exit_code != expected_exit_code || run.peak_kib <= 0) {
        state.SkipWithError(("the run ended with " + std::to_string(run.exit_code)).c_str());
        return;
    }
    state.counters["peak_kib"] = static_cast<double>(run.peak_kib);
    state.counters["vs_short"] = static_cast<double>(run.peak_kib) / static_cast<double>(short_peak[wav]);
}

void BM_ShortRun(benchmark::State& state) {
    peak_memory(state, {"Enter", "Esc"}, 0);
}
void BM_Idle2000Seconds(benchmark::State& state) {
    peak_memory(state, {"Enter", "@2000000", "Esc"}, 0);
}
void BM_TenVirtualHours(benchmark::State& state) {
    peak_memory(state, {"Enter", "@36000000", "Esc"}, 0);
}
void BM_TenThousandTokenTour(benchmark::State& state) {
    static const fs::path script = tour_script();
    peak_memory(state, {"--script", script.string()}, 3);
}
void BM_TenMillionCharacterText(benchmark::State& state) {
    static const fs::path script = long_text_script();
    peak_memory(state, {"--script", script.string()}, 0);
}

// Argument 1: with --wav.
BENCHMARK(BM_ShortRun)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Idle2000Seconds)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenVirtualHours)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenThousandTokenTour)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenMillionCharacterText)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
