// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program on the headless host: virtual clock, scripted keys, shots, the speaker as samples, the event
// log, each handed to a sink as it happens.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/languages.h"
#include "host/headless/script.h"
#include "host/speech/spoken_text.h"
#include "host/speed.h"
#include "platform/framebuffer.h"
#include "platform/types.h"

namespace zyr {

// Whether initgraph finds a screen: absent tests the "no display" path (the error line and exit code 1).
enum class GraphicsHardware : std::uint8_t { present, absent };

// A shot taken when the virtual clock reaches at_ms, in a delay or a wait alike.
struct TimedShot {
    std::int64_t at_ms = 0;
    std::string name;
};

// Whether the log also says where the screen shows its buttons and menu lines (key_areas lines).
enum class KeyAreaLog : std::uint8_t { off, on };

struct ReplayOptions {
    std::string script;                 // tokens, as in a script file (read by run_replay's first form)
    std::vector<TimedShot> shots_at{};  // also taken when the program waits after the last token
    TimeOfDay start_time{10, 0, 0, 0};
    GraphicsHardware graphics = GraphicsHardware::present;
    // The virtual clock (the log's times, @MS, shots_at, the speaker) runs this many times faster than the
    // program's delays.
    int speed = normal_speed;
    KeyAreaLog key_areas = KeyAreaLog::off;
    // A shot taken at_ms after the script's last step is typed (with at_ms on the host's clock): the
    // booklet's end screen, which waits for no key.
    std::optional<TimedShot> shot_after_last_step{};
    // The language the lesson is drawn in (its code, as --lang names it).
    std::string_view language = lesson_language;
};

inline constexpr int speaker_sample_rate = 44100;

// Where a run's observations go, in the order they happen.
class ReplaySink {
  public:
    virtual ~ReplaySink() = default;
    // One log line: the virtual time and "<event> <fields>".
    virtual void event(std::int64_t ms, std::string_view event) = 0;
    // A sink that takes none is handed none, and the run makes no text for them.
    virtual bool takes_events() const { return true; }
    // The screen table's name of each screen as it starts, whether or not the sink takes events: the
    // shots' palette follows it.
    virtual void screen(std::string_view /*name*/) {}
    // 640 x 480, or 640 x 400 in text mode.
    virtual void shot(const std::string& name, const Framebuffer& picture) = 0;
    // The speaker, 16-bit mono at speaker_sample_rate, in blocks; a sink that takes none makes the run
    // synthesise none.
    virtual bool takes_samples() const { return false; }
    virtual void samples(std::span<const std::int16_t> /*block*/) {}
    // A stop signal ended the run at ms on the virtual clock, all before it handed on (as far as the sink
    // took it without waiting).
    virtual void stopped(std::int64_t /*ms*/) {}
    // A line said to the pupil, at the virtual time the program next waited after drawing it; a sink that
    // takes none makes the run look up none.
    virtual bool takes_spoken() const { return false; }
    virtual void spoken(std::int64_t /*ms*/, const SpokenLine& /*line*/) {}
};

struct ReplayEnd {
    int exit_code = 0;
    std::int64_t end_ms = 0;
};

// Runs program on a fresh platform until it ends (its exit code, or 3 when it waits after the last token).
// A script with a bad token throws ScriptError (host/headless/script.h) before the program starts; a sink's
// exception ends the run and passes through, and so does StoppedBySignal (host/stop_signals.h), once the
// sink has the sound up to the stop's time and is told it.
ReplayEnd run_replay(const ReplayOptions& options, const std::function<void()>& program, ReplaySink& sink);
// The same with a script parsed beforehand (options.script is not read).
ReplayEnd run_replay(const ReplayOptions& options, const Script& script, const std::function<void()>& program,
                     ReplaySink& sink);

// One run kept whole in memory, for tests.
struct ReplayResult {
    int exit_code = 0;
    std::int64_t end_ms = 0;
    std::vector<std::string> log;              // "<ms> <event> <fields>", one event a line
    std::map<std::string, Framebuffer> shots;  // by name; 640 x 480, or 640 x 400 in text mode
    std::vector<std::int16_t> samples;         // the speaker, 16-bit mono at 44 100 Hz
    struct TimedLine {
        std::int64_t ms;
        SpokenLine line;
    };
    std::vector<TimedLine> spoken;

    // The log without the leading time field: "text 240 25 1 0 2 13 \"Cieplo \"".
    std::vector<std::string> events() const;
};

// Keeps everything in a ReplayResult.
class ResultSink final : public ReplaySink {
  public:
    explicit ResultSink(ReplayResult& result) : result_(result) {}
    void event(std::int64_t ms, std::string_view event) override;
    void shot(const std::string& name, const Framebuffer& picture) override;
    bool takes_samples() const override { return true; }
    void samples(std::span<const std::int16_t> block) override;
    bool takes_spoken() const override { return true; }
    void spoken(std::int64_t ms, const SpokenLine& line) override { result_.spoken.push_back({ms, line}); }

  private:
    ReplayResult& result_;
};

ReplayResult run_replay(const ReplayOptions& options, const std::function<void()>& program);

}  // namespace zyr
