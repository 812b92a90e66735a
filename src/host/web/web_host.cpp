// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/web/web_host.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

#include "catalogue/catalogues.h"
#include "catalogue/languages.h"
#include "host/web/screen_titles.h"
#include "host/web/web_page.h"
#include "platform/code_page_852.h"
#include "platform/local_time.h"
#include "platform/platform.h"
#include "platform/text_render.h"
#include "platform/text_screen.h"

namespace zyr {

namespace {

// A delay that starts this soon after the previous deadline continues it, so tunes keep time although the
// browser's timers wake a few milliseconds late.
constexpr double chain_overshoot_ms = 50;
constexpr int idle_key_wait_ms = 1000;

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

// The host the page's own keys go to: there is one page and one host.
WebHost* page_host = nullptr;

// The program's clock, in nanoseconds.
std::int64_t program_ns() {
    return std::llround(zyr_web_program_ms() * 1e6);
}

// How far past the last deadline a delay still continues it, on the program's clock.
std::int64_t chain_overshoot_ns() {
    return std::llround(chain_overshoot_ms * ns_per_ms * zyr_web_speed());
}

}  // namespace

std::int64_t WebHost::PageClock::now_ns() {
    return std::llround(zyr_web_now_ms() * 1e6);
}

namespace {

// The code of the language the page chose (?lang=, the browser's preferred languages).
std::string page_language() {
    char code[16] = {};
    zyr_web_language(code, sizeof code);
    return code;
}

}  // namespace

WebHost::WebHost()
    : text_picture_(screen_width, text_screen_height), spoken_(spoken_catalogue(page_language())) {
    show_in(zyr_web_high_contrast() != 0 ? Contrast::high : Contrast::standard);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, on_keydown);
    page_host = this;
    const ScreenTitle& title = title_screen;
    zyr_web_name_screen(title.topic.data(), title.label.data());
}

void WebHost::show_in(Contrast contrast) {
    contrast_ = contrast;
    take_colours();
}

void WebHost::take_colours() {
    const Palette& shown = shown_palette();
    for (int i = 0; i < 16; ++i)  // RGBA bytes in memory order on a little-endian machine
        colours_[i] = 0xFF000000U | static_cast<std::uint32_t>(shown[i].b) << 16 |
                      static_cast<std::uint32_t>(shown[i].g) << 8 | shown[i].r;
    shown_.reset();  // nothing shown yet in these colours
    zyr_web_wake();
}

bool WebHost::open_graphics() {
    canvas_open_ = zyr_web_has_canvas() != 0;
    return canvas_open_;
}

BrowserDefault WebHost::take_key(const EmscriptenKeyboardEvent& event) {
    // Before the program starts and after it ends, keys are the page's (Enter on the end message's button).
    if (platform_ == nullptr) return BrowserDefault::allowed;
    // The key that ends a pause is not passed on; Shift, Ctrl and Alt alone are no key of their own.
    const std::string_view name = event.key;
    const bool modifier = name == "Shift" || name == "Control" || name == "Alt" || name == "Meta" ||
                          name == "AltGraph" || name == "CapsLock" || name == "NumLock";
    if (zyr_web_paused() != 0) {
        if (!modifier) zyr_web_hold(0);
        return BrowserDefault::suppressed;
    }
    if (name == "Pause" && modifiers(event) == KeyModifiers::none) {
        zyr_web_hold(1);
        return BrowserDefault::suppressed;
    }
    const WebKey web = translate_web_key(event.key, modifiers(event), typing_);
    if (web.key.action == KeyAction::toggle_fullscreen && !event.repeat) zyr_web_toggle_fullscreen();
    push_key(web.key);
    return web.browser;
}

void WebHost::take_page_key(std::string_view key) {
    if (platform_ != nullptr) push_key(translate_web_key(key, KeyModifiers::none, typing_).key);
}

void WebHost::push_key(const TranslatedKey& key) {
    if (key.action == KeyAction::bytes)
        for (int i = 0; i < key.count; ++i) platform_->keys.push(key.bytes[i]);
    if (key.action == KeyAction::request_break) platform_->keys.request_break();
    if (key.action != KeyAction::none) zyr_web_wake();
}

