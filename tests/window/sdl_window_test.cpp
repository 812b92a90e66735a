// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson in its real window, under a virtual X display: the window appears with the title picture and
// the lesson's icon, a typed key reaches the program, closing the window ends it with 0; the speaker's tone
// reaches SDL's disk audio stream; with --speak the screens' texts reach a stand-in for speech-dispatcher.
#include <gtest/gtest.h>
#include <png.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "host/contrast.h"
#include "host/headless/replay.h"
#include "host/sdl/x_error_filter.h"
#include "platform/types.h"
#include "shell/screens.h"
// After GoogleTest: Xlib's macros (None, Bool, Status) would break its headers.
#include "support/x_client.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int picture_width = 640;
constexpr int picture_height = 480;
const std::string title_text = "Zyrkonada";

bool on_path(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string run_output(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p) != nullptr) out += buffer;
        pclose(p);
    }
    return out;
}

// A child process with extra environment variables and its output in a file.
struct Child {
    pid_t pid = -1;
    int killed_by = 0;  // the signal that ended it, once wait_exit has seen it end

    // error_file: where standard error goes (empty: the test's own).
    Child(std::vector<std::string> argv, std::vector<std::pair<std::string, std::string>> env,
          const std::string& output_file, const std::string& error_file = {}) {
        pid = fork();
        if (pid != 0) return;
        for (auto& [name, value] : env) {
            if (value.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
        }
        if (FILE* f = std::freopen(output_file.c_str(), "w", stdout)) (void)f;
        if (!error_file.empty())
            if (FILE* f = std::freopen(error_file.c_str(), "w", stderr)) (void)f;
        std::vector<char*> args;
        for (auto& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    // Asked to stop first, so that Xvfb removes its lock file and socket.
    ~Child() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        if (!wait_exit(2s)) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    // The exit code, or nothing if the process is still running after timeout.
    std::optional<int> wait_exit(std::chrono::milliseconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                if (WIFSIGNALED(status)) killed_by = WTERMSIG(status);
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(10ms);
        }
        return std::nullopt;
    }
};

// Xvfb on a display number it picks itself (-displayfd), so parallel tests never share one. Without -noreset
// the server resets when its last client leaves and drops a client still connecting at that moment.
struct VirtualDisplay {
    std::optional<Child> server;
    std::string name;

    explicit VirtualDisplay(const fs::path& dir, const std::string& screen = "1024x768x24") {
        int fds[2];
        if (pipe(fds) != 0) return;
        server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                                screen, "-nolisten", "tcp", "-noreset"},
                       std::vector<std::pair<std::string, std::string>>{}, (dir / "xvfb.log").string());
        close(fds[1]);
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&ready, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
        close(fds[0]);
        if (!number.empty()) name = ":" + number;
    }
};

// A headless shot as the window shows it: 0xRRGGBB through a 16-colour palette.
std::vector<std::uint32_t> as_rgb(const zyr::Framebuffer& shot, const zyr::Palette& colours = zyr::palette) {
    std::vector<std::uint32_t> pixels;
    for (std::uint8_t index : shot.pixels()) {
        const zyr::Rgb c = colours[index & 15];
        pixels.push_back(static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b));
    }
    return pixels;
}

// The first pixel where two pictures differ, for the failure message.
std::string first_difference(const std::vector<std::uint32_t>& got,
                             const std::vector<std::uint32_t>& expected) {
    if (got.size() != expected.size())
        return "size " + std::to_string(got.size()) + " vs " + std::to_string(expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        if (got[i] != expected[i]) {
            char text[96];
            std::snprintf(text, sizeof text, "first difference at (%zu, %zu): %06X, expected %06X",
                          i % picture_width, i / picture_width, got[i], expected[i]);
            return text;
        }
    return "equal";
}

// The 48 px desktop icon make_icon wrote into the build tree, as _NET_WM_ICON holds it: width, height, then
// 0xAARRGGBB pixels row by row.
std::vector<std::uint32_t> desktop_icon_48() {
    const fs::path file = fs::path(ZYR_LESSON_BINARY).parent_path() / "icons/48x48/apps/zyrkonada.png";
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return {};
    image.format = PNG_FORMAT_ARGB;
    std::vector<std::uint8_t> argb(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, argb.data(), 0, nullptr) == 0) return {};
    std::vector<std::uint32_t> property{image.width, image.height};
    for (std::size_t i = 0; i + 3 < argb.size(); i += 4)
        property.push_back(static_cast<std::uint32_t>(argb[i]) << 24 | argb[i + 1] << 16 | argb[i + 2] << 8 |
                           argb[i + 3]);
    return property;
}

// Polls the window until it shows expected (the program presents at its next blocking point).
bool shows(zyr::XClient& x, Window window, const std::vector<std::uint32_t>& expected,
           std::chrono::seconds timeout, std::string& last_difference) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        last_difference = first_difference(x.capture(window, 0, 0, picture_width, picture_height), expected);
        if (last_difference == "equal") return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// Rising zero crossings per second over the first tone in a mono float stream.
double first_tone_hz(const std::vector<float>& samples, int rate_hz) {
    std::size_t first = 0;
    while (first < samples.size() && samples[first] == 0.0F) ++first;
    std::vector<std::size_t> crossings;
    std::size_t silent_run = 0;
    for (std::size_t i = first + 1; i < samples.size() && silent_run < 64; ++i) {
        silent_run = samples[i] == 0.0F ? silent_run + 1 : 0;
        if (samples[i - 1] < 0.0F && samples[i] >= 0.0F) crossings.push_back(i);
    }
    // The last "crossing" may be the wave ramping into silence from below.
    if (crossings.size() < 4) return 0.0;
    crossings.pop_back();
    return static_cast<double>(crossings.size() - 1) * rate_hz /
           static_cast<double>(crossings.back() - crossings.front());
}

// Under the sanitizer build: libdbus, which SDL's X11 input methods load, keeps a buffer past exit.
std::string leak_suppressions(const fs::path& dir) {
    const fs::path file = dir / "lsan.supp";
    // glib is in the lesson for libspeechd alone, whose failed connection keeps a few bytes of it.
    std::ofstream(file) << "leak:libdbus-1.so\nleak:libspeechd.so\nleak:g_malloc\n";
    const char* given = std::getenv("LSAN_OPTIONS");
    return (given != nullptr ? std::string(given) + ":" : std::string()) + "suppressions=" + file.string() +
           ":print_suppressions=0";
}

struct ShownLesson;

class SdlWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* program : {"Xvfb", "xdotool"}) {
            if (!on_path(program))
                GTEST_SKIP() << program << " is not installed (scripts/install-deps.sh installs it)";
        }
        dir = fs::temp_directory_path() / ("zyr-sdl-window-" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    enum class Errors : std::uint8_t { shown, kept };
    // The lesson on the virtual display, its speaker written to audio() by SDL's disk driver; its standard
    // error in the test's output or kept for lesson_errors().
    Child start_lesson(const VirtualDisplay& x_server, std::vector<std::string> argv,
                       Errors errors = Errors::shown,
                       std::vector<std::pair<std::string, std::string>> env = {}) const {
        std::vector<std::pair<std::string, std::string>> all = lesson_env(x_server);
        all.insert(all.end(), env.begin(), env.end());
        return Child(std::move(argv), std::move(all), (dir / "lesson.out").string(), error_file(errors));
    }
    // Xvfb with the given screen, the lesson started on it with argv, its window once visible and an X client
    // on that display: where most window tests start.
    std::unique_ptr<ShownLesson> show_lesson(std::vector<std::string> argv,
                                             const std::string& screen = "1024x768x24",
                                             Errors errors = Errors::shown) const;
    std::vector<std::pair<std::string, std::string>> lesson_env(const VirtualDisplay& x_server) const {
        return {{"DISPLAY", x_server.name},
                {"SDL_AUDIODRIVER", "disk"},
                {"SDL_DISKAUDIOFILE", audio().string()},
                {"LSAN_OPTIONS", leak_suppressions(dir)}};
    }
    std::string error_file(Errors errors) const {
        return errors == Errors::kept ? (dir / "lesson.err").string() : "";
    }
    fs::path audio() const { return dir / "speaker.f32"; }
    // What SDL's disk driver wrote: 32-bit float mono at 48 kHz.
    std::vector<float> audio_samples() const {
        std::ifstream in(audio(), std::ios::binary);
        std::vector<float> samples;
        for (float s = 0; in.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
        return samples;
    }
    std::string lesson_errors() const {
        std::ifstream in(dir / "lesson.err");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path dir;
};

// The id of the window titled as the lesson once it is visible; empty if none shows within the timeout.
std::string visible_window(const VirtualDisplay& x_server, int timeout_s) {
    return run_output("DISPLAY=" + x_server.name + " timeout " + std::to_string(timeout_s) +
                      " xdotool search --sync --onlyvisible --name '^" + title_text + "$'");
}

// Asked again if need be: on a loaded machine under the sanitizer one request may come before the window
// takes events; the first test holds a single request to account.
std::optional<int> close_lesson(zyr::XClient& x, Window window, Child& lesson) {
    std::optional<int> code;
    for (int attempt = 0; attempt < 4 && !code; ++attempt) {
        x.ask_to_close(window);
        code = lesson.wait_exit(5s);
    }
    return code;
}

// A lesson in its window on its own Xvfb, with an X client to look at it; fault names the step that did not
// come (empty when every one did). The lesson ends before its display.
struct ShownLesson {
    VirtualDisplay x_server;
    std::optional<Child> lesson;
    Window window = 0;
    std::optional<zyr::XClient> x;
    std::string fault;

    ShownLesson(const fs::path& dir, const std::string& screen) : x_server(dir, screen) {}
    // An xdotool key name typed into the window.
    void press(const std::string& key) const {
        run_output("DISPLAY=" + x_server.name + " xdotool mousemove --window " + std::to_string(window) +
                   " 100 100 key " + key);
    }
    std::optional<int> close() { return close_lesson(*x, window, *lesson); }
    // Closed through its window, as a pupil closes it: the lesson ends with 0.
    void expect_closed_with_zero() {
        const std::optional<int> code = close();
        ASSERT_TRUE(code.has_value()) << "the lesson did not end when its window was closed";
        EXPECT_EQ(*code, 0);
    }
};

std::unique_ptr<ShownLesson> SdlWindow::show_lesson(std::vector<std::string> argv, const std::string& screen,
                                                    Errors errors) const {
    auto shown = std::make_unique<ShownLesson>(dir, screen);
    if (shown->x_server.name.empty()) {
        shown->fault = "Xvfb did not start; see " + (dir / "xvfb.log").string();
        return shown;
    }
    shown->lesson.emplace(std::move(argv), lesson_env(shown->x_server), (dir / "lesson.out").string(),
                          error_file(errors));
    const std::string found = visible_window(shown->x_server, 30);
    if (found.empty()) {
        shown->fault = "no visible window titled " + title_text;
        return shown;
    }
    shown->window = std::stoul(found);
    shown->x.emplace(shown->x_server.name.c_str());
    if (shown->x->display == nullptr)
        shown->fault = "cannot open " + shown->x_server.name + " through libX11";
    return shown;
}

TEST_F(SdlWindow, ShowsTheTitleTakesAKeyAndEndsWithZeroWhenClosed) {
    // The same screens through the headless host, as the window must show them.
    zyr::ReplayOptions replay;
    replay.script = "shot:title Enter shot:menu";
    const zyr::ReplayResult screens = zyr::run_replay(replay, zyr::program_main);
    ASSERT_TRUE(screens.shots.contains("title") && screens.shots.contains("menu"))
        << "headless run of the title";
    const std::vector<std::uint32_t> title = as_rgb(screens.shots.at("title"));
    const std::vector<std::uint32_t> menu = as_rgb(screens.shots.at("menu"));

    const auto shown = show_lesson({ZYR_LESSON_BINARY});
    ASSERT_EQ(shown->fault, "");
    zyr::XClient& x = *shown->x;
    std::string difference;
    EXPECT_TRUE(shows(x, shown->window, title, 10s, difference)) << "title picture: " << difference;
    const std::vector<std::uint32_t> icon = desktop_icon_48();
    ASSERT_EQ(icon.size(), 2U + 48 * 48) << "the build tree's 48 px icon";
    EXPECT_EQ(x.cardinals(shown->window, "_NET_WM_ICON"), icon)
        << "the window's icon is the 48 px desktop icon";

    // Enter ends the title's wait; after its 8-second chime the main menu is drawn and waits for a key.
    shown->press("Return");
    EXPECT_TRUE(shows(x, shown->window, menu, 20s, difference)) << "main menu after Enter: " << difference;

    x.ask_to_close(shown->window);
    const std::optional<int> code = shown->lesson->wait_exit(3s);
    ASSERT_TRUE(code.has_value()) << "the lesson did not end when its window was closed";
    EXPECT_EQ(*code, 0);

    // The title's chime: 800 Hz beats.
    const std::vector<float> samples = audio_samples();
    ASSERT_GT(samples.size(), 48000U) << "audio stream of the 8-second chime";
    EXPECT_NEAR(first_tone_hz(samples, 48000), 800.0, 2.0);
}

// A stopped lesson is told apart from a finished one: it ends at once, killed by the signal, in the title's
// poll, in the middle of its chime and in the main menu's idle key wait (which wakes only once a second).
TEST_F(SdlWindow, StopSignalsEndTheLessonAtOnceAsKilledByThem) {
    VirtualDisplay x_server(dir);
    ASSERT_FALSE(x_server.name.empty()) << "Xvfb did not start; see " << (dir / "xvfb.log");
    struct Case {
        int signal;
        const char* name;
        std::chrono::milliseconds after_enter;  // none: on the title
    };
    // The chime lasts 8 s; the main menu then waits for a key.
    for (const Case& c :
         {Case{SIGTERM, "SIGTERM", 0ms}, Case{SIGINT, "SIGINT", 1000ms}, Case{SIGHUP, "SIGHUP", 10000ms}}) {
        Child lesson = start_lesson(x_server, {ZYR_LESSON_BINARY});
        const std::string found = visible_window(x_server, 10);
        ASSERT_FALSE(found.empty()) << c.name << ": no visible window titled " << title_text;
        if (c.after_enter > 0ms) {
            run_output("DISPLAY=" + x_server.name + " xdotool mousemove --window " + found +
                       " 100 100 key Return");
            std::this_thread::sleep_for(c.after_enter);
        }
        kill(lesson.pid, c.signal);
        const std::optional<int> code = lesson.wait_exit(400ms);
        ASSERT_TRUE(code.has_value()) << c.name << ": the lesson still ran 400 ms after the signal";
        EXPECT_EQ(lesson.killed_by, c.signal) << c.name << ": ended with " << *code;
    }
}

// An 8-bit X display has no pixel format SDL can draw the window in: the graphics do not start.
TEST_F(SdlWindow, AnEightBitDisplayIsAGraphicsStartFailure) {
    VirtualDisplay x_server(dir, "1024x768x8");
    ASSERT_FALSE(x_server.name.empty()) << "Xvfb did not start; see " << (dir / "xvfb.log");
    Child lesson = start_lesson(x_server, {ZYR_LESSON_BINARY});
    const std::optional<int> code = lesson.wait_exit(10s);
    ASSERT_TRUE(code.has_value()) << "the lesson ran on with nothing to show";
    EXPECT_EQ(*code, 1);
    std::ifstream in(dir / "lesson.out");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("BGI Error: Graphics not initialized (use InitGraph)"), std::string::npos) << text;
}

TEST(SdlWindowWithoutDisplay, ReportsTheGraphicsErrorAndEndsWithOne) {
    const fs::path out = fs::temp_directory_path() / ("zyr-no-display-" + std::to_string(getpid()) + ".out");
    Child lesson({ZYR_LESSON_BINARY},
                 {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_AUDIODRIVER", "dummy"}}, out.string());
    const std::optional<int> code = lesson.wait_exit(10s);
    ASSERT_TRUE(code.has_value()) << "the lesson kept running without a display";
    EXPECT_EQ(*code, 1);
    std::ifstream in(out);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("BGI Error: Graphics not initialized (use InitGraph)"), std::string::npos) << text;
    fs::remove(out);
}

// The window program's options: told apart before any window opens, then the window they ask for.
TEST(WindowCommandLine, HelpVersionAndBadOptionsAnswerWithoutADisplay) {
    struct Case {
        const char* arguments;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {"--help", 0, "--scale N"},
        {"--help", 0, "--integer-scale"},
        {"--version", 0, "zyrkonada 0.2"},
        {"--fulscreen", 2, "zyrkonada: unrecognised option '--fulscreen'"},
        {"--scale 0", 2, "invalid value '0' for '--scale'"},
        {"--scale=9", 2, "invalid value '9' for '--scale'"},
        {"--scale", 2, "option '--scale' needs a value"},
        {"--mute extra", 2, "unrecognised option 'extra'"},
        {"--help", 0, "--speed N"},
        {"--speed 3", 2, "zyrkonada: invalid value '3' for '--speed' (1, 2, 4 or 8)"},
        {"--speed", 2, "option '--speed' needs a value"},
        {"--help", 0, "--start TOPIC"},
        {"--start nowhere", 2,
         "zyrkonada: invalid value 'nowhere' for '--start' (heat_page, temperature_page, mass_page, "
         "specific_heat_page, melting_page, vaporisation_page, mechanical_equivalent_page, calorimetry_menu, "
         "test_run)"},
    };
    for (const Case& c : cases) {
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy " +
                                    std::string(ZYR_LESSON_BINARY) + " " + c.arguments +
                                    " 2>&1; echo \"exit $?\"";
        const std::string out = run_output(command);
        EXPECT_NE(out.find(c.says), std::string::npos) << c.arguments << " printed: " << out;
        EXPECT_NE(out.find("exit " + std::to_string(c.code) + "\n"), std::string::npos)
            << c.arguments << ": " << out;
        if (c.code == 2) {
            EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << c.arguments << ": one line, " << out;
        }
    }
}

// The window's size as the X server has it, "WIDTHxHEIGHT".
std::string window_size(const std::string& display, Window window) {
    const std::string geometry =
        run_output("DISPLAY=" + display + " xdotool getwindowgeometry " + std::to_string(window));
    const std::size_t at = geometry.find("Geometry: ");
    if (at == std::string::npos) return geometry;
    return geometry.substr(at + 10, geometry.find('\n', at) - at - 10);
}

// The title as the headless host draws it, the picture the window must show; none if the run took no shot.
// The picture the headless host shows where script leaves the lesson waiting.
std::optional<zyr::Framebuffer> headless_shot(const std::string& script,
                                              std::string_view language = zyr::lesson_language) {
    zyr::ReplayOptions replay;
    replay.script = script + " shot:seen";
    replay.language = language;
    const zyr::ReplayResult screens = zyr::run_replay(replay, zyr::program_main);
    if (!screens.shots.contains("seen")) return std::nullopt;
    return screens.shots.at("seen");
}
std::optional<zyr::Framebuffer> headless_title(std::string_view language = zyr::lesson_language) {
    return headless_shot("", language);
}
// As the window shows it; empty, and so shown nowhere, if the headless run never waited there.
std::vector<std::uint32_t> headless_picture(const std::string& script) {
    const std::optional<zyr::Framebuffer> shot = headless_shot(script);
    return shot ? as_rgb(*shot) : std::vector<std::uint32_t>{};
}

// The same indices through the second palette: the title as the headless shot shows it in high contrast.
TEST_F(SdlWindow, HighContrastShowsTheTitleThroughTheHighContrastPalette) {
    const std::optional<zyr::Framebuffer> shot = headless_title();
    ASSERT_TRUE(shot) << "headless run of the title";
    const std::vector<std::uint32_t> title = as_rgb(*shot, zyr::palette_for(zyr::Contrast::high, ""));
    ASSERT_NE(title, as_rgb(*shot)) << "the two palettes show the title alike";

    const auto shown = show_lesson({ZYR_LESSON_BINARY, "--contrast", "high", "--mute"});
    ASSERT_EQ(shown->fault, "");
    std::string difference;
    EXPECT_TRUE(shows(*shown->x, shown->window, title, 10s, difference))
        << "title picture in high contrast: " << difference;
    shown->expect_closed_with_zero();
}

// The end screen has a palette of its own: the window switches to it after the main menu's Esc.
TEST_F(SdlWindow, HighContrastShowsTheEndScreenThroughItsOwnPalette) {
    zyr::ReplayOptions replay;
    replay.script = "Enter Esc";
    replay.shot_after_last_step = zyr::TimedShot{1, "end"};
    const zyr::ReplayResult run = zyr::run_replay(replay, zyr::program_main);
    ASSERT_TRUE(run.shots.contains("end")) << "headless run of the end screen";
    const std::vector<std::uint32_t> end =
        as_rgb(run.shots.at("end"), zyr::palette_for(zyr::Contrast::high, zyr::end_screen_name));
    ASSERT_NE(end, as_rgb(run.shots.at("end"), zyr::palette_for(zyr::Contrast::high, "main_menu")))
        << "the end screen's palette shows it as the main menu's does";

    const auto shown = show_lesson({ZYR_LESSON_BINARY, "--contrast", "high", "--mute"});
    ASSERT_EQ(shown->fault, "");
    shown->press("Return");
    shown->press("Escape");
    std::string difference;
    EXPECT_TRUE(shows(*shown->x, shown->window, end, 30s, difference))
        << "end screen in high contrast: " << difference;
    const std::optional<int> code = shown->close();
    ASSERT_TRUE(code.has_value()) << "the lesson did not end when its window was closed";
}

// --lang en: the window draws the English title, as the headless host does with the same option.
TEST_F(SdlWindow, LangEnShowsTheEnglishTitle) {
    const std::optional<zyr::Framebuffer> english = headless_title("en");
    const std::optional<zyr::Framebuffer> polish = headless_title();
    ASSERT_TRUE(english && polish) << "headless runs of the title";
    const std::vector<std::uint32_t> title = as_rgb(*english);
    ASSERT_NE(title, as_rgb(*polish)) << "the English title looks like the Polish one";

    const auto shown = show_lesson({ZYR_LESSON_BINARY, "--lang", "en", "--mute"});
    ASSERT_EQ(shown->fault, "");
    std::string difference;
    EXPECT_TRUE(shows(*shown->x, shown->window, title, 10s, difference))
        << "the English title picture: " << difference;
    shown->expect_closed_with_zero();
}

// A close waiting behind fullscreen toggles is taken first (each toggle holds SDL up a while, and a storm of
// them kept the close waiting): the lesson, held while both queue up, ends without asking for fullscreen.
TEST_F(SdlWindow, CloseQueuedBehindFullscreenTogglesEndsBeforeThem) {
    const auto shown = show_lesson({ZYR_LESSON_BINARY, "--mute"});
    ASSERT_EQ(shown->fault, "");
    zyr::XClient& x = *shown->x;
    x.watch_root();
    const pid_t pid = shown->lesson->pid;
    kill(pid, SIGSTOP);
    shown->press("alt+Return alt+Return alt+Return");
    x.ask_to_close(shown->window);
    x.sync(x.display, False);
    kill(pid, SIGCONT);
    const std::optional<int> code = shown->lesson->wait_exit(5s);
    ASSERT_TRUE(code.has_value()) << "the lesson did not end when its window was closed";
    EXPECT_EQ(*code, 0);
    EXPECT_EQ(x.root_messages("_NET_WM_STATE"), 0) << "fullscreen asked for after the close";
}

TEST_F(SdlWindow, ScaleTwoOpensTwiceTheScreenAndMuteKeepsTheSpeakerSilent) {
    const auto shown = show_lesson({ZYR_LESSON_BINARY, "--scale", "2", "--mute"}, "1920x1080x24");
    ASSERT_EQ(shown->fault, "");
    EXPECT_EQ(window_size(shown->x_server.name, shown->window), "1280x960");

    // Enter starts the title's chime, which a muted lesson keeps to itself.
    shown->press("Return");
    std::this_thread::sleep_for(1500ms);
    shown->expect_closed_with_zero();

    std::ifstream in(audio(), std::ios::binary);
    float s = 0;
    long loud = 0;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) loud += s != 0.0F;
    EXPECT_EQ(loud, 0) << "samples that are not silence in the muted lesson's audio stream";
}

// The stretches of sound in a mono float stream, apart by a millisecond of silence or more: when each starts
// and how long it lasts, in milliseconds.
struct Stretch {
    double start_ms;
    double length_ms;
};
std::vector<Stretch> stretches(const std::vector<float>& samples, int rate_hz) {
    std::vector<Stretch> found;
    std::size_t first = 0;
    std::size_t last = 0;
    bool sounding = false;
    const auto ms_of = [rate_hz](std::size_t samples) {
        return static_cast<double>(samples) * 1000 / rate_hz;
    };
    for (std::size_t i = 0; i <= samples.size(); ++i) {
        const bool loud = i < samples.size() && samples[i] != 0.0F;
        if (loud && !sounding) first = i;
        if (loud) last = i;
        sounding = sounding || loud;
        if (sounding && (i == samples.size() || i > last + rate_hz / 1000)) {
            found.push_back({ms_of(first), ms_of(last + 1 - first)});
            sounding = false;
        }
    }
    return found;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

TEST_F(SdlWindow, SpeedEightPlaysTheTitleChimeInASecondAtItsPitch) {
    const std::vector<std::uint32_t> menu = headless_picture("Enter");

    const auto shown = show_lesson({ZYR_LESSON_BINARY, "--speed", "8"});
    ASSERT_EQ(shown->fault, "");

    // Enter ends the title's wait; its 8-second chime lasts 1 s before the main menu is drawn.
    shown->press("Return");
    const auto typed = std::chrono::steady_clock::now();
    std::string difference;
    ASSERT_TRUE(shows(*shown->x, shown->window, menu, 10s, difference))
        << "main menu after Enter: " << difference;
    const double chime_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - typed).count();
    EXPECT_GE(chime_s, 0.9);
    EXPECT_LE(chime_s, 4.0) << "8 s at the normal pace";

    shown->expect_closed_with_zero();
    const std::vector<float> samples = audio_samples();
    // Its 50 beats, 80 ms of sound and 80 ms of silence at the normal pace, here 10 and 10 ms (each sounds 2
    // ms longer as it ramps down). SDL's disk driver writes slower than the clock, by a few percent (164-174
    // ms from beat to beat at the normal pace) and more on a loaded machine, where its late buffers may also
    // take a few beats in at their starts: the bounds tell the pace from the normal one, not the
    // milliseconds.
    const std::vector<Stretch> beats = stretches(samples, 48000);
    ASSERT_GE(beats.size(), 25U);
    ASSERT_LE(beats.size(), 50U);
    std::vector<double> lengths;
    std::vector<double> periods;
    std::vector<double> pitches;
    for (std::size_t i = 0; i < beats.size(); ++i) {
        lengths.push_back(beats[i].length_ms);
        if (i > 0) periods.push_back(beats[i].start_ms - beats[i - 1].start_ms);
        const auto from = static_cast<std::ptrdiff_t>(beats[i].start_ms * 48);
        const auto to = from + static_cast<std::ptrdiff_t>(beats[i].length_ms * 48);
        pitches.push_back(first_tone_hz({samples.begin() + from, samples.begin() + to}, 48000));
    }
    EXPECT_NEAR(median(pitches), 800.0, 2.0) << "the chime's pitch";
    EXPECT_GE(median(lengths), 10.0) << "a beat";
    EXPECT_LE(median(lengths), 25.0) << "a beat";
    EXPECT_GE(median(periods), 19.0) << "from beat to beat";
    EXPECT_LE(median(periods), 40.0) << "from beat to beat";
}

// In a forked death-test child, where an assertion cannot end the test: a failed connection ends the child
// with a message of its own instead of a crash.
void exit_unless_connected(const zyr::XClient& x, const std::string& name) {
    if (x.display != nullptr) return;
    std::fprintf(stderr, "cannot open %s through libX11\n", name.c_str());
    std::_Exit(3);
}

// The main menu waits for its key in waits of up to a second: a key typed on the window ends the wait under
// way at once, wherever in it the key comes.
TEST_F(SdlWindow, AKeyEndsTheMainMenusWaitAtOnce) {
    const std::vector<std::uint32_t> menu = headless_picture("Enter");
    const auto shown = show_lesson({ZYR_LESSON_BINARY, "--speed", "8"});
    ASSERT_EQ(shown->fault, "");
    zyr::XClient& x = *shown->x;
    shown->press("Return");
    std::string difference;
    ASSERT_TRUE(shows(x, shown->window, menu, 10s, difference))
        << "main menu after the chime: " << difference;
    for (int round = 0; round < 5; ++round) {
        std::this_thread::sleep_for(300ms + round * 130ms);
        const auto typed = std::chrono::steady_clock::now();
        shown->press("F8");
        while (std::chrono::steady_clock::now() - typed < 3s &&
               first_difference(x.capture(shown->window, 0, 0, picture_width, picture_height), menu) ==
                   "equal")
            std::this_thread::sleep_for(5ms);
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - typed);
        EXPECT_LT(waited, 400ms) << "round " << round << ": F8 took the main menu away only after this long";
        shown->press("Escape");
        ASSERT_TRUE(shows(x, shown->window, menu, 20s, difference)) << "main menu after Esc: " << difference;
    }
    EXPECT_EQ(shown->close(), std::optional<int>(0));
}

