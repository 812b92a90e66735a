#include "host/headless/headless_host.h"

#include <stdexcept>

#include "host/headless/event_log.h"
#include "platform/platform.h"
#include "platform/png_writer.h"
#include "platform/text_render.h"

namespace zyr {

HeadlessHost::HeadlessHost(const ReplayOptions& options, std::vector<ScriptStep> steps, ReplayResult& result)
    : options_(options), steps_(std::move(steps)), result_(result) {}

void HeadlessHost::log(const std::string& event) {
    result_.log.push_back(std::to_string(now_ms_) + " " + event);
}

bool HeadlessHost::input_waiting() const {
    return !platform_->keys.empty() || platform_->keys.break_requested();
}

// Keys gated by @MS are typed when the clock passes their time, also in the middle of a delay or a tone.
void HeadlessHost::advance_to(std::int64_t target_ms) {
    while (next_ < steps_.size() && steps_[next_].kind == StepKind::at_ms &&
           steps_[next_].at_ms <= target_ms) {
        now_ms_ = std::max(now_ms_, steps_[next_].at_ms);
        ++next_;
        while (next_ < steps_.size() &&
               (steps_[next_].kind == StepKind::keys || steps_[next_].kind == StepKind::ctrl_break))
            type_step(steps_[next_++]);
    }
    now_ms_ = std::max(now_ms_, target_ms);
}

void HeadlessHost::type_step(const ScriptStep& step) {
    if (step.kind == StepKind::ctrl_break) {
        platform_->keys.request_break();
        return;
    }
    for (const ScriptKey& key : step.keys) {
        for (std::uint8_t b : key.bytes) platform_->keys.push(b);
        log(key_event(key.bytes));
    }
}

void HeadlessHost::wait_for_input() {
    while (!input_waiting()) {
        while (next_ < steps_.size() && steps_[next_].kind == StepKind::shot)
            take_shot(steps_[next_++].shot_name);
        if (next_ == steps_.size()) end_program(3);
        const ScriptStep& step = steps_[next_];
        if (step.kind == StepKind::at_ms) {
            // Nothing else happens until then: the pupil waits.
            advance_to(std::max(now_ms_, step.at_ms));
        } else {
            ++next_;
            type_step(step);
        }
    }
}

void HeadlessHost::take_shot(const std::string& name) {
    const Display& display = platform_->display;
    Framebuffer picture = display.pixels;
    if (display.mode == DisplayMode::text) {
        picture = Framebuffer(screen_width, text_screen_height);
        render_text_cells(display, picture, true);
    }
    log("shot " + name);
    if (!options_.shots_dir.empty()) {
        const std::string path = options_.shots_dir + "/" + name + ".png";
        if (!save_png(picture, path)) throw std::runtime_error("cannot write " + path);
    }
    result_.shots.insert_or_assign(name, std::move(picture));
}

void HeadlessHost::set_tone_hz(int hz) {
    log(tone_event(hz));
    speaker_.change(now_ms_, hz);
}

TimeOfDay HeadlessHost::time_of_day() {
    const TimeOfDay& s = options_.start_time;
    const std::int64_t day_cs = 24LL * 60 * 60 * 100;
    std::int64_t cs =
        (((s.hours * 60LL + s.minutes) * 60 + s.seconds) * 100 + s.hundredths + now_ms_ / 10) % day_cs;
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
    log(text_event(e));
}
void HeadlessHost::on_write(const WriteEvent& e) {
    log(write_event(e));
}
void HeadlessHost::on_line(std::string_view text) {
    log("line " + quote_text(text));
}
void HeadlessHost::on_read(std::uint8_t byte) {
    log("read " + std::to_string(byte));
}
void HeadlessHost::on_mode(DisplayMode mode) {
    log(mode_event(mode));
}
void HeadlessHost::on_screen(std::string_view name) {
    log("screen " + std::string(name));
}

void HeadlessHost::finish(int exit_code) {
    log("exit " + std::to_string(exit_code));
    result_.exit_code = exit_code;
    result_.samples = speaker_.render(now_ms_);
}

}  // namespace zyr