// Deadlines are on the program's clock, which the page's pace control may speed up in the middle of a wait.
// A delay that falls behind (the timers' lateness) returns at once until the chain has caught up.
void WebHost::delay_ms(int ms) {
    say_news();
    polls_.reset();
    const std::int64_t deadline =
        delays_.next_deadline(program_ns(), std::int64_t{std::max(ms, 0)} * ns_per_ms, chain_overshoot_ns());
    for (;;) {
        present_if_changed(Urgency::throttled);
        const double left_ms = static_cast<double>(deadline - program_ns()) / ns_per_ms / zyr_web_speed();
        if (left_ms < 1) break;
        wait_ms(static_cast<int>(std::min<double>(left_ms, ms_until_frame_due())));
    }
    delays_.returned(deadline, program_ns());
}

bool WebHost::in_deadline_chain() const {
    return delays_.holds(program_ns(), chain_overshoot_ns());
}

void WebHost::wait_for_key() {
    say_news();
    polls_.reset();
    delays_.end();
    for (;;) {
        const bool ready = input_ready();
        present_if_changed(ready ? Urgency::throttled : Urgency::immediate);
        if (ready) return;
        const Display& d = platform_->display;
        const bool blinking = d.mode == DisplayMode::text && d.cursor_shown;
        wait_ms(blinking ? blink_.ms_to_next_phase() : idle_key_wait_ms);
    }
}

// Events only arrive while the program is suspended: a tight key_pressed loop waits a little longer each
// further poll without news.
void WebHost::poll_keys() {
    say_news();
    if (!shown_ || platform_->display.revision != shown_->revision) polls_.reset();
    present_if_changed(Urgency::throttled);
    if (input_ready()) {
        polls_.reset();
        return;
    }
    wait_ms(std::min(polls_.next_wait_ms(), ms_until_frame_due()));
}

void WebHost::set_tone_hz(int hz) {
    zyr_web_tone(hz, tone_stamp_ms());
}

// Inside a chain of delays the tone changes at the chain's deadline, not when the late timer woke.
double WebHost::tone_stamp_ms() const {
    return in_deadline_chain() ? zyr_web_page_ms_at(static_cast<double>(delays_.last_deadline()) / ns_per_ms)
                               : zyr_web_now_ms();
}

TimeOfDay WebHost::time_of_day() {
    return local_time_of_day();
}

void WebHost::on_text(const TextEvent& event) {
    spoken_.text(event);
}

void WebHost::on_write(const WriteEvent& event) {
    spoken_.write(event);
}

// The lesson in the language the page chose.
void WebHost::attach(Platform& platform) {
    platform_ = &platform;
    if (const Language* language = find_language(page_language())) platform.drawn_texts = language->drawn;
}

// A cleared viewport starts a new page of the screen, whose texts follow.
void WebHost::on_draw(const DrawEvent& event) {
    if (event.primitive == Primitive::clearviewport) spoken_.page_cleared();
}

void WebHost::on_mode(DisplayMode) {
    spoken_.page_cleared();
}

void WebHost::on_screen(std::string_view name) {
    show_palette_of(name);
    const ScreenTitle& title = screen_title(name);
    zyr_web_name_screen(title.topic.data(), title.label.data());
    spoken_.screen(name);
}

void WebHost::show_palette_of(std::string_view screen) {
    const Palette& before = shown_palette();
    screen_ = screen;
    if (&shown_palette() != &before) take_colours();
}

// What the screen said since the program last waited goes to the live region at once, as one addition.
void WebHost::say_news() {
    SpokenNews news = spoken_.take_news();
    if (news.new_page) zyr_web_clear_said();
    if (news.lines.empty()) return;
    std::string text;
    for (const SpokenLine& line : news.lines) text += line.text + "\n";
    text.pop_back();
    zyr_web_say(text.c_str());
}

// A line is typed when its text is used or its echo is seen; a hidden wait for Enter is not typing.
void WebHost::on_line_start(LineUse use) {
    const bool seen = platform_->display.mode == DisplayMode::text;
    typing_ = use == LineUse::kept || seen ? LineTyping::typing : LineTyping::none;
    if (typing_ == LineTyping::typing) zyr_web_line_typing(1);
}

void WebHost::on_line(std::string_view text) {
    spoken_.line_typed(text);
    if (typing_ == LineTyping::typing) zyr_web_line_typing(0);
    typing_ = LineTyping::none;
}