// The window's own thread sleeps with the kernel's tightest timer slack for its delays; SDL's audio thread,
// which the device times, keeps the slack the lesson was started with, as a bare SDL program's would.
TEST_F(SdlWindow, OnlyTheWindowsOwnThreadTightensItsTimerSlack) {
    const auto shown = show_lesson({ZYR_LESSON_BINARY});
    ASSERT_EQ(shown->fault, "");
    shown->press("Return");  // the chime: the speaker's stream opens
    const auto slack_of = [](const std::string& tid) {
        std::ifstream in("/proc/" + tid + "/timerslack_ns");
        long ns = -1;
        in >> ns;
        return ns;
    };
    const long usual_ns = slack_of("self");
    ASSERT_GT(usual_ns, 1);
    const std::string pid = std::to_string(shown->lesson->pid);
    long audio_ns = -1;
    for (int tries = 0; tries < 100 && audio_ns < 0; ++tries) {
        std::this_thread::sleep_for(20ms);
        for (const auto& task : fs::directory_iterator("/proc/" + pid + "/task")) {
            std::ifstream comm(task.path() / "comm");
            std::string name;
            std::getline(comm, name);
            if (name.rfind("SDLAudio", 0) == 0) audio_ns = slack_of(task.path().filename());
        }
    }
    EXPECT_EQ(slack_of(pid), 1) << "the window's own thread";
    EXPECT_EQ(audio_ns, usual_ns) << "SDL's audio thread";
    EXPECT_EQ(shown->close(), std::optional<int>(0));
}

