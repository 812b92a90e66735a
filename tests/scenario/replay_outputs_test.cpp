// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// zyrkonada-replay's files when things go wrong: full disks at each byte near an output's end, kills. Each
// output is whole and true, left as it was, or absent, and the exit code and standard error say which.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/file_bytes.h"

namespace {

namespace fs = std::filesystem;
using zyr::testing::file_bytes;
using zyr::testing::names_in;
using zyr::testing::u32_at;

constexpr rlim_t no_limit = RLIM_INFINITY;

struct Ended {
    int code = -1;    // the exit code, or -1
    int signal = 0;   // the signal that ended it, or 0
    std::string err;  // its standard error
};

struct Started {
    pid_t pid = -1;
    int err = -1;  // the read end of its standard error
};

// Where a run writes: files no bigger than a size (writes past it fail with EFBIG, as on a full disk), or
// a folder on a tmpfs of that size (ENOSPC) mounted in a mount namespace of the run's own.
enum class Disk : std::uint8_t { file_limit, tmpfs };

[[noreturn]] void exec_tool(const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(ZYR_REPLAY_BINARY)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(ZYR_REPLAY_BINARY, argv.data());
    _exit(127);
}

// In a child: folder becomes a tmpfs of `bytes`, made ready by prepare, the tool runs on it, and what it
// left is copied back into the folder once the tmpfs is gone. Ends as the tool ended; 77 where the system
// allows no mount namespace.
template <typename Prepare>
[[noreturn]] void run_on_tmpfs(const fs::path& folder, rlim_t bytes, Prepare prepare) {
    const std::string size = "size=" + std::to_string(bytes);
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) != 0)
        _exit(77);
    const std::vector<std::string> args = prepare(folder);
    const pid_t tool = fork();
    if (tool == 0) exec_tool(args);
    int status = 0;
    waitpid(tool, &status, 0);
    const fs::path kept = folder.string() + ".kept";
    fs::copy(folder, kept, fs::copy_options::recursive);
    umount(folder.c_str());
    fs::copy(kept, folder, fs::copy_options::recursive);
    fs::remove_all(kept);
    if (WIFSIGNALED(status)) {
        std::signal(WTERMSIG(status), SIG_DFL);
        raise(WTERMSIG(status));
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 126);
}

// The tool started with args; its standard error goes to a pipe, which no limit cuts.
template <typename Prepare>
Started start_on(Disk disk, rlim_t bytes, const fs::path& folder, Prepare prepare) {
    int err[2];
    if (pipe(err) != 0) return {};
    const pid_t pid = fork();
    if (pid != 0) {
        close(err[1]);
        return {pid, err[0]};
    }
    if (dup2(err[1], 2) < 0 || !std::freopen("/dev/null", "w", stdout)) _exit(126);
    close(err[0]);
    close(err[1]);
    if (disk == Disk::tmpfs) run_on_tmpfs(folder, bytes, prepare);
    const rlimit limit{bytes, no_limit};
    setrlimit(RLIMIT_FSIZE, &limit);
    exec_tool(prepare(folder));
}

// The tool started with args, its standard output a pipe whose read end is out.
Started start_piped(const std::vector<std::string>& args, int& out) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid != 0) {
        close(fds[1]);
        out = fds[0];
        return {pid, -1};
    }
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    exec_tool(args);
}

// Waits (at most a minute) until file holds at least bytes.
void wait_until_bigger(const fs::path& file, std::uintmax_t bytes) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const auto size = [&] {
        std::error_code error;
        const std::uintmax_t now = fs::file_size(file, error);
        return error ? 0 : now;
    };
    while (size() < bytes && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

Started start(const std::vector<std::string>& args, rlim_t file_limit = no_limit) {
    return start_on(Disk::file_limit, file_limit, ".", [&](const fs::path&) { return args; });
}

Ended wait_for(const Started& run) {
    Ended e;
    char block[4096];
    for (ssize_t n; (n = read(run.err, block, sizeof block)) > 0;)
        e.err.append(block, static_cast<std::size_t>(n));
    close(run.err);
    int status = 0;
    waitpid(run.pid, &status, 0);
    if (WIFEXITED(status)) e.code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) e.signal = WTERMSIG(status);
    return e;
}

