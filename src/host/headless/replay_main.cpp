// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// zyrkonada-replay: the lesson on the headless host, keys from a script, shots, log and speaker to files.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/contrast.h"
#include "host/headless/booklet.h"
#include "host/headless/event_log.h"
#include "host/headless/output_files.h"
#include "host/headless/replay.h"
#include "host/headless/script.h"
#include "host/speed.h"
#include "host/stop_signals.h"
#include "platform/png_writer.h"
#include "shell/screens.h"

namespace {

// Runs the lesson from a script with no keyboard or screen, turning its events, pictures and sound
// into files. The command line is read once, left to right, into options and one packed script;
// the run then feeds a sink that owns the log and the WAV file, or a separate path prints the
// booklet. Stop signals are caught first, then arguments are checked and the shots directory made,
// so a mistake ends with code 2 before any output file is opened. A completed run returns the
// program's own exit code, and a failure during it is written to the log and standard error and
// returns 4.
constexpr int exit_bad_arguments = 2;
// The tool itself failed: an output it cannot write, no memory left.
constexpr int exit_tool_failed = 4;
// Far beyond any script a person or a storm writes; a bigger file is taken for a mistake.
constexpr std::uintmax_t script_file_limit = 256ULL << 20;

// Goes to standard output for --help, and to standard error after the message about a bad
// argument.
constexpr const char* usage =
    "usage: zyrkonada-replay [--script FILE]... [--shots DIR] [--shot-at MS:NAME]... [--log FILE]\n"
    "                        [--wav FILE] [--time-of-day HH:MM:SS.hh] [--no-display] [--speed N]\n"
    "                        [--contrast standard|high] [TOKEN ...]\n"
    "       zyrkonada-replay --booklet FILE.pdf\n"
    "       zyrkonada-replay --help | --version\n"
    "tokens: F1..F12 Esc Enter Backspace Tab Space PgUp PgDn Home End Up Down Left Right Ins Del,\n"
    "        Shift+/Ctrl+/Alt+ before those or a letter, Ctrl+Break, a single character, \"text\",\n"
    "        @MS (the following keys typed at MS ms), shot:NAME (at the next wait for a key),\n"
    "        # comment (in a script file)\n"
    "--script files and tokens are taken in the order given.\n"
    "--shot-at MS:NAME saves NAME.png when the virtual clock reaches MS ms, inside a delay too.\n"
    "--contrast high writes the shots in the high-contrast palette.\n"
    "--booklet runs a whole tour of the lesson by itself and prints every picture into an A4 PDF.\n"
    "--wav stops at 4 GiB (about 13.5 hours of sound); the run and its log go on.\n"
    "--speed N (1, 2, 4 or 8) runs the virtual clock N times faster than the program's delays: the log's\n"
    "        times, @MS, --shot-at and the WAV are on that clock; the log's first line says \"pace N\".\n";

// An empty path means that output was not asked for, so an option given an empty value counts as
// left out.
struct Arguments {
    zyr::ReplayOptions options;
    zyr::Script script;
    std::string shots_dir;
    std::string log_path;
    std::string wav_path;
    zyr::Contrast contrast = zyr::Contrast::standard;
    std::string booklet_path;
};

// Not derived from std::exception, so main needs a handler of its own for it; the general one
// would let it through.
struct BadArguments {
    std::string message;
};

// "1500:chime" has its colon at index 4; the number must end exactly there, giving 1500 ms and the
// name "chime".
zyr::TimedShot parse_shot_at(const std::string& text) {
    const std::size_t colon = text.find(':');
    zyr::TimedShot shot;
    const char* digits = text.c_str();
    char* end = nullptr;
    // A number too big for the type comes back as the largest value, which the upper limit below
    // then refuses.
    shot.at_ms = std::strtoll(digits, &end, 10);
    // The colon is looked for first because the pointer comparison needs a real position. The
    // digit test refuses the leading blanks and signs that strtoll would take, as in "+5:a", and
    // the name test refuses an empty name as well as one with a slash.
    const bool ok = colon != std::string::npos && colon > 0 && end == digits + colon &&
                    std::isdigit(static_cast<unsigned char>(text[0])) && shot.at_ms <= 1'000'000'000'000 &&
                    zyr::valid_shot_name(text.substr(colon + 1));
    if (!ok)
        throw BadArguments{"bad --shot-at '" + zyr::printable(text) + "' (use MS:NAME, e.g. 1500:chime)"};
    shot.name = text.substr(colon + 1);
    return shot;
}

std::optional<zyr::TimeOfDay> parse_time_of_day(const std::string& text) {
    zyr::TimeOfDay t;
    char c1 = 0, c2 = 0, c3 = 0;
    int used = 0;
    // %n is not counted among the seven conversions, and it is set only when all of them succeed,
    // so the count is tested before it. Each %2d takes at most two characters; the length of 11,
    // as in "10:00:00.00", refuses a shortened "1:00:00.00".
    if (std::sscanf(text.c_str(), "%2d%c%2d%c%2d%c%2d%n", &t.hours, &c1, &t.minutes, &c2, &t.seconds, &c3,
                    &t.hundredths, &used) != 7 ||
        used != static_cast<int>(text.size()) || text.size() != 11 || c1 != ':' || c2 != ':' || c3 != '.')
        return std::nullopt;
    // %2d also accepts a sign, so "-1:00:00.00" gets this far with hours at -1. Hundredths need no
    // upper test, as two digits cannot pass 99.
    if (t.hours > 23 || t.minutes > 59 || t.seconds > 59 || t.hours < 0 || t.minutes < 0 || t.seconds < 0 ||
        t.hundredths < 0)
        return std::nullopt;
    return t;
}

std::string file_text(const std::string& path) {
    const std::string name = "script file '" + zyr::printable(path) + "'";
    std::error_code error;
    // With an error code this does not throw: a missing path, a directory and a device all give
    // false and share one message.
    if (!std::filesystem::is_regular_file(path, error))
        throw BadArguments{"cannot read " + name + ": not a regular file"};
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Refuses an oversized file before reading any of it. If the size cannot be had, the count in
    // the loop below still holds the limit.
    if (!error && size > script_file_limit) throw BadArguments{name + " is larger than 256 MiB"};
    std::ifstream in(path, std::ios::binary);
    std::string text;
    char block[1 << 16];
    // The last, short block makes read() fail though it delivered bytes, hence the gcount() test.
    // A file of 70000 bytes comes as 65536 and then 4464; the next read delivers nothing and ends
    // the loop.
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        text.append(block, static_cast<std::size_t>(in.gcount()));
        // Counted again here, since a file can grow after its size was asked.
        if (text.size() > script_file_limit) throw BadArguments{name + " is larger than 256 MiB"};
    }
    // A file that would not open leaves the text empty just as an empty file does, so the stream
    // is asked. Reaching the end does not set bad().
    if (!in.is_open() || in.bad()) throw BadArguments{"cannot read " + name};
    return text;
}