// A stop signal ends the main menu's wait at once too, wherever in the wait it comes: four lessons, the
// signal a quarter of a second later into the wait each time.
TEST_F(SdlWindow, AStopSignalEndsTheMainMenusWaitAtOnce) {
    const std::vector<std::uint32_t> menu = headless_picture("Enter");
    for (int round = 0; round < 4; ++round) {
        const auto shown = show_lesson({ZYR_LESSON_BINARY, "--speed", "8"});
        ASSERT_EQ(shown->fault, "");
        shown->press("Return");
        std::string difference;
        ASSERT_TRUE(shows(*shown->x, shown->window, menu, 10s, difference)) << "main menu: " << difference;
        std::this_thread::sleep_for(300ms + round * 250ms);
        kill(shown->lesson->pid, SIGTERM);
        EXPECT_TRUE(shown->lesson->wait_exit(400ms).has_value())
            << "round " << round << ": the lesson still ran 400 ms after the signal";
    }
}

// SDL wakes its waiting loop by a message to the window over a second connection, which the X server may
// serve after the pupil's close destroyed the window: that answer alone must not end the lesson with 1.
TEST_F(SdlWindow, BadWindowForAMessageToTheDestroyedWindowIsLetPassAnyOtherXErrorEndsTheProgram) {
    VirtualDisplay x_server(dir);
    ASSERT_FALSE(x_server.name.empty()) << "Xvfb did not start; see " << (dir / "xvfb.log");
    enum class Probe : std::uint8_t { message_to_destroyed, message_to_another_gone, read_destroyed };
    struct Case {
        Probe probe;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {Probe::message_to_destroyed, 0, ""},
        {Probe::message_to_another_gone, 1, "BadWindow.*X_SendEvent"},
        {Probe::read_destroyed, 1, "X_GetImage"},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                zyr::install_x_error_filter();
                zyr::XClient owner(x_server.name.c_str());
                exit_unless_connected(owner, x_server.name);
                const Window lesson_window = owner.new_window();
                const Window other_window = owner.new_window();
                zyr::let_pass_sends_to_destroyed(lesson_window);
                owner.remove_window(lesson_window);
                owner.remove_window(other_window);
                {
                    zyr::XClient waker(x_server.name.c_str());
                    exit_unless_connected(waker, x_server.name);
                    if (c.probe == Probe::read_destroyed)
                        waker.capture(lesson_window, 0, 0, 1, 1);
                    else
                        waker.ask_to_close(c.probe == Probe::message_to_destroyed ? lesson_window
                                                                                  : other_window);
                }  // Closing the connection collects the server's answer, as SDL's shutdown does.
                std::exit(0);
            },
            ::testing::ExitedWithCode(c.code), c.says)
            << static_cast<int>(c.probe);
    }
}

