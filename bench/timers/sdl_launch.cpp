// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and waiting figures of the lesson's window against a bare SDL2 window, measured the same way on
// the display in $DISPLAY (e.g. Xvfb :99 -screen 0 1024x768x24, with SDL_AUDIODRIVER=dummy): time from start
// to the first picture pixel, peak memory, threads, the exit code once the window is closed, and processor
// time per second in each waiting state (per thread, and the X server's own).
//   sdl_launch [start-up runs, default 20] [WIDTHxHEIGHT the lesson's window is resized to for its waits]
//   sdl_launch chime [rounds, default 5] [another zyrkonada, e.g. an older build's]: the title's chime beside
//   the bare window holding audio open, all at once in each round, the best round of each and their ratio
//   (finds zyrkonada and sdl_bare_window beside itself)
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/x_client.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

std::string output_of(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char b[256];
        while (std::fgets(b, sizeof b, p) != nullptr) out += b;
        pclose(p);
    }
    return out;
}

std::string first_line(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// Time on the processor of each thread, from the scheduler's own count (tick-sampled figures are too coarse).
struct ThreadTime {
    std::string name;
    double seconds = 0;
};
std::map<long, ThreadTime> thread_times(pid_t pid) {
    std::map<long, ThreadTime> times;
    std::error_code missing;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", missing)) {
        std::ifstream in(task.path() / "schedstat");
        double ns = 0;
        if (in >> ns) times[std::stol(task.path().filename())] = {first_line(task.path() / "comm"), ns / 1e9};
    }
    return times;
}

double process_seconds(pid_t pid) {
    double total = 0;
    for (const auto& [tid, t] : thread_times(pid)) total += t.seconds;
    return total;
}

// The X server of $DISPLAY, to count what drawing into it costs there.
pid_t x_server_pid() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr) return -1;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string comm = first_line(entry.path() / "comm");
        if (comm != "Xvfb" && comm != "Xorg" && comm != "X") continue;
        std::ifstream in(entry.path() / "cmdline");
        for (std::string arg; std::getline(in, arg, '\0');)
            if (arg == display) return static_cast<pid_t>(std::stol(name));
    }
    return -1;
}

long status_kib(pid_t pid, const std::string& key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
    return -1;
}

// Percent of a core over a span: the whole process, its main thread, SDL's audio thread, the rest, X.
struct Share {
    std::string state;
    double process = 0;
    double main_thread = 0;
    double audio_thread = 0;
    double other_threads = 0;
    double x_server = -1;
};

// Several processes over the same span, so that they see the same load.
std::vector<Share> measure_shares(const std::vector<std::pair<std::string, pid_t>>& processes, pid_t x_pid,
                                  std::chrono::seconds span) {
    std::vector<std::map<long, ThreadTime>> before;
    for (const auto& [state, pid] : processes) before.push_back(thread_times(pid));
    const double x_before = x_pid > 0 ? process_seconds(x_pid) : 0;
    std::this_thread::sleep_for(span);
    const double per_cent = 100.0 / static_cast<double>(span.count());
    std::vector<Share> shares;
    for (std::size_t p = 0; p < processes.size(); ++p) {
        const auto& [state, pid] = processes[p];
        Share s{state};
        for (const auto& [tid, t] : thread_times(pid)) {
            const auto was = before[p].find(tid);
            const double used = (t.seconds - (was != before[p].end() ? was->second.seconds : 0)) * per_cent;
            s.process += used;
            if (tid == pid)
                s.main_thread += used;
            else if (t.name.rfind("SDLAudio", 0) == 0)
                s.audio_thread += used;
            else
                s.other_threads += used;
        }
        shares.push_back(s);
    }
    if (x_pid > 0)
        for (Share& s : shares) s.x_server = (process_seconds(x_pid) - x_before) * per_cent;
    return shares;
}

Share measure_share(const std::string& state, pid_t pid, pid_t x_pid, std::chrono::seconds span) {
    return measure_shares({{state, pid}}, x_pid, span)[0];
}

int wait_exit(pid_t pid, std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    int status = 0;
    while (Clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(10ms);
    }
    return -1;
}

// The X server drops a window some time after its client ended; the next start must not see it.
void wait_until_gone(const std::string& title) {
    const auto end = Clock::now() + 5s;
    while (Clock::now() < end && !output_of("xdotool search --name '^" + title + "$'").empty())
        std::this_thread::sleep_for(10ms);
}

// A close request sent within milliseconds of the first frame was once seen lost; ask again as a pupil would.
int close_and_wait(zyr::XClient& x, Window window, pid_t pid, const std::string& title) {
    for (;;) {
        x.ask_to_close(window);
        const int code = wait_exit(pid, 500ms);
        if (code >= 0) {
            wait_until_gone(title);
            return code;
        }
        std::fprintf(stderr, "close request not taken within 500 ms; asking again\n");
    }
}

// Screen pixel (5, 5) of a 640 x 480 window centred on a 1024 x 768 screen: blue in both pictures.
constexpr int probe_x = (1024 - 640) / 2 + 5;
constexpr int probe_y = (768 - 480) / 2 + 5;

