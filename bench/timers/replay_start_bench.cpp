// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// How long zyrkonada-replay --version takes from its start to its end, beside a program that does nothing
// but is linked with the same shared libraries: the rest is the tool's own start. Best and median of the
// runs, the two taken in turn, beside the load average.
//     build/release/replay_start_bench [runs, default 11]
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

extern char** environ;

namespace {

// Wall-clock milliseconds of one run, start included; negative if it did not end with 0.
double run_ms(const char* program, const char* argument) {
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", 1, 0);
    const int spawned = posix_spawn(&pid, program, &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

void print(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-40s best %.3f ms, median %.3f ms\n", what, ms.front(), ms[ms.size() / 2]);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    std::vector<double> tool, empty;
    for (int i = 0; i < runs; ++i) {
        tool.push_back(run_ms(ZYR_REPLAY_BINARY, "--version"));
        empty.push_back(run_ms(ZYR_EMPTY_PROGRAM, nullptr));
        if (tool.back() < 0 || empty.back() < 0) {
            std::fprintf(stderr, "replay_start_bench: a run failed\n");
            return 1;
        }
    }
    std::printf("load average %.2f, %d runs each\n", load, runs);
    print("zyrkonada-replay --version", tool);
    print("empty program, the same libraries", empty);
    return 0;
}