// The window and its frame must fit the screen: on 1280 x 1024 even twice the picture leaves no room for the
// frame, so the default and any larger request open at 1x; only a request says so, in one line.
TEST_F(SdlWindow, TheDefaultAndARequestedScaleAreLoweredToWhatFitsTheScreen) {
    struct Case {
        std::vector<std::string> options;
        const char* size;
        const char* says;
    };
    const Case cases[] = {
        {{}, "640x480", ""},
        {{"--scale", "8"},
         "640x480",
         "zyrkonada: --scale 8 does not fit the screen's usable 1280 x 1024 pixels; using --scale 1\n"},
        {{"--scale=2"},
         "640x480",
         "zyrkonada: --scale 2 does not fit the screen's usable 1280 x 1024 pixels; using --scale 1\n"},
    };
    for (const Case& c : cases) {
        const std::string what = c.options.empty() ? "no --scale" : c.options.back();
        std::vector<std::string> argv{ZYR_LESSON_BINARY, "--mute"};
        argv.insert(argv.end(), c.options.begin(), c.options.end());
        const auto shown = show_lesson(argv, "1280x1024x24", Errors::kept);
        ASSERT_EQ(shown->fault, "") << what;
        EXPECT_EQ(window_size(shown->x_server.name, shown->window), c.size) << what;
        const std::optional<int> code = shown->close();
        ASSERT_TRUE(code.has_value()) << what << ": the lesson did not end when its window was closed";
        EXPECT_EQ(*code, 0) << what;
        EXPECT_EQ(lesson_errors(), c.says) << what;
    }
}

