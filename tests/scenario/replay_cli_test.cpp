// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// zyrkonada-replay as a user runs it: arguments, files written, exit codes.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "host/contrast.h"
#include "support/file_bytes.h"

namespace {

namespace fs = std::filesystem;

// Starts the replay tool as a separate process and judges it by its exit code, its messages and
// the files it leaves. The fixture gives each test a folder of its own, and run() passes a command
// line to the shell and collects code and standard error. Tests that need a memory or file size
// limit set it in a bash shell of their own, and tests that send signals fork and exec the tool
// directly to have its process id. The readers for PNG pixels and little-endian numbers then check
// that pictures and WAV headers are whole. The tests expect exit code 2 for bad arguments, 3 when
// the tokens run out, 4 for the tool's own failures and 1 when graphics do not start.
struct CliRun {
    // Remains -1 when there is no exit code to report.
    int code = -1;
    std::string err;
};

using zyr::testing::file_bytes;
using zyr::testing::names_in;
using zyr::testing::u32_at;

// A shot's pixels as 0xRRGGBB, empty if it cannot be read.
std::vector<std::uint32_t> read_rgb(const std::string& path) {
    png_image image{};
    // libpng's simplified reader refuses an image whose version field is not set beforehand.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // Set after the header is read, which fills in the file's own format. It asks for three bytes
    // per pixel, and PNG_IMAGE_SIZE below depends on it.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps, so the buffer can be walked in steps of
    // three.
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return {};
    std::vector<std::uint32_t> pixels;
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
        pixels.push_back(std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 | bytes[i + 2]);
    return pixels;
}

// Packs a palette colour the way read_rgb packs a pixel, so the two compare directly.
std::uint32_t rgb_of(zyr::Rgb c) {
    return std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

class ReplayCli : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep test processes running side by side out of each
        // other's folders.
        dir_ = fs::temp_directory_path() / ("zyr-replay-cli-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left, so a test cannot pass on
        // old files.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // args are passed through the shell as written.
    CliRun run(const std::string& args) {
        return run_command(std::string("'") + ZYR_REPLAY_BINARY + "' " + args);
    }
    // A shell command, its output in stdout.txt.
    CliRun run_command(const std::string& command_line) {
        const fs::path err = dir_ / "stderr.txt";
        const std::string command =
            command_line + " >'" + (dir_ / "stdout.txt").string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        return CliRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1, file_bytes(err)};
    }
    std::string path(const char* name) const { return (dir_ / name).string(); }

    // Created in SetUp and deleted with everything in it in TearDown, so tests write only below
    // it.
    fs::path dir_;
};

TEST_F(ReplayCli, BadArgumentsGiveAMessageAndExitCode2) {
    struct Case {
        const char* args;
        const char* message_part;
    };
    const Case cases[] = {
        {"--frobnicate", "unrecognised option '--frobnicate' (try --help)"},
        {"hello", "unknown token 'hello'"},
        {"'\"unclosed'", "without its closing"},
        {"--time-of-day 25:00:00.00", "invalid value '25:00:00.00' for '--time-of-day' (HH:MM:SS.hh"},
        {"--time-of-day 10:00", "invalid value '10:00' for '--time-of-day'"},
        {"--script /nonexistent/script.txt",
         "cannot read script file '/nonexistent/script.txt': it does not exist"},
        {"--script /tmp", "cannot read script file '/tmp': not a regular file"},
        {"--log", "option '--log' needs a value"},
        {"--shot-at 1500", "invalid value '1500' for '--shot-at' (MS:NAME"},
        {"--shot-at -5:x", "invalid value '-5:x' for '--shot-at'"},
        {"--shot-at=5:.hidden", "invalid value '5:.hidden' for '--shot-at'"},
        {"--speed 3", "invalid value '3' for '--speed' (1, 2, 4 or 8)"},
        {"--speed 0", "invalid value '0' for '--speed'"},
        {"--speed=16", "invalid value '16' for '--speed'"},
        {"--speed 2.0", "invalid value '2.0' for '--speed'"},
        {"--speed ' 2'", "invalid value ' 2' for '--speed'"},
        {"--speed fast", "invalid value 'fast' for '--speed'"},
        {"--speed", "option '--speed' needs a value"},
        {"--contrast low", "invalid value 'low' for '--contrast' (standard or high)"},
        {"--contrast", "option '--contrast' needs a value"},
        {"--booklet", "option '--booklet' needs a value"},
        {"--booklet x.pdf Enter", "--booklet takes no other options or tokens"},
        {"--log x.txt --booklet x.pdf", "--booklet takes no other options or tokens"},
        {"--booklet x.pdf --booklet-look glossy",
         "invalid value 'glossy' for '--booklet-look' (paper or screen)"},
        {"--booklet-look screen", "--booklet-look goes with --booklet"},
        {"--start kelvin_page",
         "invalid value 'kelvin_page' for '--start' (heat_page, temperature_page, mass_page"},
        {"--start", "option '--start' needs a value"},
        {"--booklet x.pdf --start heat_page", "--booklet takes no other options or tokens"},
        {"--booklet x.pdf --booklet-look screen --log x.txt", "--booklet takes no other options or tokens"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.code, 2) << c.args;
        EXPECT_NE(r.err.find(c.message_part), std::string::npos) << c.args << " said: " << r.err;
        EXPECT_TRUE(r.err.starts_with("zyrkonada-replay: ")) << c.args << " said: " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args << ": one line, said: " << r.err;
    }
}

// --start opens the topic at once: the main menu is drawn and left for it, no title before.
TEST_F(ReplayCli, StartOpensTheTopicPastTheTitle) {
    const CliRun r = run("--start mass_page --log '" + path("log.txt") + "' Enter Esc Esc");
    EXPECT_EQ(r.code, 0) << r.err;
    const std::string log = file_bytes(path("log.txt"));
    const std::size_t menu = log.find(" screen main_menu\n"), page = log.find(" screen mass_page\n");
    ASSERT_NE(menu, std::string::npos) << log;
    ASSERT_NE(page, std::string::npos) << log;
    EXPECT_LT(menu, page);
    EXPECT_NE(log.find(" screen main_menu\n", page), std::string::npos) << "Esc leads to the main menu";
    EXPECT_EQ(log.find("Program edukacyjny"), std::string::npos) << "the title was drawn";
}

TEST_F(ReplayCli, WritesLogShotsAndSpeaker) {
    // Covers both places for a script comment, a line of its own and the rest of a line after a
    // token.
    std::ofstream(path("script.txt")) << "# the title, then the menu\nEnter   # ends the title's wait\n";
    const CliRun r = run("--script '" + path("script.txt") + "' --log '" + path("log.txt") + "' --wav '" +
                         path("speaker.wav") + "' --shots '" + path("shots") +
                         "' --shot-at 4000:chime --time-of-day 08:15:00.00 shot:menu");
    EXPECT_EQ(r.code, 3) << "the tokens run out at the main menu; stderr: " << r.err;

    const std::string log = file_bytes(path("log.txt"));
    // Log lines begin with the time in milliseconds. The Enter is typed at 0, but the menu comes
    // only after the 8 seconds of chimes, so its shot and the exit both carry 8000.
    EXPECT_TRUE(log.ends_with("8000 shot menu\n8000 exit 3\n")) << log;
    EXPECT_NE(log.find("0 key 13\n"), std::string::npos) << "Enter typed at the title's poll";
    EXPECT_NE(log.find("0 tone 800\n80 silence\n"), std::string::npos) << "the chime starts at once";

    EXPECT_NE(log.find("4000 shot chime\n"), std::string::npos) << "in the middle of the title's chimes";
    for (const char* shot : {"shots/menu.png", "shots/chime.png"}) {
        const std::string png = file_bytes(path(shot));
        // The PNG signature is eight bytes long and has the letters PNG in its second to fourth
        // byte.
        ASSERT_GE(png.size(), 8u) << shot;
        EXPECT_EQ(png.substr(1, 3), "PNG") << shot;
    }

    // 8 s of speaker: a 44-byte header and 16-bit mono samples at 44 100 Hz.
    const std::string wav = file_bytes(path("speaker.wav"));
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    // 44 + 2 * 8 * 44100 = 705644 bytes, so the sound lasts exactly as long as the run.
    EXPECT_EQ(wav.size(), 44u + 2u * 8 * 44100);
}

// The title is said at once, the menu when the program waits in it after the title's 8 s chime, the test
// at once after F9.
TEST_F(ReplayCli, SpokenWritesWhatAPupilHearsWithItsTimes) {
    const CliRun r = run("--spoken '" + path("spoken.txt") + "' Enter F9");
    EXPECT_EQ(r.code, 3) << r.err;
    const std::string spoken = file_bytes(path("spoken.txt"));
    EXPECT_TRUE(
        spoken.starts_with("0 Program edukacyjny\n0 Zyrkonada.\n0 Naciśnij Enter.\n8000 Menu główne.\n"
                           "8000 F1 – Ciepło.\n"))
        << spoken;
    EXPECT_NE(spoken.find("\n8000 Esc – Wyjście.\n8000 Test.\n8000 Aby kontynuować, naciśnij Esc.\n"),
              std::string::npos)
        << spoken;
}

TEST_F(ReplayCli, SpeedRunsTheLogAndTheSpeakerFaster) {
    // The three runs write to the same two files, so each result has to be read before the next
    // run.
    const std::string outputs = " --log '" + path("log.txt") + "' --wav '" + path("speaker.wav") + "'";
    ASSERT_EQ(run(outputs + " Enter shot:menu").code, 3);
    const std::string normal_log = file_bytes(path("log.txt"));
    ASSERT_EQ(run("--speed 1" + outputs + " Enter shot:menu").code, 3);
    EXPECT_EQ(file_bytes(path("log.txt")), normal_log)
        << "speed 1 is the normal pace, with no line of its own";

    const CliRun r = run("--speed 2 --shot-at 2000:chime" + outputs + " Enter shot:menu");
    EXPECT_EQ(r.code, 3) << r.err;
    const std::string log = file_bytes(path("log.txt"));
    // A changed pace is logged once, ahead of all other events.
    EXPECT_TRUE(log.starts_with("0 pace 2\n0 mode graphics\n")) << log.substr(0, 200);
    // At normal speed the first beat ends at 80 ms; at speed 2 it ends at 40 and the next one
    // starts at 80.
    EXPECT_NE(log.find("0 tone 800\n40 silence\n80 tone 800\n"), std::string::npos) << "the chime's beats";
    EXPECT_NE(log.find("2000 shot chime\n"), std::string::npos);
    EXPECT_TRUE(log.ends_with("4000 shot menu\n4000 exit 3\n")) << "the 8 s chime in 4 s";
    // 4 s of speaker; the chime's first beat 40 ms of 800 Hz.
    const std::string wav = file_bytes(path("speaker.wav"));
    ASSERT_EQ(wav.size(), 44u + 2u * 4 * 44100);
    std::vector<std::int16_t> samples((wav.size() - 44) / 2);
    // Copies the bytes as they are, which gives correct samples on a little-endian machine, the
    // byte order of WAV data.
    std::memcpy(samples.data(), wav.data() + 44, samples.size() * 2);
    std::size_t end = 0;
    int flips = 0;
    // Walks through the first beat up to the first zero sample, which is where silence begins, and
    // counts the changes of level on the way.
    for (; end < samples.size() && samples[end] != 0; ++end)
        if (end > 0 && samples[end] != samples[end - 1]) ++flips;
    EXPECT_EQ(end, 1764u) << "40 ms at 44.1 kHz";
    // 800 Hz has 1600 half waves a second, each 44100 / 1600 = 27.56 samples long. 1764 samples
    // hold 64 of them, with 63 changes in between.
    EXPECT_EQ(flips, 63) << "800 Hz: a flip every 27.56 samples";
}

TEST_F(ReplayCli, ScriptsAndTokensRunInTheOrderGivenEachEndingAToken) {
    // The end of the file has to end the token; otherwise this Enter would run into whatever is
    // given next.
    std::ofstream(path("a.txt")) << "Enter";  // no newline at the end
    std::ofstream(path("b.txt")) << "Esc";
    std::ofstream(path("open.txt")) << "\"abc";
    const CliRun r = run("--script '" + path("a.txt") + "' F1 --script '" + path("b.txt") + "' --log '" +
                         path("log.txt") + "'");
    EXPECT_EQ(r.code, 3) << r.err;
    std::string keys;
    std::istringstream log(file_bytes(path("log.txt")));
    // Drops the time in front and keeps the codes. F1 appears as the pair 0 59.
    for (std::string line; std::getline(log, line);)
        if (line.find(" key ") != std::string::npos) keys += line.substr(line.find(" key ")) + ";";
    EXPECT_EQ(keys, " key 13; key 0 59; key 27;") << "Enter, F1, Esc";

    // The open quote must be reported for its own file and not carried over into the next script.
    const CliRun open = run("--script '" + path("open.txt") + "' --script '" + path("b.txt") + "'");
    EXPECT_EQ(open.code, 2);
    EXPECT_NE(open.err.find("open.txt': line 1: quoted text without its closing"), std::string::npos)
        << open.err;
}

// A shot whose file is a directory is refused before the run: no log is begun. (A shot that fails during
// the run keeps the log up to it: see the full disk below.)
TEST_F(ReplayCli, AShotThatCannotBeWrittenIsRefusedBeforeTheRun) {
    fs::create_directories(path("shots/menu.png"));  // a directory where the file should go
    const CliRun r =
        run("--shots '" + path("shots") + "' --log '" + path("log.txt") + "' Enter shot:menu Esc");
    EXPECT_EQ(r.code, 2) << "refused up front";
    EXPECT_NE(r.err.find("the shot menu '" + path("shots/menu.png") + "' is a directory"), std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(path("log.txt"))) << "the run began";
}

TEST_F(ReplayCli, NoDisplayEndsWithTheErrorLineAndCode1) {
    // The shot at 5 ms can never be taken, because the run already ends at 0 ms. The tool has to
    // say so on standard error while the exit code stays 1.
    const CliRun r = run("--no-display --shot-at 5:late --log '" + path("log.txt") + "' Enter");
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("no shot late at 5 ms: the run ended at 0 ms"), std::string::npos) << r.err;
    const std::string log = file_bytes(path("log.txt"));
    EXPECT_NE(log.find("BGI Error: Graphics not initialized (use InitGraph)"), std::string::npos) << log;
    EXPECT_NE(log.find("exit 1"), std::string::npos) << log;
    EXPECT_EQ(log.find("tone"), std::string::npos) << "no sound before the error";
}