struct Started {
    pid_t pid = -1;
    Window window = 0;
    std::string id;
    double first_pixel_ms = -1;
};

Started start(zyr::XClient& x, const std::string& program, const char* argument, const std::string& title) {
    Started s;
    const auto begin = Clock::now();
    s.pid = fork();
    if (s.pid == 0) {
        execl(program.c_str(), program.c_str(), argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    while (Clock::now() - begin < 10s && x.capture(DefaultRootWindow(x.display), probe_x, probe_y, 1, 1) !=
                                             std::vector<std::uint32_t>{0x0000AA}) {
    }
    s.first_pixel_ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    s.id = output_of("xdotool search --sync --all --pid " + std::to_string(s.pid) + " --name '^" + title +
                     "$' | head -1");
    while (!s.id.empty() && (s.id.back() == '\n' || s.id.back() == ' ')) s.id.pop_back();
    s.window = std::stoul(s.id);
    return s;
}

struct Launch {
    double first_pixel_ms;
    long peak_kib;
    long threads;
    int exit_code;
};

Launch launch_and_close(zyr::XClient& x, const std::string& program, const std::string& title) {
    const Started s = start(x, program, nullptr, title);
    const long peak = status_kib(s.pid, "VmHWM");
    const long threads = status_kib(s.pid, "Threads");
    return {s.first_pixel_ms, peak, threads, close_and_wait(x, s.window, s.pid, title)};
}

void print_launches(const char* name, const std::vector<Launch>& runs) {
    std::vector<double> first;
    for (const Launch& l : runs) first.push_back(l.first_pixel_ms);
    std::sort(first.begin(), first.end());
    const Launch& last = runs.back();
    std::printf(
        "%-12s first pixel median %.1f ms (min %.1f, max %.1f over %zu runs); peak %.1f MiB; %ld threads; "
        "exit %d\n",
        name, first[first.size() / 2], first.front(), first.back(), first.size(),
        static_cast<double>(last.peak_kib) / 1024.0, last.threads, last.exit_code);
}

// One step of a road through the lesson: a key (or none), a settling time, then a measured span (or none).
struct Step {
    const char* key;
    std::chrono::milliseconds settle;
    std::chrono::seconds span;
    const char* state;
};

enum class Ending : bool { close_window, program_ends };

// size: "WIDTH HEIGHT" to resize the window to, or empty.
void walk(zyr::XClient& x, const std::string& program, const std::string& size, pid_t x_pid,
          const std::vector<Step>& road, Ending ending, std::vector<Share>& shares) {
    const Started s = start(x, program, nullptr, "Zyrkonada");
    if (!size.empty()) output_of("xdotool windowsize --sync " + s.id + " " + size);
    for (const Step& step : road) {
        if (step.key != nullptr) output_of("xdotool mousemove --window " + s.id + " 100 100 key " + step.key);
        std::this_thread::sleep_for(step.settle);
        if (step.span.count() > 0) shares.push_back(measure_share(step.state, s.pid, x_pid, step.span));
    }
    const int code = ending == Ending::close_window ? close_and_wait(x, s.window, s.pid, "Zyrkonada")
                                                    : wait_exit(s.pid, 20s);
    wait_until_gone("Zyrkonada");
    std::printf("road ending in %s: exit %d\n", shares.back().state.c_str(), code);
}

void measure_bare(zyr::XClient& x, const std::string& program, const char* argument, const char* state,
                  pid_t x_pid, std::vector<Share>& shares) {
    const Started s = start(x, program, argument, "Bare");
    std::this_thread::sleep_for(500ms);
    shares.push_back(measure_share(state, s.pid, x_pid, 5s));
    close_and_wait(x, s.window, s.pid, "Bare");
}

void print_shares(const std::vector<Share>& shares) {
    std::printf("%-28s %9s %9s %9s %9s %9s   (%% of a core)\n", "state", "process", "main", "audio", "other",
                "X server");
    for (const Share& s : shares)
        std::printf("%-28s %9.3f %9.3f %9.3f %9.3f %9.3f\n", s.state.c_str(), s.process, s.main_thread,
                    s.audio_thread, s.other_threads, s.x_server);
}

int cores_allowed() {
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
}

std::string load_average() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// Its own pixel (5, 5) blue: another window in the screen's middle shows the same at the probe.
void wait_drawn(zyr::XClient& x, const Started& s) {
    const auto end = Clock::now() + 10s;
    while (Clock::now() < end && x.capture(s.window, 5, 5, 1, 1) != std::vector<std::uint32_t>{0x0000AA})
        std::this_thread::sleep_for(10ms);
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// Each round runs the lessons and the bare window at once and measures them over the same 5 s: each lesson
// is given the focus and Enter as soon as its window shows, the bare window comes last. The best round of
// each is its figure.
int measure_chimes(zyr::XClient& x, const std::vector<std::string>& lessons, const std::string& bare_program,
                   int rounds, pid_t x_pid) {
    constexpr auto span = 5s;
    std::printf(
        "the title's chime beside a bare window holding audio open, at once; %d rounds, %d cores, load %s\n",
        rounds, cores_allowed(), load_average().c_str());
    std::vector<std::string> names = {"bare window, audio open"};
    for (std::size_t i = 0; i < lessons.size(); ++i) names.push_back(i == 0 ? "chime" : "chime, other");
    std::vector<std::vector<Share>> taken(names.size());
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::pair<std::string, pid_t>> processes(names.size());
        const auto first_enter = Clock::now();
        for (std::size_t i = 0; i < lessons.size(); ++i) {
            const Started s = start(x, lessons[i], nullptr, "Zyrkonada");
            wait_drawn(x, s);
            output_of("xdotool windowfocus --sync " + s.id + " mousemove --window " + s.id +
                      " 100 100 key Return");
            processes[i + 1] = {names[i + 1], s.pid};
        }
        processes[0] = {names[0], start(x, bare_program, "audio", "Bare").pid};
        std::this_thread::sleep_for(500ms);
        // The first chime (8 s) must last the span out.
        if (Clock::now() - first_enter + span > 7500ms) {
            std::printf("round %d: the programs took too long to start; left out\n", round + 1);
        } else {
            const std::vector<Share> shares = measure_shares(processes, x_pid, span);
            for (std::size_t i = 0; i < names.size(); ++i) taken[i].push_back(shares[i]);
        }
        for (const auto& [name, pid] : processes) stop(pid);
        wait_until_gone("Zyrkonada");
        wait_until_gone("Bare");
    }
    if (taken[0].empty()) return 1;
    std::vector<Share> best;
    for (std::size_t i = 0; i < names.size(); ++i) {
        print_shares(taken[i]);
        best.push_back(
            *std::min_element(taken[i].begin(), taken[i].end(),
                              [](const Share& a, const Share& b) { return a.process < b.process; }));
        best.back().state = "best: " + names[i];
    }
    print_shares(best);
    for (std::size_t i = 1; i < best.size(); ++i) {
        std::printf("%s: best %.2f x the bare window's best; round by round", names[i].c_str(),
                    best[i].process / best[0].process);
        for (std::size_t r = 0; r < taken[0].size(); ++r)
            std::printf(" %.2f", taken[i][r].process / taken[0][r].process);
        std::printf("\n");
    }
    std::printf("load after: %s\n", load_average().c_str());
    for (std::size_t i = 0; i < lessons.size(); ++i)
        std::printf("  %s: %s\n", names[i + 1].c_str(), lessons[i].c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    zyr::XClient x(nullptr);
    if (x.display == nullptr) {
        std::fprintf(stderr, "no X display in $DISPLAY\n");
        return 1;
    }
    std::string dir = argv[0];
    dir = dir.substr(0, dir.rfind('/') + 1);
    const std::string bare_program = dir + "sdl_bare_window";
    const std::string lesson_program = dir + "zyrkonada";
    const pid_t x_pid = x_server_pid();
    if (x_pid < 0) std::fprintf(stderr, "X server of $DISPLAY not found: its share is left out\n");
    if (argc > 1 && std::string(argv[1]) == "chime") {
        std::vector<std::string> lessons = {lesson_program};
        if (argc > 3) lessons.emplace_back(argv[3]);
        return measure_chimes(x, lessons, bare_program, argc > 2 ? std::atoi(argv[2]) : 5, x_pid);
    }

    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    std::string lesson_size = argc > 2 ? argv[2] : "";
    if (const std::size_t by = lesson_size.find('x'); by != std::string::npos) lesson_size[by] = ' ';

    // Start-up alone, alternating.
    std::vector<Launch> bare, lesson;
    for (int i = 0; i < runs; ++i) {
        bare.push_back(launch_and_close(x, bare_program, "Bare"));
        lesson.push_back(launch_and_close(x, lesson_program, "Zyrkonada"));
    }
    print_launches("bare window", bare);
    print_launches("zyrkonada", lesson);

    std::vector<Share> shares;
    measure_bare(x, bare_program, nullptr, "bare window", x_pid, shares);
    measure_bare(x, bare_program, "audio", "bare window, audio open", x_pid, shares);
    // The page chime lasts 8 s, the farewell tune 57.15 s; the exercise's first field comes 16 s after its
    // chime, the first question 8 s after the test's title.
    walk(x, lesson_program, lesson_size, x_pid,
         {{nullptr, 500ms, 5s, "title"},
          {"Return", 1000ms, 6s, "page chime"},
          {nullptr, 2000ms, 5s, "main menu"},
          {"Escape", 1000ms, 50s, "farewell tune"}},
         Ending::program_ends, shares);
    walk(x, lesson_program, lesson_size, x_pid,
         {{"Return", 9000ms, 0s, ""}, {"F8", 500ms, 0s, ""}, {"F2", 26000ms, 5s, "number field"}},
         Ending::close_window, shares);
    walk(x, lesson_program, lesson_size, x_pid,
         {{"Return", 9000ms, 0s, ""}, {"F9", 1000ms, 0s, ""}, {"Escape", 10000ms, 5s, "text-mode question"}},
         Ending::close_window, shares);
    print_shares(shares);
    return 0;
}