struct Box {
    int x, y, width, height;
};

struct Capture {
    std::vector<std::uint32_t> pixels;
    int width = 0;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// A pixel share_a of which lies over colour a and the rest over b shows them in those shares, to rounding.
bool mixed_as_covered(std::uint32_t mixed, std::uint32_t a, std::uint32_t b, double share_a) {
    for (int shift : {0, 8, 16}) {
        const double expected = share_a * (a >> shift & 0xFF) + (1 - share_a) * (b >> shift & 0xFF);
        if (std::abs(static_cast<double>(mixed >> shift & 0xFF) - expected) > 2.0) return false;
    }
    return true;
}

// How a window shows the 640 x 480 shot scaled into picture: the middle pixel of each flat area has the
// shot's colour, the bars around are black, and from the middle of one pixel of a straight edge to the middle
// of the next the colour goes from the one to the other over at most one pixel of a mix of both.
struct EdgeCount {
    int edges = 0;
    int mixed = 0;  // those crossed by a mixed pixel
};

struct FitReport {
    std::string fault;  // empty when none
    EdgeCount across;   // edges between the columns of a row
    EdgeCount down;     // edges between the rows of a column
};

FitReport fitted_report(const Capture& window, int window_height, Box picture,
                        const std::vector<std::uint32_t>& shot) {
    FitReport report;
    const auto fail = [&](const std::string& what, int x, int y) {
        if (report.fault.empty())
            report.fault = what + " at window pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    };
    const auto source = [&](int x, int y) { return shot[static_cast<std::size_t>(y * picture_width + x)]; };
    const auto middle_x = [&](int sx) {
        return picture.x + (2 * sx + 1) * picture.width / (2 * picture_width);
    };
    const auto middle_y = [&](int sy) {
        return picture.y + (2 * sy + 1) * picture.height / (2 * picture_height);
    };
    for (int y = 0; y < window_height; ++y)
        for (int x = 0; x < window.width; ++x) {
            const bool inside = x >= picture.x && x < picture.x + picture.width && y >= picture.y &&
                                y < picture.y + picture.height;
            if (!inside && window.at(x, y) != 0) fail("a bar pixel not black", x, y);
        }
    for (int sy = 1; sy + 1 < picture_height; ++sy)
        for (int sx = 1; sx + 1 < picture_width; ++sx) {
            bool flat = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) flat = flat && source(sx + dx, sy + dy) == source(sx, sy);
            if (flat && window.at(middle_x(sx), middle_y(sy)) != source(sx, sy))
                fail("the middle of a flat area not its colour", middle_x(sx), middle_y(sy));
        }
    // A straight edge: two pixels of one colour, then two of another, the same in the rows beside.
    // edge_at: where the source edge lies in window pixels; a pixel it crosses has a's colour left of it.
    const auto walk = [&](std::uint32_t a, std::uint32_t b, int from, int to, double edge_at, auto&& pixel_at,
                          int line, EdgeCount& count) {
        int mixed = 0;
        bool reached_b = false;
        for (int i = from; i <= to; ++i) {
            const std::uint32_t p = pixel_at(i);
            const double share_a = std::clamp(edge_at - i, 0.0, 1.0);
            if (p == b) {
                reached_b = true;
            } else if (p == a ? (reached_b || mixed > 0)
                              : (reached_b || ++mixed > 1 || !mixed_as_covered(p, a, b, share_a))) {
                fail("an edge not going from one colour to the other over one pixel mixed as covered", i,
                     line);
                return;
            }
        }
        ++count.edges;
        count.mixed += mixed;
    };
    for (int sy = 1; sy + 1 < picture_height; ++sy)
        for (int sx = 1; sx + 2 < picture_width; ++sx) {
            const std::uint32_t a = source(sx, sy);
            const std::uint32_t b = source(sx + 1, sy);
            bool straight = a != b;
            for (int dy = -1; dy <= 1 && straight; ++dy)
                straight = source(sx - 1, sy + dy) == a && source(sx, sy + dy) == a &&
                           source(sx + 1, sy + dy) == b && source(sx + 2, sy + dy) == b;
            const int y = middle_y(sy);
            const double edge_at = picture.x + (sx + 1.0) * picture.width / picture_width;
            if (straight)
                walk(
                    a, b, middle_x(sx), middle_x(sx + 1), edge_at, [&](int x) { return window.at(x, y); }, y,
                    report.across);
        }
    for (int sx = 1; sx + 1 < picture_width; ++sx)
        for (int sy = 1; sy + 2 < picture_height; ++sy) {
            const std::uint32_t a = source(sx, sy);
            const std::uint32_t b = source(sx, sy + 1);
            bool straight = a != b;
            for (int dx = -1; dx <= 1 && straight; ++dx)
                straight = source(sx + dx, sy - 1) == a && source(sx + dx, sy) == a &&
                           source(sx + dx, sy + 1) == b && source(sx + dx, sy + 2) == b;
            const int x = middle_x(sx);
            const double edge_at = picture.y + (sy + 1.0) * picture.height / picture_height;
            if (straight)
                walk(
                    a, b, middle_y(sy), middle_y(sy + 1), edge_at, [&](int y) { return window.at(x, y); }, x,
                    report.down);
        }
    return report;
}

// A resized window (as fullscreen, which needs a window manager to be tried) shows the largest 4:3 picture
// that fits: the whole multiple sharp, only the pixel an edge crosses mixed; with --integer-scale the largest
// whole multiple, equal to the shot.
TEST_F(SdlWindow, AResizedWindowShowsTheLargestPictureWithEdgesMixedOverOnePixel) {
    const std::optional<zyr::Framebuffer> shot = headless_title();
    ASSERT_TRUE(shot) << "headless run of the title";
    const std::vector<std::uint32_t> title = as_rgb(*shot);

    enum class Fit : std::uint8_t { largest, whole_multiples };
    struct Case {
        const char* what;
        const char* screen;
        std::vector<std::string> options;
        const char* resize;  // WIDTH HEIGHT for xdotool, or none
        int width, height;
        Box picture;
        Fit fit;
    };
    const Case cases[] = {
        {"a window resized to 1000 x 700",
         "1024x768x24",
         {},
         "1000 700",
         1000,
         700,
         {33, 0, 933, 700},
         Fit::largest},
        {"a window resized to 1024 x 768",
         "1280x1024x24",
         {},
         "1024 768",
         1024,
         768,
         {0, 0, 1024, 768},
         Fit::largest},
        // No window manager takes the window to the screen's size: it stays at 640 x 480, which the picture
        // fills.
        {"fullscreen without a window manager",
         "1280x1024x24",
         {"--fullscreen"},
         nullptr,
         640,
         480,
         {0, 0, 640, 480},
         Fit::whole_multiples},
        {"a window resized to 1000 x 700 in whole multiples",
         "1024x768x24",
         {"--integer-scale"},
         "1000 700",
         1000,
         700,
         {180, 110, 640, 480},
         Fit::whole_multiples},
    };
    for (const Case& c : cases) {
        std::vector<std::string> argv{ZYR_LESSON_BINARY, "--mute"};
        argv.insert(argv.end(), c.options.begin(), c.options.end());
        const auto shown = show_lesson(argv, c.screen);
        ASSERT_EQ(shown->fault, "") << c.what;
        const Window window = shown->window;
        const VirtualDisplay& x_server = shown->x_server;
        if (c.resize != nullptr)
            run_output("DISPLAY=" + x_server.name + " xdotool windowmove " + std::to_string(window) +
                       " 0 0 windowsize " + std::to_string(window) + " " + c.resize);
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (window_size(x_server.name, window) != size && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(50ms);
        ASSERT_EQ(window_size(x_server.name, window), size) << c.what;

        zyr::XClient& x = *shown->x;
        FitReport report;
        std::string difference;
        while (std::chrono::steady_clock::now() < end) {
            const Capture shown{x.capture(window, 0, 0, c.width, c.height), c.width};
            if (shown.pixels.size() == static_cast<std::size_t>(c.width * c.height)) {
                report = fitted_report(shown, c.height, c.picture, title);
                if (c.fit == Fit::whole_multiples) {
                    difference = first_difference(
                        x.capture(window, c.picture.x, c.picture.y, picture_width, picture_height), title);
                    if (report.fault.empty() && difference == "equal") break;
                } else if (report.fault.empty() && report.across.mixed * 2 > report.across.edges &&
                           report.down.mixed * 2 > report.down.edges) {
                    break;
                }
            }
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_EQ(report.fault, "") << c.what;
        for (const EdgeCount* count : {&report.across, &report.down}) {
            const char* direction = count == &report.across ? "across" : "down";
            EXPECT_GT(count->edges, 500)
                << c.what << ": straight edges " << direction << " in the title picture";
            if (c.fit == Fit::whole_multiples)
                EXPECT_EQ(count->mixed, 0) << c.what << ": mixed pixels " << direction;
            else  // 933 / 640 and 1.6 put most source edges inside a window pixel
                EXPECT_GT(count->mixed * 2, count->edges)
                    << c.what << ": edges " << direction << " crossed by a mixed pixel";
        }
        if (c.fit == Fit::whole_multiples) {
            EXPECT_EQ(difference, "equal") << c.what;
        }
        const std::optional<int> code = shown->close();
        ASSERT_TRUE(code.has_value()) << c.what << ": the lesson did not end when its window was closed";
        EXPECT_EQ(*code, 0) << c.what;
    }
}

}  // namespace

namespace {

// What the lesson said, and the commands around it, in the order they came: "SPEAK TEXT" for a message.
class StandInSpeechServer {
  public:
    explicit StandInSpeechServer(const fs::path& socket_path) : path_(socket_path) {
        listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path_.string().copy(address.sun_path, sizeof address.sun_path - 1);
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener_, 1) != 0)
            return;
        serving_ = std::thread([this] { serve(); });
    }
    ~StandInSpeechServer() {
        stop_ = true;
        if (serving_.joinable()) serving_.join();
        close(listener_);
    }
    std::vector<std::string> heard() const {
        std::lock_guard lock(mutex_);
        return heard_;
    }
    // Waits until the last of the lines heard is a message with this text, counted from `from`.
    bool hears(const std::string& text, std::chrono::seconds timeout, std::size_t from = 0) const {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            const std::vector<std::string> lines = heard();
            if (std::find(lines.begin() + std::min(from, lines.size()), lines.end(), "SPEAK " + text) !=
                lines.end())
                return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

  private:
    void serve() {
        int client = -1;
        for (pollfd ready{listener_, POLLIN, 0}; client < 0 && !stop_;)
            if (poll(&ready, 1, 100) == 1) client = accept(listener_, nullptr, nullptr);
        std::string pending;
        std::string message;
        bool in_message = false;
        char buffer[4096];
        for (pollfd ready{client, POLLIN, 0}; !stop_;) {
            if (poll(&ready, 1, 100) != 1) continue;
            const ssize_t got = read(client, buffer, sizeof buffer);
            if (got <= 0) break;
            pending.append(buffer, static_cast<std::size_t>(got));
            for (std::size_t end; (end = pending.find("\r\n")) != std::string::npos;) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 2);
                if (in_message) {
                    if (line == ".") {
                        in_message = false;
                        record("SPEAK " + message);
                        reply(client, "225-1\r\n225 OK MESSAGE QUEUED\r\n");
                    } else {
                        message +=
                            (message.empty() ? "" : "\n") + (line.starts_with("..") ? line.substr(1) : line);
                    }
                    continue;
                }
                if (line == "SPEAK" || line == "speak") {
                    in_message = true;
                    message.clear();
                    reply(client, "230 OK RECEIVING DATA\r\n");
                    continue;
                }
                record(line);
                reply(client, line.starts_with("CANCEL") ? "210 OK CANCELED\r\n"
                              : line.starts_with("QUIT") ? "231 HAPPY HACKING\r\n"
                                                         : "208 OK SET\r\n");
            }
        }
        if (client >= 0) close(client);
    }
    void record(const std::string& line) {
        std::lock_guard lock(mutex_);
        heard_.push_back(line);
    }
    static void reply(int client, const std::string& text) {
        if (write(client, text.data(), text.size()) < 0) return;
    }

