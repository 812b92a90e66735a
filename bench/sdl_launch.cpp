// Start-up and idle figures of the lesson's window against a bare SDL2 window, measured the same way on the
// display in $DISPLAY (e.g. Xvfb :99 -screen 0 1024x768x24): time from start to the first picture pixel,
// processor time per second while waiting, peak memory, threads, and the exit code once the window is closed.
//   sdl_launch [start-up runs, default 20]   (finds zyrkonada and sdl_bare_window beside itself)
#include <signal.h>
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
#include <thread>
#include <vector>

#include "support/x_client.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string output_of(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char b[256];
        while (std::fgets(b, sizeof b, p) != nullptr) out += b;
        pclose(p);
    }
    return out;
}

// Time on the processor, all threads, from the scheduler's own count (tick-sampled figures are too coarse).
double cpu_seconds(pid_t pid) {
    double total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream in(task.path() / "schedstat");
        double ns = 0;
        if (in >> ns) total += ns / 1e9;
    }
    return total;
}

long status_kib(pid_t pid, const std::string& key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
    return -1;
}

double idle_percent(pid_t pid, std::chrono::seconds span) {
    const double before = cpu_seconds(pid);
    std::this_thread::sleep_for(span);
    return (cpu_seconds(pid) - before) / static_cast<double>(span.count()) * 100.0;
}

struct Figures {
    double first_pixel_ms = -1;
    double idle_first_percent = -1;
    double idle_key_read_percent = -1;
    long peak_kib = -1;
    long threads = -1;
    int exit_code = -1;
};

// Screen pixel (5, 5) of a 640 x 480 window centred on a 1024 x 768 screen: blue in both pictures.
constexpr int probe_x = (1024 - 640) / 2 + 5;
constexpr int probe_y = (768 - 480) / 2 + 5;

// A close request sent within milliseconds of the first frame was once seen lost; ask again as a pupil would.
int close_and_wait(zyr::XClient& x, Window window, pid_t pid) {
    int status = 0;
    for (;;) {
        x.ask_to_close(window);
        for (int i = 0; i < 50; ++i) {
            if (waitpid(pid, &status, WNOHANG) == pid)
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            std::this_thread::sleep_for(10ms);
        }
        std::fprintf(stderr, "close request not taken within 500 ms; asking again\n");
    }
}

enum class Waits : bool { skip, measure };

Figures measure(zyr::XClient& x, const std::string& program, const std::string& title, bool lesson, Waits waits) {
    Figures f;
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    while (Clock::now() - start < 10s && x.capture(DefaultRootWindow(x.display), probe_x, probe_y, 1, 1) != std::vector<std::uint32_t>{0x0000AA}) {
    }
    f.first_pixel_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::string id = output_of("xdotool search --sync --name '^" + title + "$' | head -1");
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
    const Window window = std::stoul(id);
    if (waits == Waits::skip) {
        f.peak_kib = status_kib(pid, "VmHWM");
        f.threads = status_kib(pid, "Threads");
        f.exit_code = close_and_wait(x, window, pid);
        return f;
    }
    std::this_thread::sleep_for(500ms);
    f.idle_first_percent = idle_percent(pid, 5s);
    if (lesson) {
        // Past the title (Enter, then its 8-second chime) to the main menu's key read.
        output_of("xdotool mousemove --window " + id + " 100 100 key Return");
        std::this_thread::sleep_for(9s);
        f.idle_key_read_percent = idle_percent(pid, 5s);
    }
    f.peak_kib = status_kib(pid, "VmHWM");
    f.threads = status_kib(pid, "Threads");
    f.exit_code = close_and_wait(x, window, pid);
    return f;
}

void print(const char* name, const std::vector<Figures>& runs) {
    std::vector<double> first;
    for (const Figures& f : runs) first.push_back(f.first_pixel_ms);
    std::sort(first.begin(), first.end());
    const Figures& last = runs.back();
    std::printf("%-16s first pixel median %.1f ms (min %.1f, max %.1f over %zu runs); idle %.2f %% of a core",
                name, first[first.size() / 2], first.front(), first.back(), first.size(),
                last.idle_first_percent);
    if (last.idle_key_read_percent >= 0)
        std::printf(" (title poll), %.2f %% (key read)", last.idle_key_read_percent);
    std::printf("; peak %.1f MiB; %ld threads; exit %d\n", static_cast<double>(last.peak_kib) / 1024.0,
                last.threads, last.exit_code);
}

}  // namespace

int main(int argc, char** argv) {
    zyr::XClient x(nullptr);
    if (x.display == nullptr) {
        std::fprintf(stderr, "no X display in $DISPLAY\n");
        return 1;
    }
    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    std::string dir = argv[0];
    dir = dir.substr(0, dir.rfind('/') + 1);
    std::vector<Figures> bare, lesson;
    // Start-up alone, alternating, then one run each with the waits measured.
    for (int i = 0; i < runs; ++i) {
        bare.push_back(measure(x, dir + "sdl_bare_window", "Bare", false, Waits::skip));
        lesson.push_back(measure(x, dir + "zyrkonada", "Zyrkonada", true, Waits::skip));
    }
    bare.push_back(measure(x, dir + "sdl_bare_window", "Bare", false, Waits::measure));
    lesson.push_back(measure(x, dir + "zyrkonada", "Zyrkonada", true, Waits::measure));
    print("bare window", bare);
    print("zyrkonada", lesson);
    return 0;
}
