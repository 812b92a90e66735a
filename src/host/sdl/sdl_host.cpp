// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <limits>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/catalogues.h"
#include "host/sdl/event_wait.h"
#include "host/sdl/key_translation.h"
#include "host/sdl/picture_scaling.h"
#include "host/sdl/program_clock.h"
#include "host/sdl/sdl_error.h"
#include "host/sdl/window_icon.h"
#include "host/sdl/x_error_filter.h"
#include "host/speed.h"
#include "host/stop_signals.h"
#include "platform/code_page_852.h"
#include "platform/local_time.h"
#include "platform/platform.h"
#include "platform/text_render.h"
#include "platform/text_screen.h"

namespace zyr {

namespace {

// A delay that follows the previous one this closely continues its deadline, so long tunes keep time.
constexpr std::int64_t chain_gap_ns = 1 * ns_per_ms;
constexpr std::int64_t chain_overshoot_ns = 20 * ns_per_ms;

// Shift, Ctrl, Alt and the lock keys held or pressed alone are no key of their own.
bool is_modifier(SDL_Keycode key) {
    switch (key) {
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
        case SDLK_LCTRL:
        case SDLK_RCTRL:
        case SDLK_LALT:
        case SDLK_RALT:
        case SDLK_LGUI:
        case SDLK_RGUI:
        case SDLK_MODE:
        case SDLK_CAPSLOCK:
        case SDLK_NUMLOCKCLEAR:
        case SDLK_SCROLLLOCK:
            return true;
        default:
            return false;
    }
}
constexpr int idle_key_wait_ms = 1000;
// While nothing comes, SDL's event pump is skipped, but not for longer than this: it also keeps the
// screensaver off and serves input methods.
constexpr std::int64_t sdl_pump_interval_ns = 1000 * ns_per_ms;
// Closing the audio device waits for its thread (up to a buffer); not done this close to a delay's end.
constexpr std::int64_t release_room_ns = 20 * ns_per_ms;
constexpr std::int64_t never_ns = std::numeric_limits<std::int64_t>::max();

// SDL falls back to drivers that draw nowhere; the pupil would see nothing, so they count as no display
// (unless asked for by name, as in tests).
bool shows_on_a_screen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return false;
    const std::string_view name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked != nullptr && name == asked;
}

// The desktop of the display a centred window opens on, less panels and docks.
std::optional<ScreenArea> usable_area() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return std::nullopt;
    return ScreenArea{usable.w, usable.h};
}

int window_scale(const WindowOptions& options) {
    const std::optional<ScreenArea> usable = usable_area();
    const WindowScale chosen = choose_window_scale(usable, options.scale);
    if (chosen.change == ScaleChange::lowered)
        std::fprintf(stderr, "%s\n", lowered_scale_message(options.scale, chosen, *usable).c_str());
    return chosen.scale;
}

// Pictures are drawn straight into surfaces of four 8-bit channels, where mixing works channel by channel.
bool has_byte_channels(const SDL_PixelFormat* format) {
    const auto byte_mask = [](Uint32 mask) {
        return mask == 0xFFU || mask == 0xFF00U || mask == 0xFF0000U || mask == 0xFF000000U;
    };
    return format->BytesPerPixel == 4 && byte_mask(format->Rmask) && byte_mask(format->Gmask) &&
           byte_mask(format->Bmask);
}

