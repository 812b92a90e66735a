// zyrkonada-replay: the lesson on the headless host, keys from a script, shots, log and speaker to files.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/headless/event_log.h"
#include "host/headless/output_files.h"
#include "host/headless/replay.h"
#include "host/headless/script.h"
#include "platform/png_writer.h"
#include "shell/screens.h"

namespace {

constexpr int exit_bad_arguments = 2;

constexpr const char* usage =
    "usage: zyrkonada-replay [--script FILE]... [--shots DIR] [--shot-at MS:NAME]... [--log FILE]\n"
    "                        [--wav FILE] [--time-of-day HH:MM:SS.hh] [--no-display] [TOKEN ...]\n"
    "       zyrkonada-replay --help | --version\n"
    "tokens: F1..F12 Esc Enter Backspace Tab Space PgUp PgDn Home End Up Down Left Right Ins Del,\n"
    "        Shift+/Ctrl+/Alt+ before those or a letter, Ctrl+Break, a single character, \"text\",\n"
    "        @MS (the following keys typed at MS ms), shot:NAME (at the next wait for a key),\n"
    "        # comment (in a script file)\n"
    "--script files and tokens are taken in the order given.\n"
    "--shot-at MS:NAME saves NAME.png when the virtual clock reaches MS ms, inside a delay too.\n"
    "--wav stops at 4 GiB (about 13.5 hours of sound); the run and its log go on.\n";

struct Arguments {
    zyr::ReplayOptions options;
    std::string shots_dir;
    std::string log_path;
    std::string wav_path;
};

struct BadArguments {
    std::string message;
};

zyr::TimedShot parse_shot_at(const std::string& text) {
    const std::size_t colon = text.find(':');
    zyr::TimedShot shot;
    const char* digits = text.c_str();
    char* end = nullptr;
    shot.at_ms = std::strtoll(digits, &end, 10);
    const bool ok = colon != std::string::npos && colon > 0 && end == digits + colon &&
                    std::isdigit(static_cast<unsigned char>(text[0])) && shot.at_ms <= 1'000'000'000'000 &&
                    zyr::valid_shot_name(text.substr(colon + 1));
    if (!ok) throw BadArguments{"bad --shot-at '" + text + "' (use MS:NAME, e.g. 1500:chime)"};
    shot.name = text.substr(colon + 1);
    return shot;
}

std::optional<zyr::TimeOfDay> parse_time_of_day(const std::string& text) {
    zyr::TimeOfDay t;
    char c1 = 0, c2 = 0, c3 = 0;
    int used = 0;
    if (std::sscanf(text.c_str(), "%2d%c%2d%c%2d%c%2d%n", &t.hours, &c1, &t.minutes, &c2, &t.seconds, &c3,
                    &t.hundredths, &used) != 7 ||
        used != static_cast<int>(text.size()) || text.size() != 11 || c1 != ':' || c2 != ':' || c3 != '.')
        return std::nullopt;
    if (t.hours > 23 || t.minutes > 59 || t.seconds > 59 || t.hours < 0 || t.minutes < 0 || t.seconds < 0 ||
        t.hundredths < 0)
        return std::nullopt;
    return t;
}

// One script file, checked on its own so its last token ends with it.
std::string read_script_file(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw BadArguments{"cannot read script file '" + path + "': not a regular file"};
    std::ifstream in(path, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (!in.is_open() || in.bad()) throw BadArguments{"cannot read script file '" + path + "'"};
    try {
        zyr::check_script(text);
    } catch (const zyr::ScriptError& e) {
        throw BadArguments{"script file '" + path + "': " + e.what()};
    }
    return text;
}

Arguments parse_arguments(int argc, char** argv) {
    Arguments args;
    std::string script;
    auto value = [&](int& i) -> std::string {
        if (i + 1 >= argc) throw BadArguments{std::string(argv[i]) + " needs a value"};
        return argv[++i];
    };
    bool tokens_only = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (tokens_only || !arg.starts_with("--") || arg.size() == 2) {
            if (!tokens_only && arg == "--") {
                tokens_only = true;
                continue;
            }
            // One argument, one token: a quoted text keeps its blanks, a bare word stays whole.
            script += '\n';
            script += arg;
        } else if (arg == "--script") {
            script += '\n';
            script += read_script_file(value(i));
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
                throw BadArguments{"bad --time-of-day '" + text + "' (use HH:MM:SS.hh, e.g. 10:00:00.00)"};
            args.options.start_time = *t;
        } else if (arg == "--no-display") {
            args.options.graphics = zyr::GraphicsHardware::absent;
        } else if (arg == "--help") {
            std::cout << usage;
            std::exit(0);
        } else if (arg == "--version") {
            std::cout << "zyrkonada-replay " << ZYR_VERSION << "\n";
            std::exit(0);
        } else {
            throw BadArguments{"unknown option '" + arg + "'"};
        }
    }
    try {
        zyr::check_script(script);
    } catch (const zyr::ScriptError& e) {
        throw BadArguments{std::string("script: ") + e.what()};
    }
    args.options.script = std::move(script);
    return args;
}

// The tool's outputs, written as the run goes: nothing is kept beyond one block of samples.
class FileSink final : public zyr::ReplaySink {
  public:
    explicit FileSink(const Arguments& args) : shots_dir_(args.shots_dir) {
        if (!args.log_path.empty()) log_.emplace(args.log_path);
        if (!args.wav_path.empty()) wav_.emplace(args.wav_path, zyr::speaker_sample_rate);
    }

