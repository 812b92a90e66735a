#include "host/web/web_host.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/sdl/picture_scaling.h"
#include "host/web/web_page.h"
#include "platform/local_time.h"
#include "platform/platform.h"
#include "platform/text_render.h"

namespace zyr {

namespace {

// Animations that repaint between short delays are shown at up to this rate; key waits show at once.
constexpr double min_frame_interval_ms = 8;
// A delay that starts this soon after the previous deadline continues it, so tunes keep time although the
// browser's timers wake a few milliseconds late.
constexpr double chain_overshoot_ms = 50;
// A VGA text cursor blinks 16 frames on, 16 off at 70 Hz.
constexpr double cursor_half_period_ms = 229;
constexpr int idle_key_wait_ms = 1000;
constexpr int longest_poll_wait_ms = 100;

KeyModifiers modifiers(const EmscriptenKeyboardEvent& e) {
    KeyModifiers held = KeyModifiers::none;
    if (e.shiftKey) held = held | KeyModifiers::shift;
    if (e.ctrlKey) held = held | KeyModifiers::ctrl;
    if (e.altKey) held = held | KeyModifiers::alt;
    if (e.metaKey) held = held | KeyModifiers::meta;
    return held;
}

EM_BOOL on_keydown(int, const EmscriptenKeyboardEvent* event, void* host) {
    const BrowserDefault browser = static_cast<WebHost*>(host)->take_key(*event);
    return browser == BrowserDefault::suppressed ? EM_TRUE : EM_FALSE;
}

EM_BOOL on_resize(int, const EmscriptenUiEvent*, void* host) {
    static_cast<WebHost*>(host)->fit_canvas();
    return EM_FALSE;
}

}  // namespace

WebHost::WebHost() : text_picture_(screen_width, text_screen_height), start_ms_(zyr_web_now_ms()) {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, on_keydown);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, on_resize);
}

bool WebHost::open_graphics() {
    canvas_open_ = zyr_web_has_canvas() != 0;
    if (canvas_open_) fit_canvas();
    return canvas_open_;
}

BrowserDefault WebHost::take_key(const EmscriptenKeyboardEvent& event) {
    // Before the program starts and after it ends, keys are the page's (Enter on the end message's button).
    if (platform_ == nullptr) return BrowserDefault::allowed;
    const WebKey web = translate_web_key(event.key, modifiers(event));
    const TranslatedKey& key = web.key;
    if (key.action == KeyAction::bytes)
        for (int i = 0; i < key.count; ++i) platform_->keys.push(key.bytes[i]);
    if (key.action == KeyAction::request_break) platform_->keys.request_break();
    if (key.action == KeyAction::toggle_fullscreen && !event.repeat) zyr_web_toggle_fullscreen();
    if (key.action != KeyAction::none) zyr_web_wake();
    return web.browser;
}

void WebHost::fit_canvas() {
    const PictureRect rect =
        fit_picture(zyr_web_page_width_px(), zyr_web_page_height_px(), PictureFit::whole_multiples);
    zyr_web_place_canvas(rect.width, rect.height);
}

void WebHost::delay_ms(int ms) {
    idle_polls_ = 0;
    const double deadline = next_deadline_ms(ms);
    for (;;) {
        present_if_changed(Urgency::throttled);
        const double left_ms = deadline - zyr_web_now_ms();
        if (left_ms < 1) break;
        wait_ms(static_cast<int>(std::min<double>(left_ms, ms_until_frame_due())));
    }
    last_deadline_ms_ = deadline;
    deadline_chain_ = true;
}

// A delay that falls behind (the timers' lateness) returns at once until the chain has caught up.
double WebHost::next_deadline_ms(int ms) {
    const double now = zyr_web_now_ms();
    const bool chained = deadline_chain_ && now - last_deadline_ms_ < chain_overshoot_ms;
    return (chained ? last_deadline_ms_ : now) + std::max(ms, 0);
}

void WebHost::wait_for_key() {
    idle_polls_ = 0;
    deadline_chain_ = false;
    for (;;) {
        const bool ready = input_ready();
        present_if_changed(ready ? Urgency::throttled : Urgency::immediate);
        if (ready) return;
        const Display& d = platform_->display;
        const bool blinking = d.mode == DisplayMode::text && d.cursor_shown;
        wait_ms(blinking ? ms_to_next_blink() : idle_key_wait_ms);
    }
}

