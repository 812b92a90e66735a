// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// zyrkonada-replay: the lesson on the headless host, keys from a script, shots, log and speaker to files.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/contrast.h"
#include "host/headless/event_log.h"
#include "host/headless/output_files.h"
#include "host/headless/output_paths.h"
#include "host/headless/replay.h"
#include "host/headless/replay_options.h"
#include "host/headless/shot_writer.h"
#include "host/headless/worker_pool.h"
#include "host/printable.h"
#include "host/stop_signals.h"
#include "shell/screens.h"

namespace {

constexpr int exit_bad_arguments = 2;
// The tool itself failed: an output it cannot write, no memory left.
constexpr int exit_tool_failed = 4;

std::string stopped_by(const zyr::StoppedBySignal& stop) {
    return "stopped by " + zyr::signal_name(stop.signal);
}

// The tool's outputs, written as the run goes: nothing is kept beyond one block of samples and the few shots
// being compressed (with the log lines behind them).
class FileSink final : public zyr::ReplaySink {
  public:
    explicit FileSink(const zyr::ReplayCommand& args) : contrast_(args.contrast) {
        if (!args.shots_dir.empty()) make_shots_dir(args.shots_dir);
        if (!args.log_path.empty()) log_.emplace(args.log_path);
        if (!args.shots_dir.empty())
            shots_.emplace(args.shots_dir, log_ ? &*log_ : nullptr, zyr::shot_workers_for_cores());
        if (!args.spoken_path.empty()) spoken_.emplace(args.spoken_path);
        try {
            // A FIFO waits here for its reader: a stop meanwhile is told in the log opened already.
            if (!args.wav_path.empty()) wav_.emplace(args.wav_path, zyr::speaker_sample_rate);
        } catch (const zyr::StoppedBySignal& stop) {
            fail(stopped_by(stop));
            throw;
        } catch (const std::exception& e) {
            fail(e.what());
            throw;
        }
    }

    void event(std::int64_t ms, std::string_view event) override {
        if (shots_failed_) return;
        if (!shots_) return log_->line(ms, event);
        guarded([&] { shots_->log_line(ms, event); });
    }
    bool takes_events() const override { return log_.has_value(); }
    void screen(std::string_view name) override { screen_ = name; }
    void shot(const std::string& name, const zyr::Framebuffer& picture) override {
        if (shots_ && !shots_failed_)
            guarded([&] { shots_->take(name, picture, zyr::palette_for(contrast_, screen_)); });
    }
    bool takes_samples() const override { return wav_.has_value(); }
    void samples(std::span<const std::int16_t> block) override {
        if (shots_ && !shots_failed_) guarded([&] { shots_->write_ready(); });
        put_samples(block);
    }
    // The error line goes at the stop's time, which the sound reaches too.
    void stopped(std::int64_t ms) override { stopped_ms_ = ms; }
    bool takes_spoken() const override { return spoken_.has_value(); }
    void spoken(std::int64_t ms, const zyr::SpokenLine& line) override {
        if (spoken_) spoken_->line(ms, line.text);
    }

    void finish() {
        if (shots_) guarded([&] { shots_->finish(); });
        if (log_) log_->flush();
        if (spoken_) spoken_->flush();
        if (wav_) wav_->close();
    }
    // Keeps what was done up to a failure (the shots under way finished first, unless one of them failed),
    // and says why it ended; a log that cannot be written still leaves the WAV file closed.
    void fail(const std::string& message) {
        const auto quietly = [](auto step) {
            try {
                step();
            } catch (...) {  // a stream still full after a stop, say: what is kept is kept
            }
        };
        quietly([&] {
            if (shots_ && !shots_failed_) guarded([&] { shots_->finish(); });
        });
        quietly([&] {
            if (log_) log_->line(std::max(log_->last_ms(), stopped_ms_), "error " + zyr::quote_text(message));
            if (log_) log_->flush();
        });
        quietly([&] {
            if (spoken_) spoken_->flush();
        });
        quietly([&] {
            if (wav_) wav_->close();
        });
    }