// The same run in both palettes: each pixel of the high-contrast shot is its standard colour's index shown
// through the high-contrast palette of the screen shown (the title's before the first screen, the
// thermometer pages' own on the temperature page); without the option the shot keeps the standard palette.
TEST_F(ReplayCli, ContrastHighWritesTheShotsThroughTheHighContrastPaletteOfTheirScreen) {
    const std::string shots = "shot:title Enter shot:menu";
    ASSERT_EQ(run("--shots '" + path("standard") + "' " + shots).code, 3);
    ASSERT_EQ(run("--contrast high --shots '" + path("high") + "' " + shots).code, 3);
    struct Case {
        const char* shot;
        const char* screen;
    };
    for (const Case c : {Case{"title", ""}, Case{"menu", "main_menu"}}) {
        const std::vector<std::uint32_t> standard =
            read_rgb(path(("standard/" + std::string(c.shot) + ".png").c_str()));
        const std::vector<std::uint32_t> high =
            read_rgb(path(("high/" + std::string(c.shot) + ".png").c_str()));
        ASSERT_EQ(standard.size(), 640u * 480u);
        ASSERT_EQ(high.size(), standard.size());
        const zyr::Palette& shown = zyr::palette_for(zyr::Contrast::high, c.screen);
        std::size_t changed = 0;
        for (std::size_t i = 0; i < standard.size(); ++i) {
            int index = 0;
            while (index < 16 && rgb_of(zyr::palette[index]) != standard[i]) ++index;
            ASSERT_LT(index, 16) << c.shot << ": pixel " << i << " of the standard shot is no palette colour";
            ASSERT_EQ(high[i], rgb_of(shown[index])) << c.shot << ": pixel " << i;
            changed += high[i] != standard[i];
        }
        EXPECT_GT(changed, standard.size() / 100) << c.shot;
    }
    EXPECT_EQ(read_rgb(path("standard/title.png"))[5 * 640 + 5], 0x0000AAu)
        << "the title's blue field, EGA blue";
    EXPECT_NE(&zyr::palette_for(zyr::Contrast::high, ""),
              &zyr::palette_for(zyr::Contrast::high, "main_menu"));
}