// The thermometer the desktop shows for the lesson, also on the window's title bar and task switcher.
void set_window_icon(SDL_Window* window) {
    // SDL copies the pixels; the surface only borrows the table for this call.
    void* pixels = const_cast<std::uint32_t*>(window_icon_argb.data());
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, window_icon_size_px, window_icon_size_px, 32,
                                           window_icon_size_px * 4, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void map_palette(const SDL_PixelFormat* format, const Palette& shown, std::uint32_t (&colours)[16]) {
    for (int i = 0; i < 16; ++i) colours[i] = SDL_MapRGB(format, shown[i].r, shown[i].g, shown[i].b);
}

// A stop signal wakes the main thread's event wait while SDL's events run, never while SDL closes.
std::mutex stop_wake_mutex;
bool stop_wakes_open = false;

void open_stop_wakes(bool open) {
    const std::lock_guard lock(stop_wake_mutex);
    stop_wakes_open = open;
}

// The system's clock and event waits; uploads go to the host's window.
class SdlSystem final : public HostSystem {
  public:
    explicit SdlSystem(SDL_Window* const& window) : window_(window) {}

    std::int64_t now_ns() override { return clock_ns(); }
    WaitEnd wait_for_events_until_ns(std::int64_t deadline_ns, EventQueues queues) override {
        return events_.until_ns(window_, deadline_ns, queues);
    }
    void present(std::span<const PictureRect> areas) override {
        if (areas.empty()) {
            SDL_UpdateWindowSurface(window_);
            return;
        }
        std::vector<SDL_Rect> rects;
        for (const PictureRect& a : areas) rects.push_back({a.x, a.y, a.width, a.height});
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    }

  private:
    SDL_Window* const& window_;
    EventWait events_;
};

}  // namespace

SdlHost::SdlHost(const WindowOptions& options, HostSystem* system, std::unique_ptr<AudioOutput> audio)
    : options_(options),
      own_system_(system == nullptr ? std::make_unique<SdlSystem>(window_) : nullptr),
      system_(system == nullptr ? own_system_.get() : system),
      text_picture_(screen_width, text_screen_height),
      frames_(*system_),
      blink_(*system_),
      speaker_(audio ? std::move(audio) : sdl_audio_output()),
      pace_(options.speed),
      clock_host_anchor_ns_(system_->now_ns()),
      clock_program_anchor_ns_(clock_host_anchor_ns_) {
    tighten_timer_slack();
}

SdlHost::~SdlHost() {
    shut_down();
}

void SdlHost::wake_for_stop(int /*signal*/) {
    const std::lock_guard lock(stop_wake_mutex);
    if (!stop_wakes_open) return;
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

void SdlHost::attach(Platform& platform) {
    platform_ = &platform;
    if (const Language* language = find_language(options_.language)) platform.drawn_texts = language->drawn;
}

bool SdlHost::open_graphics() {
    if (window_ != nullptr) return true;
    if (!video_started_) {
        // The window's own surface, not a texture through a (software) OpenGL stack.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // The stop signals are taken by their own thread (host/stop_signals.h).
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        install_x_error_filter();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            report_sdl_error("no video");
            return false;
        }
        video_started_ = true;
        open_stop_wakes(true);
        if (!shows_on_a_screen()) {
            stop_video();
            return false;
        }
    }
    const int scale = window_scale(options_);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.start == WindowStart::fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Zyrkonada", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               screen_width * scale, screen_height * scale, flags);
    if (window_ == nullptr) {
        report_sdl_error("no window");
        return false;
    }
    if (SDL_GetWindowSurface(window_) == nullptr) {
        // An 8-bit X display, say: no format SDL can draw in, so the graphics cannot start.
        report_sdl_error("the window has no surface to draw on");
        destroy_window();
        stop_video();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, screen_width / 4, screen_height / 4);
    set_window_icon(window_);
    SDL_StartTextInput();
    // No blank frame first: the first picture the program draws is shown at its first blocking point.
    repaint_needed_ = true;
    return true;
}

// The window stays open: text mode shows in it.
void SdlHost::close_graphics() {}

// Deadlines are on the program's clock, which a pace key may speed up and a pause stop in the middle of a
// delay: each turn of the wait finds the deadline on the host's clock again. Without news the delay wakes
// once, at its deadline.
void SdlHost::delay_ms(int ms) {
    note_other_call();
    say_news();
    const std::int64_t deadline = next_deadline_ns(ms);
    for (;;) {
        pump_events();
        present_if_changed(Urgency::throttled);
        start_speaker_after_first_frame();
        if (paused_) {
            wait_event_ms(std::min(ms_until_frame_due(), idle_key_wait_ms));
            continue;
        }
        const std::int64_t host_deadline = host_ns_at(deadline);
        release_speaker_if_idle(host_deadline - release_room_ns);
        const std::int64_t now = system_->now_ns();
        if (now >= host_deadline) break;
        const int due_ms =
            std::min(ms_until_frame_due(), ms_until_speaker_release(host_deadline - release_room_ns));
        wait_events_until_ns(std::min(host_deadline, now + due_ms * ns_per_ms));
        // Events that come with the deadline are taken in by the program's next call.
        if (system_->now_ns() >= host_deadline) break;
    }
    delays_.returned(deadline, program_ns());
}

