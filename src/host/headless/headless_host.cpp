// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/headless_host.h"

#include <algorithm>

#include "catalogue/catalogues.h"
#include "host/contrast.h"
#include "host/headless/event_log.h"
#include "host/stop_signals.h"
#include "platform/platform.h"
#include "platform/text_render.h"

namespace zyr {

// Plays a script against the program on a clock of its own and hands what happens to a sink. When
// the program waits for input or lets time pass, script steps are typed into the platform's key
// queue and shots are taken as the clock reaches them; the on_ methods turn the program's output
// into log events and feed the spoken text. attach must come before anything that reads the
// platform. Two clocks matter: the program's, which stands still in a pause, and the host's, which
// is derived from it by the speed and the time spent paused.
HeadlessHost::HeadlessHost(const ReplayOptions& options, const Script& script, ReplaySink& sink)
    : options_(options),
      script_(script),
      timed_shots_(options.shots_at),
      sink_(sink),
      logging_(sink.takes_events()) {
    if (sink_.takes_spoken()) spoken_.emplace(spoken_catalogue(options_.language));
    // next_timed_shot_ walks this list once from front to back, so it has to be in order of time;
    // the stable sort keeps shots of the same instant as they were given.
    std::stable_sort(timed_shots_.begin(), timed_shots_.end(),
                     [](const TimedShot& a, const TimedShot& b) { return a.at_ms < b.at_ms; });
    // The block first: the last one comes as the run stops, and the sound up to the stop belongs in the file.
    if (sink_.takes_samples())
        speaker_.emplace(
            [this](std::span<const std::int16_t> block) {
                sink_.samples(block);
                if (!settling_) stop_if_signalled();
            },
            options_.speed);
    if (options_.speed != normal_speed && logging_) to_sink(0, "pace " + std::to_string(options_.speed));
}

void HeadlessHost::attach(Platform& platform) {
    platform_ = &platform;
    if (const Language* language = find_language(options_.language)) platform.drawn_texts = language->drawn;
}

void HeadlessHost::to_sink(std::int64_t ms, std::string_view event) {
    if (!settling_) stop_if_signalled();
    sink_.event(ms, event);
}

void HeadlessHost::settle_after_stop() {
    // Set before the flushes: they pass through to_sink and the speaker's callback, which would
    // otherwise check for the signal again and cut the settling short.
    settling_ = true;
    try {
        flush_pixels();
        if (speaker_) {
            speaker_->play_to(speaker_tick());
            speaker_->flush();
        }
    } catch (...) {  // the stop is what the run ends with
    }
}

void HeadlessHost::flush() {
    flush_pixels();
    if (speaker_) speaker_->flush();
}

void HeadlessHost::flush_pixels() {
    if (!pixels_) return;
    // Copied and emptied before it is sent, so that a throw on the way leaves nothing for a later
    // flush to repeat.
    const PixelRun run = *pixels_;
    pixels_.reset();
    to_sink(run.program_ms / options_.speed, draw_event(run.first, run.length));
}

bool HeadlessHost::input_waiting() const {
    return !platform_->keys.empty() || platform_->keys.break_requested();
}

// Reads one step ahead and holds it, so repeated calls give the same step until step_done drops
// it. The pointer is good until then; null means the script has ended.
const ScriptStep* HeadlessHost::peek() {
    if (!ahead_) ahead_ = script_.next();
    return ahead_ ? &*ahead_ : nullptr;
}

void HeadlessHost::step_done() {
    ahead_.reset();
    // The peek finds out whether the step just dropped was the last one, and keeps the next step
    // if not.
    if (!options_.shot_after_last_step || after_last_step_timed_ || peek() != nullptr) return;
    after_last_step_timed_ = true;
    const TimedShot shot{now_ms() + options_.shot_after_last_step->at_ms,
                         options_.shot_after_last_step->name};
    // The search starts at the first shot not yet taken, so the new one cannot land among those
    // already passed; after others of the same time, it goes last.
    const auto later = std::upper_bound(timed_shots_.begin() + static_cast<std::ptrdiff_t>(next_timed_shot_),
                                        timed_shots_.end(), shot.at_ms,
                                        [](std::int64_t ms, const TimedShot& t) { return ms < t.at_ms; });
    timed_shots_.insert(later, shot);
}

// Keys gated by @MS are typed when the clock passes their time, also in the middle of a delay or a tone.
// While paused the program's clock stands: an @MS moves the host's alone, the next key ends the pause.
void HeadlessHost::advance_to(std::int64_t target_program_ms) {
    for (const ScriptStep* step; (step = peek()) && step->kind == StepKind::at_ms &&
                                 (paused_ || program_ms_at(step->at_ms) <= target_program_ms);) {
        if (paused_) {
            sit_out_pause_to(step->at_ms);
        } else {
            // Shots due up to the step's time come before its keys, so they show the picture
            // without them.
            take_timed_shots(program_ms_at(step->at_ms));
            program_ms_ = std::max(program_ms_, program_ms_at(step->at_ms));
        }
        step_done();
        // An @MS carries the steps behind it up to the next @MS. Outside a pause a shot step also
        // ends the run: it stays in the script until wait_for_input takes it.
        for (; (step = peek()) && step->kind != StepKind::at_ms && (step->kind != StepKind::shot || paused_);
             step_done()) {
            if (step->kind == StepKind::shot) {
                take_shot(std::string(step->shot_name));
            } else {
                type_step(*step);
            }
        }
    }
    // A pause the script never ends holds the lesson for good: the run ends as after the last token.
    if (paused_) end_program(3);
    take_timed_shots(target_program_ms);
    // The maximum keeps the clock from going back when the target is already past.
    program_ms_ = std::max(program_ms_, target_program_ms);
}

// Shots taken at the instant they name, with the picture as it is then.
void HeadlessHost::take_timed_shots(std::int64_t until_program_ms) {
    for (; next_timed_shot_ < timed_shots_.size() &&
           program_ms_at(timed_shots_[next_timed_shot_].at_ms) <= until_program_ms;
         ++next_timed_shot_) {
        // The clock stands at the shot's own time while it is taken; a shot already overdue leaves
        // the clock where it is.
        program_ms_ = std::max(program_ms_, program_ms_at(timed_shots_[next_timed_shot_].at_ms));
        take_shot(timed_shots_[next_timed_shot_].name);
    }
}

void HeadlessHost::type_step(const ScriptStep& step) {
    // Tested first, because in a pause the step is used up by ending it: none of its bytes reach
    // the program.
    if (paused_) return resume();
    if (step.kind == StepKind::pause) return pause();
    if (step.kind == StepKind::ctrl_break) {
        platform_->keys.request_break();
        return;
    }
    if (step.kind == StepKind::key) return type_key(step.bytes);
    // A text is typed as one key for each byte, with an event for each, while a key step above
    // stays whole, so that a 0 and its scan code make one event.
    for (std::size_t i = 0; i < step.bytes.size(); ++i) type_key(step.bytes.substr(i, 1));
}

void HeadlessHost::type_key(std::string_view bytes) {
    for (char b : bytes) platform_->keys.push(static_cast<std::uint8_t>(b));
    log([&] { return key_event(bytes); });
}

void HeadlessHost::hand_on_spoken() {
    if (!spoken_) return;
    for (SpokenLine& line : spoken_->take_news().lines) sink_.spoken(now_ms(), line);
}

void HeadlessHost::wait_for_input() {
    hand_on_spoken();
    take_timed_shots(program_ms_);
    // Each round uses up script steps until one leaves a key or a break waiting; a pause step
    // leaves neither, so the loop goes on to the step that ends it.
    while (!input_waiting()) {
        for (const ScriptStep* step; (step = peek()) && step->kind == StepKind::shot; step_done())
            take_shot(std::string(step->shot_name));
        const ScriptStep* step = peek();
        if (step == nullptr) {
            // The pupil waits on: the shots still due are taken at their times, then the run ends.
            if (!timed_shots_.empty()) take_timed_shots(program_ms_at(timed_shots_.back().at_ms));
            // The code below reads through step, which is null here, so end_program must not
            // return.
            end_program(3);
        }
        if (step->kind == StepKind::at_ms) {
            // Nothing else happens until then: the pupil waits.
            advance_to(std::max(program_ms_, program_ms_at(step->at_ms)));
        } else {
            type_step(*step);
            step_done();
        }
    }
}

void HeadlessHost::take_shot(const std::string& name) {
    const Display& display = platform_->display;
    log([&] { return "shot " + name; });
    if (display.mode == DisplayMode::graphics) return sink_.shot(name, display.pixels);
    // Text mode has cells and no pixels of its own, so they are drawn into a picture made for this
    // shot.
    Framebuffer picture(screen_width, text_screen_height);
    render_text_cells(display, picture, true);
    sink_.shot(name, picture);
}

void HeadlessHost::set_tone_hz(int hz) {
    log([&] { return tone_event(hz); });
    tone_hz_ = hz;
    if (speaker_) speaker_->change(speaker_tick(), hz);
}

void HeadlessHost::pause() {
    log([] { return std::string("pause"); });
    paused_ = true;
    // Silences the speaker alone: tone_hz_ keeps the pitch for resume to bring back.
    if (speaker_ && tone_hz_ != 0) speaker_->change(speaker_tick(), 0);
}

void HeadlessHost::resume() {
    log([] { return std::string("resume"); });
    paused_ = false;
    if (speaker_ && tone_hz_ != 0) speaker_->change(speaker_tick(), tone_hz_);
}

// The host's clock moves on to host_ms while the lesson stands still; shots due meanwhile show it as it is.
void HeadlessHost::sit_out_pause_to(std::int64_t host_ms) {
    for (; next_timed_shot_ < timed_shots_.size() && timed_shots_[next_timed_shot_].at_ms <= host_ms;
         ++next_timed_shot_) {
        paused_ms_ =
            std::max(paused_ms_, timed_shots_[next_timed_shot_].at_ms - program_ms_ / options_.speed);
        take_shot(timed_shots_[next_timed_shot_].name);
    }
    // The pause makes up what the program's clock lacks: with 6000 program ms at speed 2, reaching
    // host time 5000 gives 5000 - 3000 = 2000.
    paused_ms_ = std::max(paused_ms_, host_ms - program_ms_ / options_.speed);
}

TimeOfDay HeadlessHost::time_of_day() {
    const TimeOfDay& s = options_.start_time;
    const std::int64_t day_cs = 24LL * 60 * 60 * 100;
    // Counted in hundredths and wrapped at midnight: a start of 23:59:59.50 and 700 ms give
    // 8639950 + 70 = 8640020, less a day of 8640000 leaves 20, so 00:00:00.20.
    std::int64_t cs =
        (((s.hours * 60LL + s.minutes) * 60 + s.seconds) * 100 + s.hundredths + now_ms() / 10) % day_cs;
    TimeOfDay t;
    t.hundredths = static_cast<int>(cs % 100);
    cs /= 100;
    t.seconds = static_cast<int>(cs % 60);
    cs /= 60;
    t.minutes = static_cast<int>(cs % 60);
    t.hours = static_cast<int>(cs / 60);
    return t;
}

void HeadlessHost::on_text(const TextEvent& e) {
    log([&] { return text_event(e); });
    if (spoken_) spoken_->text(e);
}
void HeadlessHost::on_draw(const DrawEvent& e) {
    if (spoken_ && e.primitive == Primitive::clearviewport) spoken_->page_cleared();
    if (e.primitive != Primitive::putpixel || !logging_) return log([&] { return draw_event(e); });
    // A pixel joins the run when it has the same time, row and colour and lies right after its
    // end: a run from x 10 of length 3 takes x 13 next. Any other pixel sends the run off and
    // starts a new one.
    if (pixels_ && pixels_->program_ms == program_ms_ && pixels_->first.a.y == e.a.y &&
        pixels_->first.colour == e.colour && pixels_->first.a.x + pixels_->length == e.a.x) {
        ++pixels_->length;
        return;
    }
    flush_pixels();
    pixels_ = PixelRun{e, 1, program_ms_};
}
void HeadlessHost::on_write(const WriteEvent& e) {
    log([&] { return write_event(e); });
    if (spoken_) spoken_->write(e);
}
void HeadlessHost::on_line(std::string_view text) {
    log([&] { return "line " + quote_text(text); });
    if (spoken_) spoken_->line_typed(text);
}
void HeadlessHost::on_read(std::uint8_t byte) {
    log([&] { return "read " + std::to_string(byte); });
}
void HeadlessHost::on_mode(DisplayMode mode) {
    log([&] { return mode_event(mode); });
    if (spoken_) spoken_->page_cleared();
}
void HeadlessHost::on_screen(std::string_view name) {
    sink_.screen(name);
    log([&] { return "screen " + std::string(name); });
    if (spoken_) spoken_->screen(name);
}
// Only the shots' palette follows the end screen: the log and the spoken text stay as the lesson's.
void HeadlessHost::on_end_screen() {
    sink_.screen(end_screen_name);
}

void HeadlessHost::on_key_areas(std::span<const KeyArea> areas) {
    if (options_.key_areas == KeyAreaLog::on) log([&] { return key_areas_event(areas); });
}

void HeadlessHost::finish(int exit_code) {
    // Lines still held since the last wait for input go out before the exit event.
    hand_on_spoken();
    log([&] { return "exit " + std::to_string(exit_code); });
    if (!speaker_) return;
    // Played up to the present first, so that the flush takes in the sound since the last change
    // of tone.
    speaker_->play_to(speaker_tick());
    speaker_->flush();
}

}  // namespace zyr