TEST_F(ReplayCli, HelpAndVersionAnswerOnStandardOutputWithExitCode0) {
    struct Case {
        const char* args;
        const char* says;
    };
    const Case cases[] = {
        {"--help", "usage: zyrkonada-replay"},
        {"--version", "zyrkonada-replay 0.2\n"},
        {"--shots x --version", "zyrkonada-replay 0.2\n"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.code, 0) << c.args << ": " << r.err;
        EXPECT_NE(file_bytes(dir_ / "stdout.txt").find(c.says), std::string::npos) << c.args;
        EXPECT_EQ(r.err, "") << c.args;
    }
}

// The booklet's PDF and font libraries are its own printer's: the replay tool starts without them.
TEST_F(ReplayCli, TheToolLoadsNoPdfOrFontLibrary) {
    const CliRun ldd = run_command("ldd '" + std::string(ZYR_REPLAY_BINARY) + "'");
    ASSERT_EQ(ldd.code, 0);
    const std::string libraries = file_bytes(dir_ / "stdout.txt");
    ASSERT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
    for (const char* library : {"libcairo", "libfontconfig", "libfreetype", "libX11", "libpixman"})
        EXPECT_EQ(libraries.find(library), std::string::npos) << library << " in:\n" << libraries;
}

// An answer that cannot be written (standard output on a full device) is a failure in both programs.
TEST_F(ReplayCli, HelpAndVersionIntoAFullDeviceExitWith4AndSaySo) {
    for (const char* program : {ZYR_REPLAY_BINARY, ZYR_LESSON_BINARY}) {
        for (const char* option : {"--help", "--version"}) {
            const std::string command =
                std::string("'") + program + "' " + option + " >/dev/full 2>'" + path("err.txt") + "'";
            const int status = std::system(command.c_str());
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 4)
                << program << " " << option << ": " << status;
            EXPECT_NE(file_bytes(path("err.txt"))
                          .find(": cannot write to standard output: No space left on device\n"),
                      std::string::npos)
                << program << " " << option << ": " << file_bytes(path("err.txt"));
        }
    }
}