// The teacher's pace shortens the program's delays; the host's own timings stay as they are. The chain's
// times are the program's, so its gaps grow with the pace.
std::int64_t SdlHost::next_deadline_ns(int ms) {
    delays_.gap_ns = chain_gap_ns * pace_;
    return delays_.next_deadline(program_ns(), static_cast<std::int64_t>(std::max(ms, 0)) * ns_per_ms,
                                 chain_overshoot_ns * pace_);
}

std::int64_t SdlHost::program_ns() const {
    const std::int64_t since = paused_ ? 0 : system_->now_ns() - clock_host_anchor_ns_;
    return clock_program_anchor_ns_ + since * pace_;
}

std::int64_t SdlHost::host_ns_at(std::int64_t program_ns) const {
    return clock_host_anchor_ns_ + (program_ns - clock_program_anchor_ns_) / pace_;
}

// From now on the program's clock runs at the new pace; it never jumps.
void SdlHost::set_pace(int pace) {
    clock_program_anchor_ns_ = program_ns();
    clock_host_anchor_ns_ = system_->now_ns();
    pace_ = pace;
}

// F11 steps up through the paces and F10 back, each round to the other end, as the page's Tempo does.
void SdlHost::step_pace(int steps) {
    const int count = static_cast<int>(std::size(speeds));
    int at = 0;
    while (at < count && speeds[at] != pace_) ++at;
    set_pace(speeds[((at + steps) % count + count) % count]);
}

// Pause freezes the lesson where it is: its clock stops and the speaker falls silent until the next key.
void SdlHost::pause() {
    set_pace(pace_);
    paused_ = true;
    if (tone_hz_ != 0) speaker_.set_tone_hz(0, system_->now_ns());
}

void SdlHost::resume() {
    clock_host_anchor_ns_ = system_->now_ns();
    paused_ = false;
    if (tone_hz_ != 0) speaker_.set_tone_hz(tone_hz_, system_->now_ns());
}

// The keys the window takes for itself: the key that ends a pause, Pause, and the pace keys F10 and F11,
// which the lesson does not read.
bool SdlHost::take_host_key(const SDL_KeyboardEvent& key) {
    text_taken_ = false;
    const bool plain = (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_SHIFT | KMOD_GUI)) == 0;
    if (paused_) {
        if (is_modifier(key.keysym.sym)) return true;
        resume();
        text_taken_ = true;
        return true;
    }
    if (key.keysym.sym == SDLK_PAUSE && plain) {
        pause();
        return true;
    }
    if ((key.keysym.sym == SDLK_F11 || key.keysym.sym == SDLK_F10) && plain) {
        step_pace(key.keysym.sym == SDLK_F11 ? 1 : -1);
        return true;
    }
    return false;
}

void SdlHost::wait_for_key() {
    note_other_call();
    say_news();
    delays_.end();
    for (;;) {
        pump_events();
        const bool ready = !platform_->keys.empty() || platform_->keys.break_requested();
        // Type-ahead is read at full speed; the picture catches up at the frame rate.
        present_if_changed(ready ? Urgency::throttled : Urgency::immediate);
        if (ready) return;
        start_speaker_after_first_frame();
        release_speaker_if_idle(never_ns);
        const Display& d = platform_->display;
        const bool blinking = d.mode == DisplayMode::text && d.cursor_shown;
        wait_event_ms(std::min(blinking ? blink_.ms_to_next_phase() : idle_key_wait_ms,
                               ms_until_speaker_release(never_ns)));
    }
}