// The page takes a tap or a click inside one of these for its key: "F1 100 80 220 97;Escape ...".
void WebHost::on_key_areas(std::span<const KeyArea> areas) {
    std::string text;
    for (const KeyArea& a : areas) {
        if (!text.empty()) text += ';';
        text += web_key_name(a.key);
        for (int v : {a.top_left.x, a.top_left.y, a.bottom_right.x, a.bottom_right.y})
            text += ' ' + std::to_string(v);
    }
    zyr_web_key_areas(text.c_str());
}

void WebHost::show_end(int exit_code) {
    say_news();
    if (platform_ != nullptr) present_if_changed(Urgency::immediate);
    zyr_web_tone(0, zyr_web_now_ms());
    if (typing_ == LineTyping::typing) zyr_web_line_typing(0);
    typing_ = LineTyping::none;
    zyr_web_show_end(exit_code);
    platform_ = nullptr;  // the program's platform ends with it; later keys go nowhere
}

bool WebHost::input_ready() const {
    return !platform_->keys.empty() || platform_->keys.break_requested();
}

void WebHost::wait_ms(int ms) {
    zyr_web_wait_ms(std::max(ms, 0));
}

FrameUpdate WebHost::pending_update() const {
    return frame_update(shown_, shown_frame(platform_->display, blink_.phase_on()), Repaint::when_changed);
}

// How long a wait may last before a change held back by the frame rate must be shown.
int WebHost::ms_until_frame_due() const {
    if (!canvas_open_ || pending_update().redraw == FrameRedraw::nothing)
        return std::numeric_limits<int>::max();
    return frames_.ms_until_due();
}

void WebHost::present_if_changed(Urgency urgency) {
    if (!canvas_open_ || pending_update().redraw == FrameRedraw::nothing) return;
    if (!frames_.may_present(urgency)) return;
    present();
}

// A cursor blink alone redraws only the cells it leaves and enters.
void WebHost::present() {
    const ShownFrame now = shown_frame(platform_->display, blink_.phase_on());
    const FrameUpdate update = frame_update(shown_, now, Repaint::when_changed);
    if (update.redraw == FrameRedraw::whole) present_whole(now);
    for (int i = 0; update.redraw == FrameRedraw::cells && i < update.cell_count; ++i)
        present_cell(now, update.cells[i]);
    shown_ = now;
    frames_.presented();
}

void WebHost::present_whole(const ShownFrame& now) {
    const Framebuffer& source = shown_picture(platform_->display, text_picture_, now.cursor_drawn);
    rgba_.resize(static_cast<std::size_t>(source.width()) * source.height());
    colour_rows(source, 0, 0, source.width(), source.height());
    zyr_web_present(rgba_.data(), source.width(), source.height(), 0, 0, source.width(), source.height());
}

void WebHost::present_cell(const ShownFrame& now, CellPosition cell) {
    render_text_cell(platform_->display, text_picture_, cell.column, cell.row, now.cursor_drawn);
    const int x = (cell.column - 1) * cell_width_px;
    const int y = (cell.row - 1) * cell_height_px;
    colour_rows(text_picture_, x, y, cell_width_px, cell_height_px);
    zyr_web_present(rgba_.data(), text_picture_.width(), text_picture_.height(), x, y, cell_width_px,
                    cell_height_px);
}

// The palette's RGBA for one area of the source, into the same place of rgba_.
void WebHost::colour_rows(const Framebuffer& source, int x, int y, int width, int height) {
    for (int row = y; row < y + height; ++row) {
        const std::uint8_t* in = source.row(row) + x;
        std::uint32_t* out = rgba_.data() + static_cast<std::ptrdiff_t>(row) * source.width() + x;
        std::transform(in, in + width, out, [&](std::uint8_t p) { return colours_[p & 15]; });
    }
}

}  // namespace zyr

// The page's on-screen keys and its input element give their keys by KeyboardEvent.key names.
extern "C" EMSCRIPTEN_KEEPALIVE void zyr_web_page_contrast(int high) {
    if (zyr::page_host != nullptr)
        zyr::page_host->show_in(high != 0 ? zyr::Contrast::high : zyr::Contrast::standard);
}

extern "C" EMSCRIPTEN_KEEPALIVE void zyr_web_page_key(const char* key) {
    if (zyr::page_host != nullptr) zyr::page_host->take_page_key(key);
}