TEST_F(ReplayCli, TheToolsOwnFailuresExitWith4) {
    const CliRun log = run("--log '" + path("no/such/dir/log.txt") + "' Enter Esc");
    EXPECT_EQ(log.code, 4);
    EXPECT_NE(log.err.find("cannot write log file"), std::string::npos) << log.err;

    std::ofstream(path("plain-file")) << "a file where the shots' folder would go";
    const CliRun shots = run("--shots '" + path("plain-file/shots") + "' Enter Esc");
    EXPECT_EQ(shots.code, 4);
    EXPECT_NE(shots.err.find("cannot create the shots directory"), std::string::npos) << shots.err;
}

TEST_F(ReplayCli, RunningOutOfMemoryIsOneLineAndExitCode4) {
#if defined(__SANITIZE_ADDRESS__)
    // The limit would stop the instrumented tool before it reached the behaviour tested here.
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit below";
#else
    // The script's text alone needs more than the address space allowed.
    {
        // The block closes the file before the tool starts, so the script is complete on disk.
        std::ofstream script(path("big.txt"));
        const std::string block(1 << 20, 'a');
        // The opening quote turns all 150 MiB into a single token. The file stays below the 256
        // MiB at which a script is refused for its size, so that check does not get in first.
        script << '"';
        for (int mb = 0; mb < 150; ++mb) script << block;
        script << "\" Esc\n";
    }
    // bash takes this limit in KiB, so 200000 is about 195 MiB. It applies to the bash started
    // here and to the tool, not to the test process.
    const std::string command = "ulimit -v 200000; '" + std::string(ZYR_REPLAY_BINARY) + "' --script '" +
                                path("big.txt") + "' 2>'" + path("big-err.txt") + "'";
    const int status = std::system(("bash -c \"" + command + "\"").c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 4);
    // Compared whole, so neither usage text nor a second message may appear.
    EXPECT_EQ(file_bytes(path("big-err.txt")),
              "zyrkonada-replay: out of memory while reading the arguments\n");
#endif
}