    fs::path path_;
    int listener_ = -1;
    std::atomic<bool> stop_ = false;
    std::thread serving_;
    mutable std::mutex mutex_;
    std::vector<std::string> heard_;
};

}  // namespace

// --start opens the topic as the main menu's key does, past the title; Esc then leads to the main menu.
TEST_F(SdlWindow, StartOpensTheTopicAsChosenFromTheMainMenuAndEscLeadsToTheMenu) {
    const std::vector<std::uint32_t> calorimetry = headless_picture("Enter F8");
    const std::vector<std::uint32_t> menu = headless_picture("Enter");

    const auto shown = show_lesson({ZYR_LESSON_BINARY, "--start", "calorimetry_menu", "--mute"});
    ASSERT_EQ(shown->fault, "");
    std::string difference;
    EXPECT_TRUE(shows(*shown->x, shown->window, calorimetry, 10s, difference))
        << "the calorimetry menu at once: " << difference;
    shown->press("Escape");
    EXPECT_TRUE(shows(*shown->x, shown->window, menu, 10s, difference))
        << "main menu after Esc: " << difference;
    shown->expect_closed_with_zero();
}

// Pause in the middle of the title's 8 s chime holds the picture and the speaker past its end; the next key
// (Esc, which the main menu would take for the way out) ends the pause, goes no further, and the chime
// plays out its remaining beats.
TEST_F(SdlWindow, PauseHoldsTheChimeUntilTheNextKeyWhichGoesNoFurther) {
    const std::vector<std::uint32_t> title = headless_picture("");
    const std::vector<std::uint32_t> menu = headless_picture("Enter");

    const auto shown = show_lesson({ZYR_LESSON_BINARY});
    ASSERT_EQ(shown->fault, "");
    std::string difference;
    ASSERT_TRUE(shows(*shown->x, shown->window, title, 10s, difference)) << "title: " << difference;
    shown->press("Return");
    std::this_thread::sleep_for(1500ms);
    shown->press("Pause");
    constexpr auto paused_for = 9s;
    std::this_thread::sleep_for(paused_for);
    EXPECT_TRUE(shows(*shown->x, shown->window, title, 1s, difference))
        << "the title 10 s after Enter, past the chime's end, while paused: " << difference;
    shown->press("Escape");
    const auto resumed = std::chrono::steady_clock::now();
    EXPECT_TRUE(shows(*shown->x, shown->window, menu, 15s, difference))
        << "main menu once the chime played out: " << difference;
    const double rest_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - resumed).count();
    EXPECT_GE(rest_s, 5.0) << "the chime's last 6.5 s after the pause";
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(shows(*shown->x, shown->window, menu, 1s, difference))
        << "still the main menu: the key that ended the pause went no further: " << difference;
    shown->expect_closed_with_zero();

    // The speaker is silent through the pause, and the chime goes on where it was held: about 41 of its 50
    // beats come after it, the one cut by the pause in two pieces. Where the speaker let its stream go while
    // paused, SDL's disk driver started its file again when the stream came back and holds only those.
    const std::vector<Stretch> beats = stretches(audio_samples(), 48000);
    std::size_t after = 0;
    for (std::size_t i = 1; i < beats.size(); ++i)
        if (beats[i].start_ms - (beats[i - 1].start_ms + beats[i - 1].length_ms) > 8000) after = i;
    if (after != 0) {
        EXPECT_GE(after, 4U) << "beats before the pause";
    }
    EXPECT_GE(beats.size() - after, 30U) << "the chime's beats after the pause";
    EXPECT_LE(beats.size() - after, 47U) << "the chime went on where it was held, not from its start";
}

