// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// How many times faster than real time zyrkonada-replay runs the whole-lesson tour, by the outputs it writes:
// wall clock from the process's start to its end, best of a few runs, beside the load average.
//     build/release/replay_tour_bench [runs] [zyrkonada-replay to time, e.g. another build's]
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/lesson_tour.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The tool timed: this build's, or one named on the command line.
const char* replay_binary = ZYR_REPLAY_BINARY;

// Wall-clock seconds of one run of the tool, start included; negative if it did not end with 0.
double run_seconds(const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(replay_binary)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

std::string load_average() {
    double one = 0;
    std::ifstream("/proc/loadavg") >> one;
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", one);
    return text;
}

// The virtual clock at the tour's end: the time field of its log's last line.
double virtual_seconds(const fs::path& log) {
    std::istringstream lines(zyr::testing::file_bytes(log));
    std::string line, last;
    while (std::getline(lines, line))
        if (!line.empty()) last = line;
    return std::atof(last.c_str()) / 1000;
}

struct Variant {
    const char* what;
    bool log, wav, shots;
};

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (argc > 2) replay_binary = argv[2];
    const fs::path dir = fs::temp_directory_path() / ("zyr-tour-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string tour = zyr::testing::file_bytes(ZYR_LESSON_TOUR);
    std::ofstream(dir / "tour.txt") << tour;
    std::ofstream(dir / "tour-shots.txt") << zyr::testing::with_shot_at_every_wait(tour);

    const Variant variants[] = {
        {"no outputs", false, false, false},
        {"--log", true, false, false},
        {"--wav", false, true, false},
        {"--log --wav", true, true, false},
        {"shots at every wait", false, false, true},
        {"--log, shots at every wait", true, false, true},
        {"--log --wav, shots at every wait", true, true, true},
    };
    const fs::path log = dir / "log.txt";
    if (run_seconds({"--time-of-day", "10:00:00.00", "--script", (dir / "tour.txt").string(), "--log",
                     log.string()}) < 0) {
        std::fprintf(stderr, "replay_tour_bench: the tour did not end with exit code 0\n");
        return 1;
    }
    const double tour_s = virtual_seconds(log);
    std::printf("whole-lesson tour: %.1f virtual s; best of %d runs, wall clock with process start\n", tour_s,
                runs);
    std::printf("%-34s %10s %12s %8s\n", "outputs", "best ms", "x real time", "load");
    int number = 0;
    for (const Variant& v : variants) {
        // Files of their own, so that no run waits on the system writing out another variant's files. Each
        // run writes over the files of the run before it, as a user replaying into the same place does.
        const fs::path out = dir / std::to_string(++number);
        fs::create_directories(out);
        std::vector<std::string> args{"--time-of-day", "10:00:00.00", "--script",
                                      (dir / (v.shots ? "tour-shots.txt" : "tour.txt")).string()};
        if (v.log) args.insert(args.end(), {"--log", (out / "log.txt").string()});
        if (v.wav) args.insert(args.end(), {"--wav", (out / "speaker.wav").string()});
        if (v.shots) args.insert(args.end(), {"--shots", (out / "shots").string()});
        const std::string load = load_average();
        double best = 1e9;
        for (int i = 0; i < runs; ++i) {
            const double s = run_seconds(args);
            if (s < 0) {
                std::fprintf(stderr, "replay_tour_bench: a run with %s failed\n", v.what);
                return 1;
            }
            best = std::min(best, s);
        }
        std::printf("%-34s %10.1f %12.0f %8s\n", v.what, best * 1000, tour_s / best, load.c_str());
    }
    fs::remove_all(dir);
    return 0;
}