// The booklet's threads under a limit on address space: on small stacks and one heap they leave cairo and
// fontconfig the room they need, and where there is too little the booklet fails in one line, no crash.
TEST_F(ReplayCli, TheBookletUnderAnAddressSpaceLimitIsWholeOrOneLine) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limits below";
#else
    struct Case {
        int limit_kib;
        int code;
    };
    for (const Case c : {Case{50000, 0}, Case{22000, 4}}) {
        fs::remove(path("b.pdf"));
        const std::string command = "ulimit -v " + std::to_string(c.limit_kib) + "; '" +
                                    std::string(ZYR_REPLAY_BINARY) + "' --booklet '" + path("b.pdf") +
                                    "' 2>'" + path("err.txt") + "'";
        const int status = std::system(("bash -c \"" + command + "\"").c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.limit_kib << " KiB: ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), c.code) << c.limit_kib << " KiB: " << file_bytes(path("err.txt"));
        const std::string err = file_bytes(path("err.txt"));
        if (c.code == 0) {
            EXPECT_TRUE(file_bytes(path("b.pdf")).ends_with("%%EOF\n"));
            continue;
        }
        EXPECT_FALSE(fs::exists(path("b.pdf")));
        EXPECT_TRUE(err.starts_with("zyrkonada-replay: ") && err.ends_with("; no booklet written\n") &&
                    std::count(err.begin(), err.end(), '\n') == 1)
            << err;
    }
#endif
}