// One script file, parsed on its own so its last token ends with it.
zyr::Script read_script_file(const std::string& path) {
    try {
        return zyr::Script::parse(file_text(path));
    } catch (const zyr::ScriptError& e) {
        // what() carries the line within the file, so the message names both the file and the
        // line.
        throw BadArguments{"script file '" + zyr::printable(path) + "': " + e.what()};
    }
}

// One argument, one token: a quoted text keeps its blanks, a bare word stays whole.
zyr::Script token_argument(const std::string& arg, int index) {
    try {
        return zyr::Script::parse(arg);
    } catch (const zyr::ScriptError& e) {
        // detail leaves out the line number; the argument's position, counted from 1 as in argv,
        // tells the user where to look.
        throw BadArguments{"argument " + std::to_string(index) + ": " + e.detail};
    }
}

// Options that hold one value keep the last one given, while --shot-at, --script and tokens add
// up. The first bad argument throws, and nothing after it is looked at.
Arguments parse_arguments(int argc, char** argv) {
    Arguments args;
    // Moves the caller's index on to the value, so the loop does not take it for the next
    // argument. The value is taken as it stands, even when it begins with "--".
    auto value = [&](int& i) -> std::string {
        if (i + 1 >= argc) throw BadArguments{std::string(argv[i]) + " needs a value"};
        return argv[++i];
    };
    bool tokens_only = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The size test lets a bare "--" in here with the tokens. The first one only switches the
        // options off; after it everything is a token, even a word that starts with "--".
        if (tokens_only || !arg.starts_with("--") || arg.size() == 2) {
            if (!tokens_only && arg == "--") {
                tokens_only = true;
                continue;
            }
            args.script.append(token_argument(arg, i));
        } else if (arg == "--script") {
            args.script.append(read_script_file(value(i)));
        } else if (arg == "--shots") {
            args.shots_dir = value(i);
        } else if (arg == "--shot-at") {
            args.options.shots_at.push_back(parse_shot_at(value(i)));
        } else if (arg == "--log") {
            args.log_path = value(i);
        } else if (arg == "--wav") {
            args.wav_path = value(i);
        } else if (arg == "--time-of-day") {
            const std::string text = value(i);
            const auto t = parse_time_of_day(text);
            if (!t)
                throw BadArguments{"bad --time-of-day '" + zyr::printable(text) +
                                   "' (use HH:MM:SS.hh, e.g. 10:00:00.00)"};
            args.options.start_time = *t;
        } else if (arg == "--speed") {
            const std::string text = value(i);
            const auto speed = zyr::speed_of(text);
            if (!speed)
                throw BadArguments{"bad --speed '" + zyr::printable(text) + "' (use " + zyr::speeds_named +
                                   ")"};
            args.options.speed = *speed;
        } else if (arg == "--contrast") {
            const std::string text = value(i);
            const auto contrast = zyr::contrast_named(text);
            if (!contrast)
                throw BadArguments{"bad --contrast '" + zyr::printable(text) + "' (use standard or high)"};
            args.contrast = *contrast;
        } else if (arg == "--booklet") {
            args.booklet_path = value(i);
        } else if (arg == "--no-display") {
            args.options.graphics = zyr::GraphicsHardware::absent;
        } else if (arg == "--help") {
            // Leaves at once, so later arguments go unchecked, but a bad one before --help has
            // already been reported.
            std::cout << usage;
            std::exit(0);
        } else if (arg == "--version") {
            std::cout << "zyrkonada-replay " << ZYR_VERSION << "\n";
            std::exit(0);
        } else {
            throw BadArguments{"unknown option '" + zyr::printable(arg) + "'"};
        }
    }
    // The booklet's tour is its own: anything else asked of the run would be left undone.
    if (!args.booklet_path.empty() && argc != 3)
        throw BadArguments{"--booklet takes no other options or tokens"};
    return args;
}