// Whether this system lets a test mount a tmpfs of its own.
bool private_mounts_allowed(const fs::path& folder) {
    fs::create_directories(folder);
    const Started probe = start_on(Disk::tmpfs, 1 << 20, folder,
                                   [](const fs::path&) { return std::vector<std::string>{"--version"}; });
    return wait_for(probe).code == 0;
}

// A few runs at once, each in a folder of its own made ready by prepare(folder).
template <typename Prepare>
std::vector<Ended> run_all(const fs::path& base, Disk disk, const std::vector<rlim_t>& sizes,
                           Prepare prepare) {
    std::vector<Ended> ends(sizes.size());
    constexpr std::size_t at_once = 4;
    for (std::size_t first = 0; first < sizes.size(); first += at_once) {
        std::vector<Started> runs;
        for (std::size_t i = first; i < std::min(sizes.size(), first + at_once); ++i) {
            const fs::path folder = base / std::to_string(i);
            fs::create_directories(folder);
            runs.push_back(start_on(disk, sizes[i], folder, prepare));
        }
        for (std::size_t i = first; i < first + runs.size(); ++i) ends[i] = wait_for(runs[i - first]);
    }
    return ends;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Each byte of the last `each` below size, then a few further down, and size itself (the disk just big
// enough).
std::vector<rlim_t> limits_below(std::uint64_t size, std::uint64_t each, std::uint64_t down_to_step,
                                 std::uint64_t down_to) {
    std::vector<rlim_t> limits;
    for (std::uint64_t d = 1; d <= each && d <= size; ++d) limits.push_back(size - d);
    for (std::uint64_t d = each + down_to_step; d <= down_to && d <= size; d += down_to_step)
        limits.push_back(size - d);
    limits.push_back(size);
    return limits;
}

class ReplayOutputs : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("zyr-replay-outputs-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const char* name) const { return (dir_ / name).string(); }

    // One run to its end with no limit: the sizes every full disk is measured against.
    Ended whole_run(const std::vector<std::string>& args) {
        fs::create_directories(dir_ / "whole");
        return wait_for(start(args));
    }

    fs::path dir_;
};

// Each page of the last `count` pages of a file of size bytes, and one more: tmpfs sizes around its end.
std::vector<rlim_t> pages_around(std::uint64_t size, std::uint64_t count) {
    std::vector<rlim_t> sizes;
    const std::uint64_t last = (size + 4095) / 4096 + 1;
    for (std::uint64_t page = last > count ? last - count : 1; page <= last; ++page)
        sizes.push_back(page * 4096);
    return sizes;
}

// What a disk too small said: EFBIG past a file size limit, ENOSPC on a full tmpfs.
std::string reason_on(Disk disk) {
    return disk == Disk::tmpfs ? "No space left on device" : "File too large";
}

// A whole run's file: its size, and the room it takes on a disk (less, where it has holes).
struct WholeSize {
    WholeSize(std::uint64_t size) : bytes(size), on_disk(size) {}  // a file without holes
    WholeSize(std::uint64_t size, std::uint64_t room) : bytes(size), on_disk(room) {}
    std::uint64_t bytes;
    std::uint64_t on_disk;
};

// One output's runs on disks of each size: prepare makes a run's folder ready (an old file, say) and gives
// its arguments; check(folder, ended, reason, must_fail) reads what the run left. A file size limit counts
// the file's size; on a tmpfs the whole file needs the pages it takes and the tool's others, so only a disk
// smaller than those must fail.
template <typename Prepare, typename Check>
void sweep(const fs::path& base, WholeSize whole, Prepare prepare, Check check) {
    for (Disk disk : {Disk::file_limit, Disk::tmpfs}) {
        const fs::path runs = base / (disk == Disk::tmpfs ? "tmpfs" : "limit");
        if (disk == Disk::tmpfs && !private_mounts_allowed(base / "probe")) {
            std::cout << "no tmpfs of its own here: the full tmpfs is not tried\n";
            continue;
        }
        const std::uint64_t needed = disk == Disk::tmpfs ? whole.on_disk : whole.bytes;
        const std::vector<rlim_t> sizes =
            disk == Disk::tmpfs ? pages_around(needed, 8) : limits_below(needed, 24, 997, 8000);
        const std::vector<Ended> ends = run_all(runs, disk, sizes, prepare);
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            SCOPED_TRACE((disk == Disk::tmpfs ? "tmpfs of " : "file size limit ") + std::to_string(sizes[i]) +
                         " for " + std::to_string(needed) + " bytes");
            check(runs / std::to_string(i), ends[i], reason_on(disk), sizes[i] < needed);
        }
    }
}

// The booklet on a disk that fills in its last bytes (where its last write and the file's close come): the
// failure is exit code 4 with one line saying why, and the old booklet stays, with nothing beside it.
TEST_F(ReplayOutputs, ABookletCutShortByAFullDiskNeverTakesTheOldOnesPlace) {
    const fs::path whole_pdf = dir_ / "whole" / "b.pdf";
    ASSERT_EQ(whole_run({"--booklet", whole_pdf.string()}).code, 0);
    const std::uint64_t size = fs::file_size(whole_pdf);
    const auto prepare = [](const fs::path& folder) {
        std::ofstream(folder / "b.pdf") << "old booklet";
        return std::vector<std::string>{"--booklet", (folder / "b.pdf").string()};
    };
    const auto check = [&](const fs::path& folder, const Ended& end, const std::string& reason,
                           bool must_fail) {
        const std::string booklet = file_bytes(folder / "b.pdf");
        EXPECT_EQ(names_in(folder), std::vector<std::string>{"b.pdf"});
        if (end.code == 0 && !must_fail) {
            EXPECT_EQ(booklet.size(), size);
            EXPECT_TRUE(booklet.ends_with("%%EOF\n"));
            return;
        }
        EXPECT_EQ(end.code, 4) << "ended by signal " << end.signal;
        EXPECT_EQ(end.err, "zyrkonada-replay: cannot write booklet '" + (folder / "b.pdf").string() +
                               "': " + reason + "; no booklet written\n");
        EXPECT_TRUE(booklet == "old booklet") << "the old booklet is lost";
    };
    sweep(dir_ / "runs", size, prepare, check);
}

// A WAV file on a disk that fills at each byte near its end keeps the whole samples that reached it, the
// same as the whole run's, under a header that says so.
TEST_F(ReplayOutputs, AWavCutShortByAFullDiskKeepsATrueHeaderOverItsFirstSamples) {
    const std::vector<std::string> keys{"Enter", "@12000", "Esc"};
    std::vector<std::string> args{"--wav", (dir_ / "whole" / "s.wav").string()};
    args.insert(args.end(), keys.begin(), keys.end());
    ASSERT_EQ(whole_run(args).code, 0);
    const std::string whole = file_bytes(dir_ / "whole" / "s.wav");
    const auto prepare = [&](const fs::path& folder) {
        std::vector<std::string> a{"--wav", (folder / "s.wav").string()};
        a.insert(a.end(), keys.begin(), keys.end());
        return a;
    };
    const auto check = [&](const fs::path& folder, const Ended& end, const std::string& reason,
                           bool must_fail) {
        const std::string bytes = file_bytes(folder / "s.wav");
        if (end.code == 0 && !must_fail) {
            EXPECT_TRUE(bytes == whole);
            return;
        }
        EXPECT_EQ(end.code, 4) << "ended by signal " << end.signal;
        ASSERT_GE(bytes.size(), 44u);
        EXPECT_EQ(bytes.size() % 2, 0u) << "whole samples only";
        EXPECT_EQ(u32_at(bytes, 4), bytes.size() - 8);
        EXPECT_EQ(u32_at(bytes, 40), bytes.size() - 44);
        EXPECT_TRUE(whole.substr(44).starts_with(bytes.substr(44))) << "not the run's first samples";
        EXPECT_NE(end.err.find("(" + reason + "); its header says the " +
                               std::to_string((bytes.size() - 44) / 2 * 1000 / 44100) +
                               " ms of sound that reached it\n"),
                  std::string::npos)
            << end.err;
    };
    // Its silent pages are holes, which take no room on the disk.
    struct stat whole_file {};
    ASSERT_EQ(stat((dir_ / "whole" / "s.wav").c_str(), &whole_file), 0);
    sweep(dir_ / "runs", WholeSize(whole.size(), static_cast<std::uint64_t>(whole_file.st_blocks) * 512),
          prepare, check);

    // A disk that takes less than the header: no file at all.
    for (rlim_t small : {rlim_t{0}, rlim_t{43}}) {
        const Ended end = wait_for(start(prepare(dir_), small));
        EXPECT_EQ(end.code, 4) << small;
        EXPECT_FALSE(fs::exists(dir_ / "s.wav")) << small;
        EXPECT_NE(end.err.find("(File too large); the file is removed\n"), std::string::npos) << end.err;
    }
}

// A log on a disk that fills near its end keeps whole lines, the run's own, and the message names the
// reason and what was kept; a last error line, if it fits, is whole too.
TEST_F(ReplayOutputs, ALogCutShortByAFullDiskKeepsWholeLinesAndSaysWhichAndWhy) {
    const std::vector<std::string> keys{"F1", "Enter", "Esc", "Esc"};
    std::vector<std::string> args{"--log", (dir_ / "whole" / "log.txt").string()};
    args.insert(args.end(), keys.begin(), keys.end());
    ASSERT_EQ(whole_run(args).code, 0);
    const std::vector<std::string> whole = lines_of(file_bytes(dir_ / "whole" / "log.txt"));
    const auto prepare = [&](const fs::path& folder) {
        std::vector<std::string> a{"--log", (folder / "log.txt").string()};
        a.insert(a.end(), keys.begin(), keys.end());
        return a;
    };
    const auto check = [&](const fs::path& folder, const Ended& end, const std::string& reason,
                           bool must_fail) {
        const fs::path log = folder / "log.txt";
        const std::string text = file_bytes(log);
        if (end.code == 0 && !must_fail) {
            EXPECT_EQ(lines_of(text), whole);
            return;
        }
        EXPECT_EQ(end.code, 4) << "ended by signal " << end.signal;
        EXPECT_TRUE(text.empty() || text.ends_with('\n')) << "a half line at the end";
        std::vector<std::string> lines = lines_of(text);
        if (!lines.empty() && lines.back().find(" error \"") != std::string::npos) {
            EXPECT_NE(lines.back().find(" error \"cannot write log file"), std::string::npos) << lines.back();
            lines.pop_back();
        }
        ASSERT_LE(lines.size(), whole.size());
        EXPECT_TRUE(std::equal(lines.begin(), lines.end(), whole.begin())) << "not the run's lines";
        const std::string kept = lines.empty()
                                     ? "it is empty"
                                     : "it keeps its first " + std::to_string(lines.size()) + " lines, to " +
                                           lines.back().substr(0, lines.back().find(' ')) + " ms";
        EXPECT_EQ(end.err, "zyrkonada-replay: cannot write log file '" + log.string() + "' (" + reason +
                               "); " + kept + "\n");
    };
    sweep(dir_ / "runs", fs::file_size(dir_ / "whole" / "log.txt"), prepare, check);
}

// A shot on a disk that fills while it is written: the old picture stays as it was, with no part of the new
// one beside it.
TEST_F(ReplayOutputs, AShotCutShortByAFullDiskLeavesTheOldPictureAsItWas) {
    const std::vector<std::string> keys{"Enter", "shot:menu", "Esc"};
    std::vector<std::string> args{"--shots", (dir_ / "whole" / "shots").string()};
    args.insert(args.end(), keys.begin(), keys.end());
    ASSERT_EQ(whole_run(args).code, 0);
    const std::uint64_t size = fs::file_size(dir_ / "whole" / "shots" / "menu.png");
    const auto prepare = [&](const fs::path& folder) {
        fs::create_directories(folder / "shots");
        std::ofstream(folder / "shots" / "menu.png") << "old picture";
        std::vector<std::string> a{"--shots", (folder / "shots").string()};
        a.insert(a.end(), keys.begin(), keys.end());
        return a;
    };
    const auto check = [&](const fs::path& folder, const Ended& end, const std::string& reason,
                           bool must_fail) {
        const fs::path shots = folder / "shots";
        EXPECT_EQ(names_in(shots), std::vector<std::string>{"menu.png"});
        const std::string png = file_bytes(shots / "menu.png");
        if (end.code == 0 && !must_fail) {
            EXPECT_EQ(png.size(), size);
            return;
        }
        EXPECT_EQ(end.code, 4) << "ended by signal " << end.signal;
        EXPECT_TRUE(png == "old picture") << "the old picture is lost";
        EXPECT_EQ(end.err, "zyrkonada-replay: cannot write " + (shots / "menu.png").string() + " (" + reason +
                               "); no part of it is left\n");
    };
    sweep(dir_ / "runs", size, prepare, check);
}

// Killed at once (no cleaning up), the tool leaves a WAV file whose header is true to samples it holds, so
// it plays, and no part of a booklet.
TEST_F(ReplayOutputs, AKillLeavesAPlayableWavAndNoPartOfABooklet) {
    const fs::path wav = dir_ / "s.wav";
    // 20 minutes of sound, about 100 MB: the kill comes while it is written.
    const Started run = start({"--wav", wav.string(), "Enter", "@1200000", "Esc"});
    wait_until_bigger(wav, 4u << 20);
    kill(run.pid, SIGKILL);
    ASSERT_EQ(wait_for(run).signal, SIGKILL) << "it ended before the kill";
    const std::string bytes = file_bytes(wav);
    ASSERT_GE(bytes.size(), 4u << 20);
    EXPECT_GT(u32_at(bytes, 40), 1u << 20) << "the header says no sound over megabytes of it";
    EXPECT_LE(u32_at(bytes, 40), bytes.size() - 44) << "the header says more than the file holds";
    EXPECT_EQ(u32_at(bytes, 4), u32_at(bytes, 40) + 36);

    const fs::path out = dir_ / "out";
    fs::create_directories(out);
    std::ofstream(out / "b.pdf") << "old booklet";
    for (int delay_ms : {20, 60, 120}) {
        const Started booklet = start({"--booklet", (out / "b.pdf").string()});
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
        kill(booklet.pid, SIGKILL);
        wait_for(booklet);
        EXPECT_EQ(names_in(out), std::vector<std::string>{"b.pdf"}) << "killed after " << delay_ms << " ms";
        EXPECT_TRUE(file_bytes(out / "b.pdf") == "old booklet" ||
                    file_bytes(out / "b.pdf").ends_with("%%EOF\n"));
    }
}

// Every file in folder with its bytes (a FIFO or a node as its kind), to see that a refused run touched none.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::file_status status = fs::symlink_status(entry.path());
        std::string what;
        if (fs::is_symlink(status))
            what = "-> " + fs::read_symlink(entry.path()).string();
        else if (fs::is_regular_file(status))
            what = file_bytes(entry.path());
        else
            what = "kind " + std::to_string(static_cast<int>(status.type()));
        files[fs::relative(entry.path(), folder).string()] = what;
    }
    return files;
}