// Writes past a small file size fail as on a full disk: the WAV keeps a header true to what reached it, a
// shot cut short is removed, and the log's last line says so.
TEST_F(ReplayCli, AFullDiskLeavesATrueWavHeaderAndNoCutShot) {
    // In KiB, as bash counts them.
    const auto run_on_full_disk = [&](const std::string& kib, const std::string& args) {
        std::ofstream(path("full.sh")) << "trap '' XFSZ\nulimit -f " << kib << "\n'" << ZYR_REPLAY_BINARY
                                       << "' " << args << " 2>'" << path("stderr.txt") << "'\n";
        const int status = std::system(("bash '" + path("full.sh") + "'").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // 100 KiB is room for little more than one second of sound, so the WAV reaches the limit long
    // before the 30 seconds are over.
    EXPECT_EQ(run_on_full_disk(
                  "100", "--wav '" + path("s.wav") + "' --log '" + path("log.txt") + "' Enter @30000 Esc"),
              4);
    const std::string wav = file_bytes(path("s.wav"));
    ASSERT_GT(wav.size(), 44u);
    // The RIFF size leaves out the first 8 bytes of the file, and the sound's size leaves out the
    // whole 44-byte header.
    EXPECT_EQ(u32_at(wav, 4), wav.size() - 8) << "the RIFF size";
    EXPECT_EQ(u32_at(wav, 40), wav.size() - 44) << "the sound's size";
    const std::string log = file_bytes(path("log.txt"));
    // Works out the duration from the file's own length: 102400 bytes would be 51178 samples, and
    // 51178 * 1000 / 44100 gives 1160 ms.
    EXPECT_NE(log.find("its header says the " + std::to_string((wav.size() - 44) / 2 * 1000 / 44100) +
                       " ms of sound that reached it\"\n"),
              std::string::npos)
        << log.substr(log.size() - std::min<std::size_t>(log.size(), 200));

    // The log up to the shot takes about 3 KiB, the menu's picture about 5.5.
    EXPECT_EQ(run_on_full_disk("4", "--shots '" + path("shots") + "' --log '" + path("shot-log.txt") +
                                        "' Enter shot:menu Esc"),
              4);
    EXPECT_FALSE(fs::exists(path("shots/menu.png"))) << "a cut picture is left";
    EXPECT_NE(file_bytes(path("shot-log.txt")).find("menu.png (File too large); no part of it is left\"\n"),
              std::string::npos);
    // Compares the whole error output, so the failed shot is reported once and by nothing else.
    EXPECT_EQ(file_bytes(path("stderr.txt")), "zyrkonada-replay: cannot write " + path("shots/menu.png") +
                                                  " (File too large); no part of it is left\n")
        << "one line";
}

// A log that cannot be written ends the run, and the WAV written over a longer old one still gets a header
// true to its sound and loses the old bytes.
TEST_F(ReplayCli, ALogThatCannotBeWrittenStillClosesTheWav) {
    std::ofstream(path("s.wav"), std::ios::binary) << std::string(4 << 20, '\xAB');
    const CliRun r = run("--log /dev/full --wav '" + path("s.wav") + "' Enter @30000 Esc");
    EXPECT_EQ(r.code, 4);
    EXPECT_EQ(
        r.err,
        "zyrkonada-replay: cannot write log file '/dev/full' (No space left on device); no line of it went "
        "out\n");
    const std::string wav = file_bytes(path("s.wav"));
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(u32_at(wav, 4), wav.size() - 8) << "the RIFF size";
    EXPECT_EQ(u32_at(wav, 40), wav.size() - 44) << "the sound's size";
    EXPECT_EQ(wav.find("\xAB\xAB"), std::string::npos) << "the old file's bytes are left";
}

TEST_F(ReplayCli, AScriptFileOver256MiBIsRefused) {
    std::ofstream(path("huge.txt")).close();
    // One byte over the limit, the smallest size that has to be refused.
    fs::resize_file(path("huge.txt"), (256ULL << 20) + 1);  // sparse: nothing is written
    const CliRun r = run("--script '" + path("huge.txt") + "'");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("huge.txt' is larger than 256 MiB"), std::string::npos) << r.err;
}

TEST_F(ReplayCli, MessagesShowBadBytesEscapedAndTheWholeToken) {
    const CliRun control = run("\"$(printf 'bad\\033[31mred')\"");
    EXPECT_EQ(control.code, 2);
    EXPECT_NE(control.err.find("argument 1: unknown token 'bad\\x1B[31mred'"), std::string::npos)
        << control.err;
    EXPECT_EQ(control.err.find('\x1b'), std::string::npos) << "no raw escape reaches the terminal";

    std::ofstream(path("nul.txt")) << std::string("Enter\nzz\0yy Esc\n", 16);
    const CliRun nul = run("--script '" + path("nul.txt") + "'");
    EXPECT_EQ(nul.code, 2);
    EXPECT_NE(nul.err.find("nul.txt': line 2: unknown token 'zz\\x00yy'"), std::string::npos) << nul.err;

    // A 10 MB bad token: its first 200 bytes and its length, not a 10 MB line.
    std::ofstream(path("long.txt")) << std::string(10 << 20, 'q');
    const CliRun huge = run("--script '" + path("long.txt") + "'");
    EXPECT_EQ(huge.code, 2);
    EXPECT_NE(huge.err.find("unknown token '" + std::string(200, 'q') + "...' (10485760 bytes)"),
              std::string::npos)
        << huge.err.substr(0, 400);
    EXPECT_LT(huge.err.size(), 2000u);

    const CliRun overlong = run("F1 \"$(printf '\\300\\257')\"");
    EXPECT_EQ(overlong.code, 2);
    EXPECT_NE(overlong.err.find("argument 2: bad UTF-8 at byte 0 (an overlong form)"), std::string::npos)
        << overlong.err;
}

// Each stop signal ends the run as killed by it, the log closed with a whole last line saying so, the WAV
// written over a longer old one cut to a header true to its sound, and the shot written over again and again
// whole.
TEST_F(ReplayCli, AStopSignalEndsTheRunAsKilledByItWithItsFilesClosed) {
    {
        std::ofstream script(path("shots.txt"));
        script << "Enter";
        // All shots share one name, so the same picture is replaced again and again and the signal
        // can arrive at any stage of that.
        for (int i = 0; i < 20000; ++i) script << " shot:a";  // a PNG each: seconds of work
    }
    for (const auto& [signal, name] :
         {std::pair{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}}) {
        const std::string log = path("log.txt"), shots = path("shots"), script = path("shots.txt"),
                          wav = path("speaker.wav");
        // Without this, the wait below would find the shot line from the round before and send the
        // signal too early.
        fs::remove(log);
        // Far longer than the title's chime: the sound written before the stop.
        std::ofstream(wav, std::ios::binary) << std::string(4 << 20, '\xAB');
        // Forked directly, because system() would hide the tool behind a shell and give no process
        // id to signal.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            execl(ZYR_REPLAY_BINARY, ZYR_REPLAY_BINARY, "--script", script.c_str(), "--shots", shots.c_str(),
                  "--log", log.c_str(), "--wav", wav.c_str(), static_cast<char*>(nullptr));
            // Reached only if exec fails. _exit leaves the child without running the test
            // program's own exit handlers.
            _exit(127);
        }
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // The first shot in the log proves that the chime is over and the run is busy with
        // pictures. If it does not come within 60 seconds, the signal is sent anyway and the
        // checks below report what happened.
        while (file_bytes(log).find("shot a\n") == std::string::npos &&
               std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        kill(pid, signal);
        int status = 0;
        waitpid(pid, &status, 0);
        // The tool must die by the signal itself; an ordinary exit with some code does not count.
        ASSERT_TRUE(WIFSIGNALED(status)) << name << ": exited with " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signal) << name;
        const std::string text = file_bytes(log);
        // The text before the error must be a complete shot line. The time is still 8000, since
        // shots do not move the clock.
        EXPECT_TRUE(text.ends_with(" shot a\n8000 error \"stopped by " + std::string(name) + "\"\n"))
            << name << ": " << text.substr(text.size() - std::min<std::size_t>(text.size(), 200));
        const std::string sound = file_bytes(wav);
        ASSERT_GE(sound.size(), 44u) << name;
        EXPECT_EQ(u32_at(sound, 4), sound.size() - 8) << name << ": the RIFF size";
        EXPECT_EQ(u32_at(sound, 40), sound.size() - 44) << name << ": the sound's size";
        // The chime up to its last tone in the log, at the most its 8 seconds.
        const std::size_t last_tone = text.rfind(" tone ");
        ASSERT_NE(last_tone, std::string::npos) << name;
        // Goes back to the start of the line with the last tone and reads the number there; stoul
        // stops at the blank after it.
        const std::size_t last_tone_ms = std::stoul(text.substr(text.rfind('\n', last_tone) + 1));
        // A last tone at 80 ms would ask for at least 80 * 44100 / 1000 = 3528 samples. Sound
        // still held in memory when the signal came has to reach the file.
        EXPECT_GE((sound.size() - 44) / 2, last_tone_ms * 44100 / 1000) << name << ": the sound held is lost";
        EXPECT_LE(sound.size(), 44u + 2u * 8 * 44100) << name;
        EXPECT_EQ(sound.find("\xAB\xAB"), std::string::npos) << name << ": the old file's bytes are left";
        // read_rgb returns nothing for a damaged file, so the full pixel count shows that the
        // picture can be read to its end.
        EXPECT_EQ(read_rgb(shots + "/a.png").size(), 640u * 480u) << name << ": the shot is not whole";
    }
}

