// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// How many times faster than real time zyrkonada-replay runs the whole-lesson tour, by the outputs it writes:
// wall clock from the process's start to its end, best of a few runs, into new files (deleted before each
// run) and over the files of the run before, beside the load average. Given a second tool (another build's,
// say today's), each run of one is followed by a run of the other, so that both see the same load.
// The booklet is timed beside the same pictures written as PNG shots.
//     build/release/replay_tour_bench [runs] [zyrkonada-replay to time] [zyrkonada-replay to compare with]
// Under taskset (taskset -c 0,1 ...) every run keeps to those cores; the first line says how many there are.
#include <sched.h>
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

#include "host/headless/tour.h"
#include "support/file_bytes.h"
#include "support/lesson_tour.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Wall-clock seconds of one run of the tool, start included; negative if it did not end with 0.
double run_seconds(const std::string& binary, const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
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

int cores_allowed() {
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
}

// The virtual clock at a run's end, or at its last shot: the time field of its log's last line (with shot).
double virtual_seconds(const fs::path& log, const std::string& containing = "") {
    std::istringstream lines(zyr::testing::file_bytes(log));
    std::string line, last;
    while (std::getline(lines, line))
        if (!line.empty() && line.find(containing) != std::string::npos) last = line;
    return std::atof(last.c_str()) / 1000;
}

struct Variant {
    std::string what;
    std::vector<std::string> args;     // outputs named by their place in the run's folder
    std::vector<std::string> outputs;  // what a new-files run deletes first
    double virtual_s;                  // the length of its tour on the virtual clock
};

enum class Files { fresh, over_old };

struct Timed {
    double best_s = 1e9;
};

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<std::string> tools{argc > 2 ? argv[2] : ZYR_REPLAY_BINARY};
    if (argc > 3) tools.push_back(argv[3]);
    const fs::path dir = fs::temp_directory_path() / ("zyr-tour-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string tour = zyr::testing::file_bytes(ZYR_LESSON_TOUR);
    const std::string tour_txt = (dir / "tour.txt").string(), shots_txt = (dir / "tour-shots.txt").string(),
                      booklet_txt = (dir / "booklet-tour.txt").string();
    std::ofstream(tour_txt) << tour;
    std::ofstream(shots_txt) << zyr::testing::with_shot_at_every_wait(tour);
    std::ofstream(booklet_txt) << zyr::tour_script();

    const fs::path log = dir / "log.txt";
    const std::vector<std::string> day{"--time-of-day", "10:00:00.00"};
    auto with = [&](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    if (run_seconds(tools[0], with(day, {"--script", tour_txt, "--log", log.string()})) < 0 ||
        run_seconds(tools[0], {"--script", booklet_txt, "--log", (dir / "booklet-log.txt").string()}) < 0) {
        std::fprintf(stderr, "replay_tour_bench: a tour did not end with exit code 0\n");
        return 1;
    }
    const double tour_s = virtual_seconds(log);
    const double booklet_s = virtual_seconds(dir / "booklet-log.txt");
    // The booklet's end screen is taken a moment after its last stop, as the booklet takes it.
    const std::string end_shot =
        std::to_string(static_cast<long long>(virtual_seconds(dir / "booklet-log.txt", " shot ") * 1000) +
                       1) +
        ":end";

    const std::vector<Variant> variants = {
        {"no outputs", with(day, {"--script", tour_txt}), {}, tour_s},
        {"--log", with(day, {"--script", tour_txt, "--log", "log.txt"}), {"log.txt"}, tour_s},
        {"--wav", with(day, {"--script", tour_txt, "--wav", "speaker.wav"}), {"speaker.wav"}, tour_s},
        {"--log --wav",
         with(day, {"--script", tour_txt, "--log", "log.txt", "--wav", "speaker.wav"}),
         {"log.txt", "speaker.wav"},
         tour_s},
        {"shots at every wait", with(day, {"--script", shots_txt, "--shots", "shots"}), {"shots"}, tour_s},
        {"--log, shots at every wait",
         with(day, {"--script", shots_txt, "--log", "log.txt", "--shots", "shots"}),
         {"log.txt", "shots"},
         tour_s},
        {"--log --wav, shots at every wait",
         with(day, {"--script", shots_txt, "--log", "log.txt", "--wav", "speaker.wav", "--shots", "shots"}),
         {"log.txt", "speaker.wav", "shots"},
         tour_s},
        {"booklet's pictures as PNG shots",
         {"--script", booklet_txt, "--shot-at", end_shot, "--shots", "shots"},
         {"shots"},
         booklet_s},
        {"--booklet", {"--booklet", "booklet.pdf"}, {"booklet.pdf"}, booklet_s},
    };

    std::printf(
        "whole-lesson tour: %.1f virtual s, the booklet's %.1f; best of %d runs, wall clock with process "
        "start; %d cores\n",
        tour_s, booklet_s, runs, cores_allowed());
    std::printf("%-34s %-5s", "outputs", "files");
    for (std::size_t t = 0; t < tools.size(); ++t)
        std::printf(" %9s %8s", t == 0 ? "ms" : "other ms", "x real");
    std::printf(" %6s\n", "load");
    for (std::size_t t = 0; t < tools.size(); ++t)
        std::printf("  %s: %s\n", t == 0 ? "timed" : "other", tools[t].c_str());
    int number = 0;
    double pictures_s[2][2] = {};  // the booklet's pictures as PNG shots, by files and tool
    for (const Variant& v : variants) {
        for (const Files files : {Files::fresh, Files::over_old}) {
            // Files of their own for each tool and row, so that no run waits on the system writing out
            // another's files.
            std::vector<fs::path> outs;
            std::vector<std::vector<std::string>> args;
            ++number;
            for (std::size_t t = 0; t < tools.size(); ++t) {
                outs.push_back(dir / (std::to_string(number) + "-" + std::to_string(t)));
                fs::create_directories(outs.back());
                std::vector<std::string> a = v.args;
                for (std::string& arg : a)
                    if (std::find(v.outputs.begin(), v.outputs.end(), arg) != v.outputs.end())
                        arg = (outs.back() / arg).string();
                args.push_back(a);
                // Over old files: the files of a first run are there before the first timed one.
                if (files == Files::over_old && run_seconds(tools[t], a) < 0) return 1;
            }
            const std::string load = load_average();
            std::vector<Timed> timed(tools.size());
            for (int i = 0; i < runs; ++i)
                for (std::size_t t = 0; t < tools.size(); ++t) {
                    if (files == Files::fresh)
                        for (const std::string& o : v.outputs) fs::remove_all(outs[t] / o);
                    const double s = run_seconds(tools[t], args[t]);
                    if (s < 0) {
                        std::fprintf(stderr, "replay_tour_bench: a run of %s with %s failed\n",
                                     tools[t].c_str(), v.what.c_str());
                        return 1;
                    }
                    timed[t].best_s = std::min(timed[t].best_s, s);
                }
            std::printf("%-34s %-5s", v.what.c_str(), files == Files::fresh ? "new" : "old");
            for (const Timed& t : timed) std::printf(" %9.1f %8.0f", t.best_s * 1000, v.virtual_s / t.best_s);
            std::printf(" %6s\n", load.c_str());
            // The booklet beside the same pictures as PNG shots, the row before it.
            const int by_files = files == Files::fresh ? 0 : 1;
            if (v.what == "--booklet")
                for (std::size_t t = 0; t < tools.size(); ++t)
                    std::printf("  %s: the booklet takes %.2f x its pictures as PNG shots\n",
                                t == 0 ? "timed" : "other", timed[t].best_s / pictures_s[by_files][t]);
            if (v.what == "booklet's pictures as PNG shots")
                for (std::size_t t = 0; t < tools.size(); ++t) pictures_s[by_files][t] = timed[t].best_s;
            std::fflush(stdout);
            for (const fs::path& o : outs) fs::remove_all(o);
        }
    }
    fs::remove_all(dir);
    return 0;
}