// The title polls key_pressed in a tight loop: each further poll without news waits a little longer for
// input.
void SdlHost::poll_keys() {
    say_news();
    pump_events();
    if (!shown_ || platform_->display.revision != shown_->revision) polls_.reset();
    present_if_changed(Urgency::throttled);
    if (!platform_->keys.empty() || platform_->keys.break_requested()) {
        polls_.reset();
        return;
    }
    start_speaker_after_first_frame();
    release_speaker_if_idle(never_ns);
    const int wait_ms = polls_.next_wait_ms();
    if (wait_ms == 0) return;
    wait_event_ms(std::min({wait_ms, ms_until_frame_due(), ms_until_speaker_release(never_ns)}));
}

void SdlHost::set_tone_hz(int hz) {
    note_other_call();
    open_speaker();
    tone_hz_ = hz;
    speaker_.set_tone_hz(hz, tone_stamp_ns());
}

// A tone set as a delay's chain goes on is stamped as if the delay had woken on time: the stream plays it one
// latency after its stamp, so a late wakeup shifts no beat.
std::int64_t SdlHost::tone_stamp_ns() const {
    const std::int64_t now = system_->now_ns();
    const std::int64_t program_now = program_ns();
    if (paused_ || !delays_.holds(program_now, chain_overshoot_ns * pace_)) return now;
    return std::min(now, host_ns_at(delays_.last_deadline() + (program_now - delays_.last_return())));
}

TimeOfDay SdlHost::time_of_day() {
    return local_time_of_day();
}

void SdlHost::speak_through(std::unique_ptr<SpeechOutput> speech) {
    speech_ = std::move(speech);
    if (speech_) spoken_.emplace(spoken_catalogue(options_.language));
}

void SdlHost::on_text(const TextEvent& event) {
    if (spoken_) spoken_->text(event);
}
void SdlHost::on_write(const WriteEvent& event) {
    if (spoken_) spoken_->write(event);
}
void SdlHost::on_draw(const DrawEvent& event) {
    if (spoken_ && event.primitive == Primitive::clearviewport) spoken_->page_cleared();
}
void SdlHost::on_mode(DisplayMode) {
    if (spoken_) spoken_->page_cleared();
}
void SdlHost::on_line(std::string_view text) {
    if (spoken_) spoken_->line_typed(text);
}
void SdlHost::on_sound_cue(SoundCue cue) {
    if (spoken_) spoken_->sound_cue(cue);
}

// What the screen said since the program last waited, as one utterance.
void SdlHost::say_news() {
    if (!spoken_) return;
    const SpokenNews news = spoken_->take_news();
    std::string text;
    for (const SpokenLine& line : news.lines) text += (text.empty() ? "" : " ") + line.text;
    if (!text.empty()) speech_->say(text);
}

void SdlHost::say_page_again() {
    std::string text;
    for (const std::string& line : spoken_->page()) text += (text.empty() ? "" : " ") + line;
    speech_->cancel();
    if (!text.empty()) speech_->say(text);
}

void SdlHost::shut_down() {
    speaker_.close();
    destroy_window();
    stop_video();
    SDL_Quit();
}

void SdlHost::destroy_window() {
    if (window_ == nullptr) return;
    // A wakeup SDL sent the window just before may reach the X server after it is gone.
    let_pass_sends_to_destroyed(x_window_of(window_));
    SDL_DestroyWindow(window_);
    window_ = nullptr;
}

void SdlHost::stop_video() {
    if (!video_started_) return;
    open_stop_wakes(false);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    video_started_ = false;
}

void SdlHost::pump_events() {
    end_if_closed();
    if (!video_started_) return;
    const std::int64_t now = system_->now_ns();
    if (queues_ == EventQueues::seen_empty && now - last_pump_ns_ < sdl_pump_interval_ns) return;
    last_pump_ns_ = now;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        queues_ = EventQueues::unknown;  // what an event leads to may talk to the server
        // A close waiting behind other events goes first: each fullscreen toggle holds SDL up for a while,
        // and a burst of them would keep the close waiting for as long as they come.
        if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) close_requested_ = true;
        if (close_requested_) break;
        handle_event(event);
    }
    end_if_closed();
}

void SdlHost::wait_event_ms(int timeout_ms) {
    wait_events_until_ns(system_->now_ns() + timeout_ms * ns_per_ms);
    pump_events();
}