// The tool's outputs, written as the run goes: nothing is kept beyond one block of samples.
class FileSink final : public zyr::ReplaySink {
  public:
    // Opens only the outputs asked for, and does so before the run starts. An optional left empty
    // is what the other methods test to know that an output is not wanted.
    explicit FileSink(const Arguments& args)
        : shots_dir_(args.shots_dir), colours_(zyr::palette_for(args.contrast)) {
        if (!args.log_path.empty()) log_.emplace(args.log_path);
        if (!args.wav_path.empty()) wav_.emplace(args.wav_path, zyr::speaker_sample_rate);
    }

    void event(std::int64_t ms, std::string_view event) override {
        // Kept even without a log, so that fail() can put its error line at the time of the latest
        // event.
        last_ms_ = ms;
        if (log_) log_->line(ms, event);
    }
    void shot(const std::string& name, const zyr::Framebuffer& picture) override {
        // Without --shots the pictures are dropped quietly, so a script with shot tokens still
        // runs.
        if (shots_dir_.empty()) return;
        // Names from tokens and from --shot-at have both passed valid_shot_name(), so the file
        // lands directly in the shots directory. A repeated name leads to the same path.
        const std::string path = shots_dir_ + "/" + name + ".png";
        if (!zyr::save_png(picture, path, colours_))
            throw std::runtime_error("cannot write " + path + " (" + std::strerror(errno) +
                                     "); no part of it is left");
    }
    // Samples may be sent only when this is true: put_samples() uses the WAV file without testing
    // that there is one.
    bool takes_samples() const override { return wav_.has_value(); }
    void samples(std::span<const std::int16_t> block) override { put_samples(block); }

    // For a run that came to its end. Unlike fail(), it lets errors out, so output that cannot be
    // completed turns the run into a tool failure.
    void finish() {
        if (log_) log_->flush();
        if (wav_) wav_->close();
    }
    // Keeps what was done up to a failure, and says why it ended; a log that cannot be written still leaves
    // the WAV file closed.
    void fail(const std::string& message) {
        // fail() is called from inside run()'s handlers, and a second exception would escape them
        // and hide the first message. Each file gets its own call, so trouble with one does not
        // skip the other.
        const auto quietly = [](auto step) {
            try {
                step();
            } catch (const std::exception&) {
            }
        };
        quietly([&] {
            // Stamped with the last event's time, or 0 when no event came.
            if (log_) log_->line(last_ms_, "error " + zyr::quote_text(message));
            if (log_) log_->flush();
        });
        quietly([&] {
            if (wav_) wav_->close();
        });
    }