// The title is said as it shows, the menu once it is drawn; Enter cuts the title short, F12 says the menu
// again, and each message goes as Polish text.
TEST_F(SdlWindow, SpeakSaysEachScreenThroughSpeechDispatcherAndF12SaysItAgain) {
    const fs::path socket_path = dir / "ssip.sock";
    StandInSpeechServer speech(socket_path);
    VirtualDisplay x_server(dir);
    ASSERT_FALSE(x_server.name.empty()) << "Xvfb did not start; see " << (dir / "xvfb.log");
    Child lesson = start_lesson(x_server, {ZYR_LESSON_BINARY, "--speak", "--mute"}, Errors::shown,
                                {{"SPEECHD_ADDRESS", "unix_socket:" + socket_path.string()}});
    const std::string found = visible_window(x_server, 30);
    ASSERT_FALSE(found.empty()) << "no visible window titled " << title_text;
    const Window window = std::stoul(found);
    ASSERT_TRUE(speech.hears("Program edukacyjny Zyrkonada. Naciśnij Enter.", 10s));
    const std::vector<std::string> opening = speech.heard();
    EXPECT_NE(std::find(opening.begin(), opening.end(), "SET SELF LANGUAGE pl"), opening.end());

    const std::string key = "DISPLAY=" + x_server.name + " xdotool mousemove --window " +
                            std::to_string(window) + " 100 100 key ";
    run_output(key + "Return");
    const std::string menu =
        "Menu główne. F1 – Ciepło. F2 – Temperatura. F3 – Masa. F4 – Ciepło właściwe. F5 – Ciepło topnienia "
        "i "
        "temperatura topnienia. F6 – Ciepło parowania i temperatura wrzenia. F7 – Cieplny równoważnik pracy. "
        "F8 – "
        "Zyrkonada, ćwiczenia. F9 – Test. Esc – Wyjście.";
    ASSERT_TRUE(speech.hears(menu, 20s)) << "the menu after the title's 8-second chime";
    std::vector<std::string> heard = speech.heard();
    const auto title_said =
        std::find(heard.begin(), heard.end(), "SPEAK Program edukacyjny Zyrkonada. Naciśnij Enter.");
    EXPECT_NE(std::find(title_said, heard.end(), "CANCEL SELF"), heard.end()) << "Enter cuts the title short";

    const std::size_t before_repeat = heard.size();
    run_output(key + "F12");
    EXPECT_TRUE(speech.hears(menu, 10s, before_repeat)) << "F12 says the menu again";
    heard = speech.heard();
    EXPECT_EQ(heard.at(before_repeat), "CANCEL SELF") << "what was being said stops first";

    zyr::XClient x(x_server.name.c_str());
    ASSERT_NE(x.display, nullptr);
    const std::optional<int> code = close_lesson(x, window, lesson);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, 0) << "F12 is not the lesson's: the menu still waits";
}

// With --lang en the title is said in English words and the voice asked for is the English one.
TEST_F(SdlWindow, SpeakInEnglishAsksForTheEnglishVoice) {
    const fs::path socket_path = dir / "ssip.sock";
    StandInSpeechServer speech(socket_path);
    VirtualDisplay x_server(dir);
    ASSERT_FALSE(x_server.name.empty()) << "Xvfb did not start; see " << (dir / "xvfb.log");
    Child lesson = start_lesson(x_server, {ZYR_LESSON_BINARY, "--speak", "--mute", "--lang", "en"},
                                Errors::shown, {{"SPEECHD_ADDRESS", "unix_socket:" + socket_path.string()}});
    const std::string found = visible_window(x_server, 30);
    ASSERT_FALSE(found.empty()) << "no visible window titled " << title_text;
    ASSERT_TRUE(speech.hears("Educational programme. Zyrkonada. Press Enter.", 10s));
    const std::vector<std::string> opening = speech.heard();
    EXPECT_NE(std::find(opening.begin(), opening.end(), "SET SELF LANGUAGE en"), opening.end());
    EXPECT_EQ(std::find(opening.begin(), opening.end(), "SET SELF LANGUAGE pl"), opening.end());

    zyr::XClient x(x_server.name.c_str());
    ASSERT_NE(x.display, nullptr);
    const std::optional<int> code = close_lesson(x, std::stoul(found), lesson);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, 0);
}

// Without speech-dispatcher --speak says so in one line and the lesson goes on, silent.
TEST_F(SdlWindow, SpeakWithoutSpeechDispatcherSaysSoOnceAndTheLessonGoesOn) {
    VirtualDisplay x_server(dir);
    ASSERT_FALSE(x_server.name.empty()) << "Xvfb did not start; see " << (dir / "xvfb.log");
    Child lesson = start_lesson(x_server, {ZYR_LESSON_BINARY, "--speak", "--mute"}, Errors::kept,
                                {{"SPEECHD_ADDRESS", "unix_socket:" + (dir / "nobody.sock").string()}});
    const std::string found = visible_window(x_server, 30);
    ASSERT_FALSE(found.empty()) << "no visible window titled " << title_text;
    zyr::XClient x(x_server.name.c_str());
    ASSERT_NE(x.display, nullptr);
    const std::optional<int> code = close_lesson(x, std::stoul(found), lesson);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, 0);
    const std::string errors = lesson_errors();
    EXPECT_TRUE(errors.starts_with("zyrkonada: --speak: no speech-dispatcher (")) << errors;
    EXPECT_TRUE(errors.ends_with("); the lesson goes on without speech\n")) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}