// Events only arrive while the program is suspended: a tight key_pressed loop waits a little longer each
// further poll without news.
void WebHost::poll_keys() {
    if (platform_->display.revision != presented_revision_) idle_polls_ = 0;
    present_if_changed(Urgency::throttled);
    if (input_ready()) {
        idle_polls_ = 0;
        return;
    }
    ++idle_polls_;
    const int wait_ms_now = std::min(1 << std::min(idle_polls_ - 1, 7), longest_poll_wait_ms);
    wait_ms(std::min(wait_ms_now, ms_until_frame_due()));
}

void WebHost::set_tone_hz(int hz) {
    zyr_web_tone(hz, tone_stamp_ms());
}

// Inside a chain of delays the tone changes at the chain's deadline, not when the late timer woke.
double WebHost::tone_stamp_ms() const {
    const double now = zyr_web_now_ms();
    if (deadline_chain_ && now - last_deadline_ms_ < chain_overshoot_ms) return last_deadline_ms_;
    return now;
}

TimeOfDay WebHost::time_of_day() {
    return local_time_of_day();
}

void WebHost::show_end(int exit_code) {
    if (platform_ != nullptr) present_if_changed(Urgency::immediate);
    zyr_web_tone(0, zyr_web_now_ms());
    zyr_web_show_end(exit_code);
    platform_ = nullptr;  // the program's platform ends with it; later keys go nowhere
}

bool WebHost::input_ready() const {
    return !platform_->keys.empty() || platform_->keys.break_requested();
}

void WebHost::wait_ms(int ms) {
    zyr_web_wait_ms(std::max(ms, 0));
}

bool WebHost::picture_changed() const {
    const Display& d = platform_->display;
    const bool cursor_changed =
        d.mode == DisplayMode::text && d.cursor_shown && cursor_phase_on() != presented_cursor_phase_;
    return !presented_once_ || cursor_changed || d.revision != presented_revision_;
}

// How long a wait may last before a change held back by the frame rate must be shown.
int WebHost::ms_until_frame_due() const {
    if (!canvas_open_ || !picture_changed()) return std::numeric_limits<int>::max();
    const double due_ms = last_present_ms_ + min_frame_interval_ms - zyr_web_now_ms();
    return static_cast<int>(std::max(due_ms, 0.0)) + 1;
}

void WebHost::present_if_changed(Urgency urgency) {
    if (!canvas_open_ || !picture_changed()) return;
    if (urgency == Urgency::throttled && zyr_web_now_ms() - last_present_ms_ < min_frame_interval_ms) return;
    present();
}

void WebHost::present() {
    const Display& d = platform_->display;
    const bool phase = cursor_phase_on();
    const Framebuffer* source = &shown_picture(d, text_picture_, phase);
    std::uint32_t colours[16];
    for (int i = 0; i < 16; ++i)  // RGBA bytes in memory order on a little-endian machine
        colours[i] = 0xFF000000U | static_cast<std::uint32_t>(palette[i].b) << 16 |
                     static_cast<std::uint32_t>(palette[i].g) << 8 | palette[i].r;
    rgba_.resize(static_cast<std::size_t>(source->width()) * source->height());
    const std::vector<std::uint8_t>& pixels = source->pixels();
    std::transform(pixels.begin(), pixels.end(), rgba_.begin(),
                   [&](std::uint8_t p) { return colours[p & 15]; });
    zyr_web_present(rgba_.data(), source->width(), source->height());
    presented_once_ = true;
    presented_revision_ = d.revision;
    presented_cursor_phase_ = phase;
    last_present_ms_ = zyr_web_now_ms();
}

bool WebHost::cursor_phase_on() const {
    return static_cast<long long>((zyr_web_now_ms() - start_ms_) / cursor_half_period_ms) % 2 == 0;
}

int WebHost::ms_to_next_blink() const {
    const double into = std::fmod(zyr_web_now_ms() - start_ms_, cursor_half_period_ms);
    return static_cast<int>(cursor_half_period_ms - into) + 1;
}

}  // namespace zyr