// Odd output paths are refused with exit code 2 before anything runs, every file left as it was: a
// directory, a FIFO or a device where a file is renamed into place, two outputs (or an output and a script)
// on one file however it is named, an empty name.
TEST_F(ReplayOutputs, OddOutputPathsAreRefusedBeforeAnythingRuns) {
    const fs::path d = dir_ / "d";
    const auto p = [&](const char* name) { return (d / name).string(); };
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{"--log", p("folder"), "Esc"}, "--log '" + p("folder") + "' is a directory"},
        {{"--wav", p("folder"), "Esc"}, "--wav '" + p("folder") + "' is a directory"},
        {{"--booklet", p("fifo")}, "--booklet '" + p("fifo") + "' is not a regular file"},
        {{"--booklet", p("folder")}, "--booklet '" + p("folder") + "' is a directory"},
        {{"--shots", p("shots"), "Enter", "shot:fifo", "Esc"},
         "the shot fifo '" + p("shots") + "/fifo.png' is not a regular file"},
        {{"--shots", p("shots"), "--shot-at", "5:null", "Esc"},
         "the shot null '" + p("shots") + "/null.png' is not a regular file"},
        {{"--shots", p("shots"), "Enter", "shot:folder", "Esc"},
         "the shot folder '" + p("shots") + "/folder.png' is a directory"},
        {{"--log", p("new"), "--wav", p("new"), "Esc"},
         "--log '" + p("new") + "' and --wav '" + p("new") + "' are one file"},
        {{"--log", p("old.txt"), "--wav", p("../d/old.txt"), "Esc"}, "are one file"},
        {{"--log", p("hard.txt"), "--wav", p("old.txt"), "Esc"}, "are one file"},
        {{"--log", p("link.txt"), "--wav", p("old.txt"), "Esc"}, "are one file"},
        {{"--log", p("shots/s001.png"), "--shots", p("shots"), "Enter", "shot:s001", "Esc"},
         "--log '" + p("shots/s001.png") + "' and the shot s001 '" + p("shots") + "/s001.png' are one file"},
        {{"--log", p("new-shots/a.png"), "--shots", p("new-shots"), "--shot-at", "5:a", "Esc"},
         "are one file"},
        {{"--script", p("s.txt"), "--log", p("s.txt")},
         "--script '" + p("s.txt") + "' and --log '" + p("s.txt") + "' are one file"},
        {{"--wav", p("s-link.txt"), "--script", p("s.txt")}, "are one file"},
        {{"--wav", ""}, "invalid value '' for '--wav' (a file name)"},
        {{"--log", ""}, "invalid value '' for '--log' (a file name)"},
        {{"--shots", ""}, "invalid value '' for '--shots' (a file name)"},
        {{"--booklet", ""}, "invalid value '' for '--booklet' (a file name)"},
    };
    for (const Case& c : cases) {
        fs::remove_all(d);
        fs::create_directories(d / "folder");
        fs::create_directories(d / "shots" / "folder.png");
        ASSERT_EQ(mkfifo(p("fifo").c_str(), 0644), 0);
        ASSERT_EQ(mkfifo(p("shots/fifo.png").c_str(), 0644), 0);
        fs::create_symlink("/dev/null", d / "shots" / "null.png");
        std::ofstream(d / "old.txt") << "old";
        std::ofstream(d / "shots" / "s001.png") << "old shot";
        std::ofstream(d / "s.txt") << "Enter Esc";
        fs::create_hard_link(d / "old.txt", d / "hard.txt");
        fs::create_symlink("old.txt", d / "link.txt");
        fs::create_symlink("s.txt", d / "s-link.txt");
        const std::map<std::string, std::string> before = snapshot(d);
        std::string shown;
        for (const std::string& a : c.args) shown += "'" + a + "' ";
        const Ended end = wait_for(start(c.args));
        EXPECT_EQ(end.code, 2) << shown << end.err;
        EXPECT_NE(end.err.find(c.says), std::string::npos) << shown << "said: " << end.err;
        EXPECT_EQ(snapshot(d), before) << shown;
    }
}