    void event(std::int64_t ms, std::string_view event) override {
        last_ms_ = ms;
        if (log_) log_->line(ms, event);
    }
    void shot(const std::string& name, const zyr::Framebuffer& picture) override {
        if (shots_dir_.empty()) return;
        const std::string path = shots_dir_ + "/" + name + ".png";
        if (!zyr::save_png(picture, path)) throw std::runtime_error("cannot write " + path);
    }
    bool takes_samples() const override { return wav_.has_value(); }
    void samples(std::span<const std::int16_t> block) override {
        if (wav_full_ || wav_->write(block)) return;
        wav_full_ = true;
        std::cerr << "zyrkonada-replay: the WAV file is full at 4 GiB; its sound ends at "
                  << wav_->data_bytes() / 2 * 1000 / zyr::speaker_sample_rate << " ms, the run goes on\n";
    }

    void finish() {
        if (log_) log_->flush();
        if (wav_) wav_->close();
    }
    // Keeps what was done up to a failure, and says why it ended.
    void fail(const std::string& message) {
        try {
            if (log_) log_->line(last_ms_, "error " + zyr::quote_text(message));
            finish();
        } catch (const std::exception&) {
        }
    }

  private:
    std::string shots_dir_;
    std::optional<zyr::LogFile> log_;
    std::optional<zyr::WavFile> wav_;
    bool wav_full_ = false;
    std::int64_t last_ms_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    try {
        args = parse_arguments(argc, argv);
        if (!args.shots_dir.empty()) std::filesystem::create_directories(args.shots_dir);
    } catch (const BadArguments& e) {
        std::cerr << "zyrkonada-replay: " << e.message << "\n" << usage;
        return exit_bad_arguments;
    } catch (const std::filesystem::filesystem_error& e) {
        std::cerr << "zyrkonada-replay: cannot create the shots directory: " << e.what() << "\n";
        return exit_bad_arguments;
    }
    std::optional<FileSink> sink;
    try {
        sink.emplace(args);
        const zyr::ReplayEnd end = zyr::run_replay(args.options, zyr::program_main, *sink);
        sink->finish();
        for (const zyr::TimedShot& shot : args.options.shots_at)
            if (shot.at_ms > end.end_ms)
                std::cerr << "zyrkonada-replay: no shot " << shot.name << " at " << shot.at_ms
                          << " ms: the run ended at " << end.end_ms << " ms\n";
        return end.exit_code;
    } catch (const std::exception& e) {
        if (sink) sink->fail(e.what());
        std::cerr << "zyrkonada-replay: " << e.what() << "\n";
        return 1;
    }
}
