// zyrkonada-replay: the lesson on the headless host, keys from a script, shots, log and speaker to files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/headless/replay.h"
#include "host/headless/script.h"
#include "host/headless/speaker.h"
#include "shell/screens.h"

namespace {

constexpr int exit_bad_arguments = 2;

constexpr const char* usage =
    "usage: zyrkonada-replay [--script FILE] [--shots DIR] [--log FILE] [--wav FILE]\n"
    "                        [--time-of-day HH:MM:SS.hh] [--no-display] [TOKEN ...]\n"
    "tokens: F1..F12 Esc Enter Backspace Tab Space PgUp PgDn Home End Up Down Left Right Ins Del,\n"
    "        Shift+/Ctrl+/Alt+ before those or a letter, Ctrl+Break, a single character, \"text\",\n"
    "        @MS (the following keys typed at MS ms), shot:NAME, # comment (in a script file)\n";

struct Arguments {
    zyr::ReplayOptions options;
    std::string log_path;
    std::string wav_path;
};

struct BadArguments {
    std::string message;
};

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

std::string read_whole_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BadArguments{"cannot read script file '" + path + "'"};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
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
            script = read_whole_file(value(i)) + script;
        } else if (arg == "--shots") {
            args.options.shots_dir = value(i);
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
        } else {
            throw BadArguments{"unknown option '" + arg + "'"};
        }
    }
    try {
        zyr::parse_script(script);
    } catch (const zyr::ScriptError& e) {
        throw BadArguments{std::string("script: ") + e.what()};
    }
    args.options.script = std::move(script);
    return args;
}

void write_log(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines) out << line << '\n';
    if (!out) throw std::runtime_error("cannot write log file '" + path + "'");
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    try {
        args = parse_arguments(argc, argv);
        if (!args.options.shots_dir.empty()) std::filesystem::create_directories(args.options.shots_dir);
    } catch (const BadArguments& e) {
        std::cerr << "zyrkonada-replay: " << e.message << "\n" << usage;
        return exit_bad_arguments;
    } catch (const std::filesystem::filesystem_error& e) {
        std::cerr << "zyrkonada-replay: cannot create the shots directory: " << e.what() << "\n";
        return exit_bad_arguments;
    }
    try {
        const zyr::ReplayResult result = zyr::run_replay(args.options, zyr::program_main);
        if (!args.log_path.empty()) write_log(args.log_path, result.log);
        if (!args.wav_path.empty() &&
            !zyr::write_wav(args.wav_path, result.samples, zyr::speaker_sample_rate))
            throw std::runtime_error("cannot write WAV file '" + args.wav_path + "'");
        return result.exit_code;
    } catch (const std::exception& e) {
        std::cerr << "zyrkonada-replay: " << e.what() << "\n";
        return 1;
    }
}
