// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The narrow interface between the platform layers and whatever shows the picture and plays the speaker.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/pc_keys.h"
#include "platform/types.h"

namespace zyr {

class Platform;

// One outtextxy call as it was drawn (colour already reduced mod 16). In another language than Polish, text
// and at are the translation's; source and source_at the Polish text and point the screen gave (the
// catalogues' key), empty when they are the same.
struct TextEvent {
    Point at;
    TextStyle style;
    int colour = 0;
    std::string_view text;
    std::string_view source = {};
    Point source_at = {};

    std::string_view polish_text() const { return source.empty() ? text : source; }
    Point polish_at() const { return source.empty() ? at : source_at; }
};

// One console write: the screen cell of its first character and the attribute's colours.
struct WriteEvent {
    int column = 1;
    int row = 1;
    int foreground = 7;
    int background = 0;
    std::string_view text;
    std::string_view source = {};  // the Polish text written in another language, empty when the same

    std::string_view polish_text() const { return source.empty() ? text : source; }
};

// Why a line is read: its text is used (a field, an answer), or it only waits for Enter.
enum class LineUse : std::uint8_t { kept, dropped };

// The drawing calls the replay log records, by the names the screens call them.
enum class Primitive : std::uint8_t { putpixel, line, rectangle, circle, floodfill, clearviewport };

// The kit's sounds that say something to the pupil: error_beep, a typed entry refused.
enum class SoundCue : std::uint8_t { error_beep };

// One drawing call as it was made: coordinates as given (viewport-relative), colours reduced mod 16.
struct DrawEvent {
    Primitive primitive = Primitive::line;
    Point a;  // the pixel, the first end or corner, the centre, the seed, the viewport's top left
    Point b;  // the second end or corner, the viewport's bottom right
    int radius = 0;
    int colour = 0;  // the pixel's or the pen's colour, the border of a fill
    LineStyle line_style = LineStyle::solid;
    LineWidth line_width = LineWidth::norm;
    FillPattern fill_pattern = FillPattern::solid;
    int fill_colour = 0;
};

// A place the screen drew that stands for a key (a button, a menu line), in screen pixels, edges included: a
// tap or a click there may give the key.
struct KeyArea {
    Point top_left;
    Point bottom_right;
    PcKey key = PcKey::enter;
    friend bool operator==(const KeyArea&, const KeyArea&) = default;
};

class Host {
  public:
    virtual ~Host() = default;

    // Called once when a platform is installed on this host: the host reads its display and fills its key
    // queue.
    virtual void attach(Platform& platform) = 0;

    // initgraph's detection: can a 640 x 480 16-colour screen be shown?
    virtual bool open_graphics() = 0;
    virtual void close_graphics() = 0;

    // Blocking points. Each keeps the picture presented and moves typed keys into the key queue.
    virtual void delay_ms(int ms) = 0;
    virtual void wait_for_key() = 0;  // returns once the key queue holds at least one byte
    virtual void poll_keys() = 0;     // key_pressed: take in waiting input; may block briefly, never long

    virtual void set_tone_hz(int hz) = 0;  // 0 is silence; called only when the tone changes
    virtual TimeOfDay time_of_day() = 0;

    // Observation hooks for the replay log and the spoken text.
    virtual void on_text(const TextEvent&) {}
    virtual void on_draw(const DrawEvent&) {}
    virtual void on_write(const WriteEvent&) {}
    virtual void on_line_start(LineUse) {}
    virtual void on_line(std::string_view) {}
    virtual void on_read(std::uint8_t) {}
    virtual void on_mode(DisplayMode) {}
    virtual void on_screen(std::string_view) {}
    // The end screen, after the last screen: a host showing each screen in its own palette shows it in its
    // own.
    virtual void on_end_screen() {}
    // The key areas the screen shows, after each change: one drawn, one painted over, the screen cleared.
    virtual void on_key_areas(std::span<const KeyArea>) {}
    virtual void on_sound_cue(SoundCue) {}
};

}  // namespace zyr