  private:
    static void make_shots_dir(const std::string& dir) {
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        if (error)
            throw std::runtime_error("cannot create the shots directory '" + zyr::printable(dir) +
                                     "': " + error.message());
    }
    // A shot or log line that cannot be written ends what the shots and the log take.
    template <typename Step>
    void guarded(Step step) {
        try {
            step();
        } catch (...) {
            shots_failed_ = true;
            throw;
        }
    }
    void put_samples(std::span<const std::int16_t> block) {
        if (wav_full_ || wav_->write(block)) return;
        wav_full_ = true;
        std::cerr << "zyrkonada-replay: the WAV file is full at 4 GiB; its sound ends at "
                  << wav_->data_bytes() / 2 * 1000 / zyr::speaker_sample_rate << " ms, the run goes on\n";
    }
    zyr::Contrast contrast_;
    std::string screen_;  // the screen shown, whose palette the shots take
    std::optional<zyr::LogFile> log_;
    std::optional<zyr::ShotWriter> shots_;  // after the log, whose lines it holds back
    std::optional<zyr::LogFile> spoken_;    // the same form: "MS TEXT"
    std::optional<zyr::WavFile> wav_;
    bool wav_full_ = false;
    bool shots_failed_ = false;
    std::int64_t stopped_ms_ = 0;  // where a stop signal ended the run
};

// Ends a run that failed: what was done up to it is kept, and the log and standard error say why.
int failed(std::optional<FileSink>& sink, const std::string& message) {
    // There is no sink for the booklet, nor when opening the outputs failed; then only standard
    // error gets the message.
    if (sink) sink->fail(message);
    std::cerr << "zyrkonada-replay: " << message << "\n";
    return exit_tool_failed;
}

// The booklet printer: beside this program in the build tree, in its own folder once installed.
std::filesystem::path booklet_printer() {
    std::error_code error;
    const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path installed = here / ZYR_BOOKLET_FROM_BINDIR / "zyrkonada-booklet";
    return std::filesystem::exists(installed, error) ? installed : here / "zyrkonada-booklet";
}

// The booklet is printed by a program of its own, in this process's place: only it loads cairo and the fonts
// the PDF needs, which would otherwise slow every start of this tool.
int print_booklet(const std::string& path, const std::string& look, std::string_view language) {
    const std::filesystem::path printer = booklet_printer();
    if (const int signal = zyr::stop_signal()) zyr::end_by_signal(signal);
    const std::string given_look = look.empty() ? "paper" : look;
    const std::string code(language);
    execl(printer.c_str(), printer.c_str(), "--look", given_look.c_str(), "--lang", code.c_str(),
          path.c_str(), static_cast<char*>(nullptr));
    std::optional<FileSink> no_sink;
    return failed(no_sink, "cannot start the booklet printer '" + zyr::printable(printer.string()) + "' (" +
                               std::strerror(errno) + "); no booklet written");
}

int run(const zyr::ReplayCommand& args) {
    if (!args.booklet_path.empty())
        return print_booklet(args.booklet_path, args.booklet_look, args.options.language);
    std::optional<FileSink> sink;
    try {
        sink.emplace(args);
        const std::optional<zyr::screen_id> topic = zyr::main_menu_topic_named(args.start_topic);
        const std::function<void()> program =
            topic ? std::function<void()>([&] { zyr::program_main_at(*topic); })
                  : std::function<void()>(zyr::program_main);
        const zyr::ReplayEnd end = zyr::run_replay(args.options, args.script, program, *sink);
        sink->finish();
        for (const zyr::TimedShot& shot : args.options.shots_at)
            if (shot.at_ms > end.end_ms)
                std::cerr << "zyrkonada-replay: no shot " << shot.name << " at " << shot.at_ms
                          << " ms: the run ended at " << end.end_ms << " ms\n";
        return end.exit_code;
    } catch (const zyr::StoppedBySignal& stop) {
        failed(sink, stopped_by(stop));
        zyr::end_by_signal(stop.signal);
    } catch (const std::bad_alloc&) {
        return failed(sink, "out of memory");
    } catch (const std::exception& e) {
        return failed(sink, e.what());
    } catch (...) {
        return failed(sink, "an unexpected failure");
    }
}

// --help and --version: an answer that does not reach standard output (a full disk, a closed pipe) is a
// failure, said on standard error.
int answer(const std::string& text) {
    std::cout << text << std::flush;
    if (std::cout) return 0;
    std::cerr << "zyrkonada-replay: cannot write to standard output: " << std::strerror(errno) << "\n";
    return exit_tool_failed;
}

}  // namespace

int main(int argc, char** argv) {
    zyr::set_up_memory();
    zyr::catch_stop_signals();
    // A reader gone (EPIPE) or a file size limit (EFBIG) is a write that fails, said as any other: the tool
    // keeps what it wrote and says so, where these signals would kill it with its files half written.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        const zyr::CommandLine command = zyr::read_replay_command_line(arguments);
        switch (command.action) {
            case zyr::CommandAction::show_help:
                return answer(zyr::replay_usage);
            case zyr::CommandAction::show_version:
                return answer(std::string("zyrkonada-replay ") + ZYR_VERSION + "\n");
            case zyr::CommandAction::refuse:
                std::cerr << command.message << "\n";
                return exit_bad_arguments;
            case zyr::CommandAction::run:
                break;
        }
        if (!command.options.start_topic.empty() &&
            !zyr::main_menu_topic_named(command.options.start_topic)) {
            std::cerr << "zyrkonada-replay: "
                      << zyr::GivenOption{"--start", command.options.start_topic}.invalid(
                             zyr::main_menu_topic_names())
                      << "\n";
            return exit_bad_arguments;
        }
        // Checked before anything runs: a refused path leaves every file as it was.
        if (const auto refusal = zyr::refuse_paths(zyr::run_paths(command.options))) {
            std::cerr << "zyrkonada-replay: " << *refusal << "\n";
            return exit_bad_arguments;
        }
        return run(command.options);
    } catch (const std::bad_alloc&) {
        std::cerr << "zyrkonada-replay: out of memory while reading the arguments\n";
    } catch (const std::exception& e) {
        std::cerr << "zyrkonada-replay: " << e.what() << "\n";
    }
    return exit_tool_failed;
}