void SdlHost::wait_events_until_ns(std::int64_t deadline_ns) {
    const WaitEnd end = system_->wait_for_events_until_ns(deadline_ns, queues_);
    queues_ = end == WaitEnd::deadline ? EventQueues::seen_empty : EventQueues::unknown;
}

void SdlHost::handle_event(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            close_requested_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) close_requested_ = true;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN)
                repaint_needed_ = true;
            break;
        case SDL_KEYDOWN: {
            if (take_host_key(event.key)) break;
            if (speech_ && event.key.keysym.sym == SDLK_F12) {  // a key the lesson does not read
                say_page_again();
                break;
            }
            const TranslatedKey key = translate_key(event.key.keysym.sym, event.key.keysym.mod);
            if (speech_ && (key.action == KeyAction::bytes || key.action == KeyAction::request_break))
                speech_->cancel();  // the pupil moves on
            if (key.action == KeyAction::bytes)
                for (int i = 0; i < key.count; ++i) platform_->keys.push(key.bytes[i]);
            if (key.action == KeyAction::request_break) platform_->keys.request_break();
            if (key.action == KeyAction::toggle_fullscreen && window_ != nullptr && event.key.repeat == 0) {
                const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
                SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                repaint_needed_ = true;
            }
            break;
        }
        case SDL_TEXTINPUT:
            // The text of the key that ended a pause goes with it.
            if (text_taken_) {
                text_taken_ = false;
                break;
            }
            if (speech_) speech_->cancel();
            for (char c : utf8_to_cp852(event.text.text)) platform_->keys.push(static_cast<std::uint8_t>(c));
            break;
        default:
            break;
    }
}

// Closing the window ends the program at once, from whatever it was waiting in; a stop signal likewise.
void SdlHost::end_if_closed() {
    const int signal = stop_signal();
    if (!close_requested_ && signal == 0) return;
    speaker_.set_tone_hz(0, system_->now_ns());
    if (window_ != nullptr) SDL_HideWindow(window_);
    if (signal != 0) throw StoppedBySignal{signal};
    throw ProgramExit{0};
}

ShownFrame SdlHost::frame_now() const {
    return shown_frame(platform_->display, blink_.phase_on());
}

FrameUpdate SdlHost::pending_update() const {
    return frame_update(shown_, frame_now(), repaint_needed_ ? Repaint::forced : Repaint::when_changed);
}

// How long a wait may last before a change held back by the frame rate must be shown.
int SdlHost::ms_until_frame_due() const {
    if (window_ == nullptr || pending_update().redraw == FrameRedraw::nothing)
        return std::numeric_limits<int>::max();
    return frames_.ms_until_due();
}

void SdlHost::present_if_changed(Urgency urgency) {
    if (window_ == nullptr || pending_update().redraw == FrameRedraw::nothing) return;
    if (!repaint_needed_ && !frames_.may_present(urgency)) return;
    present();
}

void SdlHost::present() {
    queues_ = EventQueues::unknown;  // waiting for the server's answers reads its events too
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        report_sdl_error_once(surface_error_said_, "the window has no surface to draw on");
        return;
    }
    const ShownFrame now = frame_now();
    const FrameUpdate update =
        frame_update(shown_, now, repaint_needed_ ? Repaint::forced : Repaint::when_changed);
    if (update.redraw == FrameRedraw::nothing) return;
    if (update.redraw != FrameRedraw::cells || !draw_cells(surface, update, now)) draw_whole(surface, now);
    repaint_needed_ = false;
    shown_ = now;
    frames_.presented();
    if (first_present_ns_ == 0 && now.revision != 0) first_present_ns_ = system_->now_ns();
}

// A screen with a palette of its own is shown through it at once, over what the last screen left.
void SdlHost::on_screen(std::string_view name) {
    if (spoken_) spoken_->screen(name);
    show_palette_of(name);
}
void SdlHost::show_palette_of(std::string_view screen) {
    const Palette& before = shown_palette();
    screen_ = screen;
    if (&shown_palette() != &before) repaint_needed_ = true;
}

