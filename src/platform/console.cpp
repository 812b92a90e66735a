// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/console.h"

#include <optional>

#include "platform/drawn_language.h"
#include "platform/line_input.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/text_screen.h"

namespace zyr {

namespace {

ConsoleState& console() {
    return platform().console;
}
Display& display() {
    return platform().display;
}

// Writes bytes at the cursor; carriage return, line feed, backspace and bell act as a terminal's do.
void write_bytes(std::string_view text) {
    Platform& p = platform();
    const Rect& w = p.console.window;
    // The cursor counts from 1 within the window, so this gives the cell on the whole text screen:
    // a window starting at column 10, row 5 with the cursor at (3, 2) gives (12, 6). The catalogue
    // lookup and the host's event both use it, and it has to be taken before the loop below moves
    // the cursor.
    const Point cell{w.x1 + p.console.cursor_x - 1, w.y1 + p.console.cursor_y - 1};
    std::optional<TranslatedText> translated;
    if (p.drawn_texts)
        translated = translated_text(*p.drawn_texts, p.screen, TextSurface::console, cell, text);
    // The source keeps the text as the caller gave it and has to be taken before text is pointed
    // at the translation. It stays empty when nothing was translated, which is how the host can
    // tell the two cases apart.
    const std::string_view source = translated ? text : std::string_view{};
    if (translated) text = translated->text;
    p.host.on_write(WriteEvent{cell.x, cell.y, text_colour(p.console.attribute),
                               background_colour(p.console.attribute), text, source});
    for (char c : text) {
        const auto ch = static_cast<std::uint8_t>(c);
        if (ch == '\r') {
            p.console.cursor_x = 1;
        } else if (ch == '\n') {
            // A line feed changes the row alone: the column is put back after line_end, so a text
            // needs "\r\n" to reach the first column of the next row.
            const int column = p.console.cursor_x;
            line_end(p.display, p.console);
            p.console.cursor_x = column;
        } else if (ch == '\b') {
            if (p.console.cursor_x > 1) --p.console.cursor_x;
        } else if (ch != '\a') {
            echo_char(p.display, p.console, ch);
        }
    }
    sync_cursor(p.display, p.console);
}

// Reads a line if none is pending, then hands out the same one until read_line ends it. An empty
// line counts as pending too, since the optional is set. The reference points into the console
// state and must not be used after read_line has reset it.
std::string& pending_line() {
    ConsoleState& c = console();
    if (!c.pending_line) {
        c.pending_line = read_edited_line(platform(), LineUse::kept);
        c.pending_pos = 0;
    }
    return *c.pending_line;
}

}  // namespace

std::uint8_t read_key() {
    Platform& p = platform();
    const std::uint8_t byte = take_key_byte(p);
    p.host.on_read(byte);
    return byte;
}

bool key_pressed() {
    Platform& p = platform();
    if (p.keys.empty()) p.host.poll_keys();
    // A requested Ctrl-Break counts as waiting input, so a polling loop reaches the key read that ends the
    // run.
    return !p.keys.empty() || p.keys.break_requested();
}

void delay(int ms) {
    if (ms > 0) platform().host.delay_ms(ms);
}

void sound(int hz) {
    // A pitch of 18 or less is ignored and does not silence the speaker: a tone already sounding
    // goes on until nosound.
    if (hz <= 18) return;
    ConsoleState& c = console();
    if (c.tone_hz == hz) return;
    c.tone_hz = hz;
    platform().host.set_tone_hz(hz);
}

void nosound() {
    ConsoleState& c = console();
    if (c.tone_hz == 0) return;
    c.tone_hz = 0;
    platform().host.set_tone_hz(0);
}

void read_line(LastRowLineEnd last_row) {
    ConsoleState& c = console();
    // A line that read_string or read_char began is ended here without asking for more keys, and
    // last_row plays no part then. Otherwise a call after read_string would wait for a second
    // line.
    if (c.pending_line) {
        c.pending_line.reset();
        c.pending_pos = 0;
        return;
    }
    read_edited_line(platform(), LineUse::dropped, last_row);
}

std::string read_string() {
    // This call comes first because it may read a new line and set pending_pos back to 0.
    std::string& line = pending_line();
    ConsoleState& c = console();
    std::string rest = line.substr(c.pending_pos);
    // The line stays pending with nothing left in it, so a second read_string gives an empty
    // string and read_char gives 13 until read_line ends the line.
    c.pending_pos = line.size();
    return rest;
}

std::uint8_t read_char() {
    std::string& line = pending_line();
    ConsoleState& c = console();
    // The position does not move at the end of the line, so further calls keep returning 13 and do
    // not start a new line.
    if (c.pending_pos >= line.size()) return 13;
    return static_cast<std::uint8_t>(line[c.pending_pos++]);
}

void write(std::string_view text) {
    write_bytes(text);
}

void write_line(std::string_view text) {
    write_bytes(text);
    line_end(display(), console());
}

void window(int x1, int y1, int x2, int y2) {
    const Rect asked{x1, y1, x2, y2};
    // A window that does not fit the text screen is refused whole: the old window and cursor stay
    // as they were.
    if (!whole_text_screen.contains(asked)) return;
    ConsoleState& c = console();
    c.window = asked;
    c.cursor_x = 1;
    c.cursor_y = 1;
    sync_cursor(display(), c);
}

void clrscr() {
    ConsoleState& c = console();
    blank_cells(display(), c.window, c.attribute);
    c.cursor_x = 1;
    c.cursor_y = 1;
    sync_cursor(display(), c);
}

void textcolor(int colour) {
    ConsoleState& c = console();
    // The colour takes the low four bits and the rest is kept: attribute 0x17 with colour 14
    // becomes 0x1E.
    c.attribute = static_cast<std::uint8_t>((c.attribute & 0xF0) | (colour & 0x0F));
}

void textbackground(int colour) {
    ConsoleState& c = console();
    // The background has three bits, 4 to 6; the mask 0x8F keeps bit 7 and the text colour. On
    // attribute 0x07, colour 1 gives 0x17, and so does colour 9.
    c.attribute = static_cast<std::uint8_t>((c.attribute & 0x8F) | ((colour & 0x07) << 4));
}

void gotoxy(int x, int y) {
    ConsoleState& c = console();
    const Rect& w = c.window;
    // The position is relative to the window, and one outside it leaves the cursor where it was.
    if (!Rect{1, 1, w.width(), w.height()}.contains(x, y)) return;
    c.cursor_x = x;
    c.cursor_y = y;
    sync_cursor(display(), c);
}

void textmode(int /*mode*/) {
    Platform& p = platform();
    ConsoleState& c = p.console;
    c.window = whole_text_screen;
    // The attribute is restored before the cells are blanked, so they take the startup colours and
    // not the last ones set.
    c.attribute = c.startup_attribute;
    c.cursor_x = 1;
    c.cursor_y = 1;
    if (p.display.mode != DisplayMode::text) {
        p.display.mode = DisplayMode::text;
        p.host.on_mode(DisplayMode::text);
    }
    blank_cells(p.display, c.window, c.attribute);
    sync_cursor(p.display, c);
}

void delline() {
    ConsoleState& c = console();
    // The cursor's row within the window becomes a row of the screen: row 3 of a window starting
    // at row 5 is row 7. The cursor itself stays put.
    shift_rows_up(display(), c.window, c.window.y1 + c.cursor_y - 1, c.attribute);
}

void randomize() {
    Platform& p = platform();
    p.console.random_state = seeded_state(time_seed(p.host.time_of_day()));
}

int random(int n) {
    // The state starts at 0 by default, so without randomize the draws begin from the same state
    // in each run.
    return draw_below(console().random_state, n);
}

}  // namespace zyr