  private:
    void put_samples(std::span<const std::int16_t> block) {
        // Once a write has been refused the flag answers first, so later blocks are dropped and
        // the message below appears once.
        if (wav_full_ || wav_->write(block)) return;
        wav_full_ = true;
        // A sample takes two bytes, and multiplying by 1000 before dividing by the rate keeps the
        // milliseconds. At a rate of 44100, for example, 88200 bytes are 44100 samples, or 1000
        // ms.
        std::cerr << "zyrkonada-replay: the WAV file is full at 4 GiB; its sound ends at "
                  << wav_->data_bytes() / 2 * 1000 / zyr::speaker_sample_rate << " ms, the run goes on\n";
    }
    std::string shots_dir_;
    // A reference, so the palette has to outlive the sink.
    const zyr::Palette& colours_;
    std::optional<zyr::LogFile> log_;
    std::optional<zyr::WavFile> wav_;
    bool wav_full_ = false;
    std::int64_t last_ms_ = 0;
};

// Ends a run that failed: what was done up to it is kept, and the log and standard error say why.
int failed(std::optional<FileSink>& sink, const std::string& message) {
    // There is no sink for the booklet, nor when opening the outputs failed; then only standard
    // error gets the message.
    if (sink) sink->fail(message);
    std::cerr << "zyrkonada-replay: " << message << "\n";
    return exit_tool_failed;
}

// The booklet: a tour of its own, written into one file that appears only when whole.
int print_booklet(const std::string& path) {
    std::optional<FileSink> no_sink;
    constexpr const char* none_left = "; no booklet written";
    try {
        return zyr::write_booklet(path, zyr::program_main).exit_code;
    } catch (const zyr::StoppedBySignal& stop) {
        // The message goes out before the signal is acted on, and the exit code that failed()
        // returns is not used.
        failed(no_sink, "stopped by " + zyr::signal_name(stop.signal) + none_left);
        zyr::end_by_signal(stop.signal);
    } catch (const std::bad_alloc&) {
        // Must stand before the std::exception handler, which would otherwise catch it first.
        return failed(no_sink, std::string("out of memory") + none_left);
    } catch (const std::exception& e) {
        return failed(no_sink, e.what() + std::string(none_left));
    }
}

int run(const Arguments& args) {
    if (!args.booklet_path.empty()) return print_booklet(args.booklet_path);
    std::optional<FileSink> sink;
    try {
        // Built inside the try so that an output that fails to open is reported like any other
        // failure; the optional then stays empty.
        sink.emplace(args);
        const zyr::ReplayEnd end = zyr::run_replay(args.options, args.script, zyr::program_main, *sink);
        // Comes before the exit code is returned, because an error here must replace it.
        sink->finish();
        // A shot set for 5000 ms in a run that ended at 3200 ms was never reached, and the user is
        // told. This does not change the exit code.
        for (const zyr::TimedShot& shot : args.options.shots_at)
            if (shot.at_ms > end.end_ms)
                std::cerr << "zyrkonada-replay: no shot " << shot.name << " at " << shot.at_ms
                          << " ms: the run ended at " << end.end_ms << " ms\n";
        return end.exit_code;
    } catch (const zyr::StoppedBySignal& stop) {
        // Writes out the log and closes the WAV file before the signal is passed on.
        failed(sink, "stopped by " + zyr::signal_name(stop.signal));
        zyr::end_by_signal(stop.signal);
    } catch (const std::bad_alloc&) {
        return failed(sink, "out of memory");
    } catch (const std::exception& e) {
        return failed(sink, e.what());
    } catch (...) {
        // main calls run() outside its own try, so anything not derived from std::exception has to
        // be stopped here.
        return failed(sink, "an unexpected failure");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Comes first, so that reading a long script file is covered too.
    zyr::catch_stop_signals();
    Arguments args;
    try {
        args = parse_arguments(argc, argv);
        // A directory that already exists is no error. One that cannot be made counts as a bad
        // argument, since its path came from the command line.
        if (!args.shots_dir.empty()) std::filesystem::create_directories(args.shots_dir);
    } catch (const BadArguments& e) {
        std::cerr << "zyrkonada-replay: " << e.message << "\n" << usage;
        return exit_bad_arguments;
    } catch (const std::filesystem::filesystem_error& e) {
        std::cerr << "zyrkonada-replay: cannot create the shots directory: " << e.what() << "\n";
        return exit_bad_arguments;
    } catch (const std::bad_alloc&) {
        std::cerr << "zyrkonada-replay: out of memory while reading the arguments\n";
        return exit_tool_failed;
    } catch (const std::exception& e) {
        std::cerr << "zyrkonada-replay: " << e.what() << "\n";
        return exit_tool_failed;
    }
    return run(args);
}