// The picture fits the part of the surface the window really shows: with no window manager a window SDL
// takes for fullscreen keeps its size, and a picture laid out for the whole surface would show its corner.
PictureRect SdlHost::picture_rect(const SDL_Surface* surface) const {
    return fit_picture(std::min(surface->w, shown_area_.first), std::min(surface->h, shown_area_.second),
                       options_.fit);
}

void SdlHost::draw_whole(SDL_Surface* surface, const ShownFrame& now) {
    const std::optional<std::pair<int, int>> real = x_window_size(window_);
    shown_area_ = real ? *real : std::pair{surface->w, surface->h};
    const Display& d = platform_->display;
    const Framebuffer* source = &shown_picture(d, text_picture_, now.cursor_drawn);
    std::uint32_t colours[16];
    map_palette(surface->format, shown_palette(), colours);
    const std::uint32_t black = SDL_MapRGB(surface->format, 0, 0, 0);
    const PictureRect rect = picture_rect(surface);
    if (has_byte_channels(surface->format)) {
        SDL_LockSurface(surface);
        scale_picture(
            *source, rect, options_.fit, colours, black,
            {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4});
        SDL_UnlockSurface(surface);
    } else {
        // Rare window formats: draw in 32 bits and let SDL convert.
        SDL_Surface* shadow =
            SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888);
        if (shadow == nullptr) {
            report_sdl_error_once(surface_error_said_, "no surface to convert the picture in");
            return;
        }
        map_palette(shadow->format, shown_palette(), colours);
        scale_picture(*source, rect, options_.fit, colours, 0,
                      {static_cast<std::uint32_t*>(shadow->pixels), shadow->w, shadow->h, shadow->pitch / 4});
        SDL_BlitSurface(shadow, nullptr, surface, nullptr);
        SDL_FreeSurface(shadow);
    }
    system_->present({});
}

// Redraws and uploads only the given text cells; false where the window's format needs a whole frame.
bool SdlHost::draw_cells(SDL_Surface* surface, const FrameUpdate& update, const ShownFrame& now) {
    if (!has_byte_channels(surface->format)) return false;
    const Display& d = platform_->display;
    std::uint32_t colours[16];
    map_palette(surface->format, shown_palette(), colours);
    const PictureRect rect = picture_rect(surface);
    const PixelTarget target{static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h,
                             surface->pitch / 4};
    PictureRect areas[2];
    SDL_LockSurface(surface);
    for (int i = 0; i < update.cell_count; ++i) {
        const CellPosition cell = update.cells[i];
        render_text_cell(d, text_picture_, cell.column, cell.row, now.cursor_drawn);
        const PictureRect part{(cell.column - 1) * cell_width_px, (cell.row - 1) * cell_height_px,
                               cell_width_px, cell_height_px};
        const PictureRect area =
            output_area(rect, options_.fit, text_picture_.width(), text_picture_.height(), part);
        scale_picture_area(text_picture_, rect, options_.fit, colours, target, area);
        areas[i] = area;
    }
    SDL_UnlockSurface(surface);
    system_->present(std::span<const PictureRect>(areas, static_cast<std::size_t>(update.cell_count)));
    return true;
}

// SDL audio starts after the first frame (it can take a while); the device itself waits for a tone.
void SdlHost::start_speaker_after_first_frame() {
    if (first_present_ns_ != 0 || window_ == nullptr) open_speaker();
}

// A muted lesson never starts SDL audio, so nothing at all reaches it.
void SdlHost::open_speaker() {
    if (options_.speaker == SpeakerOutput::audible) speaker_.prepare();
}

// latest_ns: the last moment at which letting the device go may hold this call up.
void SdlHost::release_speaker_if_idle(std::int64_t latest_ns) {
    const std::int64_t now = system_->now_ns();
    if (now <= latest_ns) speaker_.release_if_idle(now);
}

int SdlHost::ms_until_speaker_release(std::int64_t latest_ns) const {
    const std::int64_t due = speaker_.release_due_ns();
    if (due > latest_ns) return std::numeric_limits<int>::max();
    return static_cast<int>(std::max<std::int64_t>(due - system_->now_ns(), 0) / ns_per_ms + 1);
}

}  // namespace zyr