// Reads everything from a FIFO (or a pipe) on a thread of its own, up to `most` bytes, then closes it.
class Reader {
  public:
    Reader(const fs::path& fifo, std::size_t most = SIZE_MAX)
        : thread_([this, fifo, most] {
              const int fd = open(fifo.c_str(), O_RDONLY);
              char block[65536];
              for (ssize_t n; bytes_.size() < most && (n = read(fd, block, sizeof block)) > 0;)
                  bytes_.append(block, static_cast<std::size_t>(n));
              close(fd);
          }) {}
    const std::string& bytes() {
        if (thread_.joinable()) thread_.join();
        return bytes_;
    }
    ~Reader() { bytes(); }

  private:
    std::string bytes_;
    std::thread thread_;
};

// Kills a run that does not end within seconds, so a run that hangs fails its test instead.
Ended wait_at_most(const Started& run, int seconds) {
    std::atomic<bool> ended{false};
    std::thread guard([&] {
        for (int i = 0; i < seconds * 100 && !ended; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!ended) kill(run.pid, SIGKILL);
    });
    Ended end = wait_for(run);
    ended = true;
    guard.join();
    return end;
}

// Outputs that are not regular files are written as streams: no seek, nothing cut or removed, the WAV's
// header saying its sizes are unknown; a stream that fails (a reader gone, a full device) ends the run with
// code 4 and the path still there.
TEST_F(ReplayOutputs, AFifoOrADeviceIsWrittenAsAStreamAndNeverRemoved) {
    // Seconds of silence before Esc, which the file keeps as a hole and the stream gets as zeros.
    const std::vector<std::string> keys{"Enter", "@12000", "Esc"};
    const auto with = [&](std::vector<std::string> args) {
        args.insert(args.end(), keys.begin(), keys.end());
        return args;
    };
    ASSERT_EQ(wait_for(start(with({"--wav", path("file.wav"), "--log", path("file.txt")}))).code, 0);
    const std::string wav = file_bytes(path("file.wav")), log = file_bytes(path("file.txt"));

    ASSERT_EQ(mkfifo(path("wav.fifo").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo(path("log.fifo").c_str(), 0644), 0);
    {
        Reader wav_reader(path("wav.fifo")), log_reader(path("log.fifo"));
        const Ended end =
            wait_at_most(start(with({"--wav", path("wav.fifo"), "--log", path("log.fifo")})), 20);
        EXPECT_EQ(end.code, 0) << end.signal << " " << end.err;
        const std::string streamed = wav_reader.bytes();
        ASSERT_EQ(streamed.size(), wav.size());
        EXPECT_EQ(u32_at(streamed, 4), 0xFFFFFFFFu) << "a stream's sizes are unknown";
        EXPECT_EQ(u32_at(streamed, 40), 0xFFFFFFFFu);
        EXPECT_TRUE(streamed.substr(44) == wav.substr(44)) << "the same sound as into a file";
        EXPECT_EQ(log_reader.bytes(), log);
    }
    EXPECT_TRUE(fs::is_fifo(path("wav.fifo"))) << "the FIFO is removed";

    // A reader that leaves after 100 KB: the write fails and says why.
    {
        Reader leaving(path("wav.fifo"), 100000);
        const Ended end = wait_at_most(start(with({"--wav", path("wav.fifo")})), 20);
        EXPECT_EQ(end.code, 4) << "ended by signal " << end.signal;
        EXPECT_NE(end.err.find("cannot write WAV file '" + path("wav.fifo") + "' (Broken pipe); "),
                  std::string::npos)
            << end.err;
    }
    EXPECT_TRUE(fs::is_fifo(path("wav.fifo")));

    // A device that takes nothing: /dev/full's own kind of node, made here so that nothing of the system's
    // is at stake.
    if (mknod(path("full").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        std::cout << "no device node can be made here: the full device is not tried\n";
    } else {
        const Ended end = wait_at_most(start(with({"--wav", path("full")})), 20);
        EXPECT_EQ(end.code, 4) << "ended by signal " << end.signal;
        EXPECT_EQ(end.err, "zyrkonada-replay: cannot write WAV file '" + path("full") +
                               "' (No space left on device); not even its header went out\n");
        EXPECT_TRUE(fs::is_character_file(path("full"))) << "the device node is removed";
    }

    // Standard output when it is a pipe: the log as into a file.
    int out = -1;
    const Started piped_run = start_piped(with({"--log", "/dev/fd/1"}), out);
    std::string piped;
    char block[4096];
    for (ssize_t n; (n = read(out, block, sizeof block)) > 0;)
        piped.append(block, static_cast<std::size_t>(n));
    close(out);
    EXPECT_EQ(wait_for(piped_run).code, 0);
    EXPECT_EQ(piped, log);
}

// A stop signal ends a run that waits on a stream nobody reads (a FIFO without a reader yet, one whose reader
// stopped reading, a pipe left full) at once, as killed by the signal, never by SIGPIPE later.
TEST_F(ReplayOutputs, AStopSignalEndsARunBlockedOnAStream) {
    ASSERT_EQ(mkfifo(path("wav.fifo").c_str(), 0644), 0);
    struct Case {
        const char* what;
        bool reader;  // a reader that opens the FIFO and never reads
    };
    for (const Case& c : {Case{"no reader", false}, Case{"a reader that never reads", true}}) {
        int held = -1;
        std::thread opener;
        if (c.reader) opener = std::thread([&] { held = open(path("wav.fifo").c_str(), O_RDONLY); });
        const Started run =
            start({"--wav", path("wav.fifo"), "--log", path("log.txt"), "Enter", "@600000", "Esc"});
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        const auto sent = std::chrono::steady_clock::now();
        kill(run.pid, SIGTERM);
        const Ended end = wait_at_most(run, 10);
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent);
        if (opener.joinable()) opener.join();
        if (held >= 0) close(held);
        EXPECT_EQ(end.signal, SIGTERM) << c.what << ": exit " << end.code << " signal " << end.signal;
        EXPECT_LT(took.count(), 2000) << c.what;
        std::cout << c.what << ": ended " << took.count() << " ms after SIGTERM\n";
        const std::string log = file_bytes(path("log.txt"));
        EXPECT_TRUE(log.ends_with(" error \"stopped by SIGTERM\"\n"))
            << c.what << ": " << log.substr(log.size() - std::min<std::size_t>(log.size(), 100));
        EXPECT_TRUE(fs::is_fifo(path("wav.fifo")));
    }

    // The log into a pipe nobody reads ("| sleep 3"): the stop, not SIGPIPE once the reader is gone.
    int out = -1;
    const Started full = start_piped({"--log", "/dev/fd/1", "--script", ZYR_LESSON_TOUR}, out);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto sent = std::chrono::steady_clock::now();
    kill(full.pid, SIGTERM);
    const Ended end = wait_for(full);
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent);
    close(out);
    EXPECT_EQ(end.signal, SIGTERM) << "exit " << end.code;
    EXPECT_LT(took.count(), 2000);
    std::cout << "a full pipe: ended " << took.count() << " ms after SIGTERM\n";
}