// Whether process pid holds a file open in folder: the booklet being written, unnamed there.
bool writes_in(pid_t pid, const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        const fs::path target = fs::read_symlink(entry.path(), error);
        if (!error && target.string().starts_with(folder.string() + "/")) return true;
    }
    return false;
}

// A stop signal during the booklet ends it as killed by the signal, with no part of the new booklet left and
// an old one as it was. The signal is sent once the tool has begun the file beside the booklet.
TEST_F(ReplayCli, AStopSignalDuringTheBookletLeavesNoPartOfIt) {
    const fs::path out = dir_ / "out";
    const std::string booklet = (out / "b.pdf").string(), err = path("err.txt");
    for (const auto& [signal, name] :
         {std::pair{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}}) {
        fs::remove_all(out);
        fs::create_directories(out);
        std::ofstream(booklet) << "old booklet";
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            if (!std::freopen(err.c_str(), "w", stderr)) _exit(126);
            execl(ZYR_REPLAY_BINARY, ZYR_REPLAY_BINARY, "--booklet", booklet.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!writes_in(pid, out) && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        kill(pid, signal);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << name << ": exited with " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signal) << name;
        EXPECT_EQ(file_bytes(err),
                  "zyrkonada-replay: stopped by " + std::string(name) + "; no booklet written\n");
        EXPECT_EQ(names_in(out), std::vector<std::string>{"b.pdf"}) << name;
        EXPECT_TRUE(file_bytes(booklet) == "old booklet") << name << ": the old booklet is lost";
    }
}

// A booklet that cannot be written is exit code 4 with one line saying why, and leaves no part of it; an old
// booklet stays as it was until a new one is whole, which gets a new file's mode.
TEST_F(ReplayCli, ABookletThatCannotBeWrittenLeavesNoPartOfIt) {
    const fs::path out = dir_ / "out";
    fs::create_directories(out);
    const std::string booklet = (out / "b.pdf").string();
    std::ofstream(booklet) << "old booklet";

    // In KiB, as bash counts them: far less than the booklet's megabytes.
    std::ofstream(path("full.sh")) << "trap '' XFSZ\nulimit -f 64\n'" << ZYR_REPLAY_BINARY << "' --booklet '"
                                   << booklet << "' 2>'" << path("stderr.txt") << "'\n";
    const int status = std::system(("bash '" + path("full.sh") + "'").c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 4);
    EXPECT_EQ(file_bytes(path("stderr.txt")), "zyrkonada-replay: cannot write booklet '" + booklet +
                                                  "': File too large; no booklet written\n");
    EXPECT_EQ(names_in(out), std::vector<std::string>{"b.pdf"});
    EXPECT_TRUE(file_bytes(booklet) == "old booklet") << "the old booklet is lost";

    const CliRun missing = run("--booklet '" + path("no/such/b.pdf") + "'");
    EXPECT_EQ(missing.code, 4);
    EXPECT_EQ(missing.err, "zyrkonada-replay: cannot write booklet '" + path("no/such/b.pdf") +
                               "': No such file or directory; no booklet written\n");

    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_EQ(run("--booklet '" + booklet + "'").code, 0);
    EXPECT_EQ(names_in(out), std::vector<std::string>{"b.pdf"});
    EXPECT_TRUE(file_bytes(booklet).starts_with("%PDF-"));
    EXPECT_EQ(fs::status(booklet).permissions(), static_cast<fs::perms>(0666 & ~mask));
}

}  // namespace