// A stop while the sound is caught up (a long wait's silence written at the run's end): the WAV holds the
// sound up to the stop's time, the time of the log's last line.
TEST_F(ReplayOutputs, AStopLeavesTheSoundUpToTheLogsLastTime) {
    const fs::path wav = dir_ / "s.wav";
    const Started run = start({"--wav", wav.string(), "--log", path("log.txt"), "Enter", "@1200000", "Esc"});
    wait_until_bigger(wav, 4u << 20);
    kill(run.pid, SIGTERM);
    ASSERT_EQ(wait_for(run).signal, SIGTERM) << "it ended before the stop";
    const std::string log = file_bytes(path("log.txt"));
    ASSERT_TRUE(log.ends_with(" error \"stopped by SIGTERM\"\n")) << log;
    const std::size_t last = log.rfind('\n', log.size() - 2) + 1;
    const std::int64_t last_ms = std::stoll(log.substr(last));
    EXPECT_EQ(last_ms, 1200000);
    const std::string bytes = file_bytes(wav);
    EXPECT_EQ(bytes.size(), 44u + 2u * static_cast<std::size_t>((last_ms * 44100 + 500) / 1000))
        << "the sound ends before the log's last time";
    EXPECT_EQ(u32_at(bytes, 40), bytes.size() - 44);
}

}  // namespace
