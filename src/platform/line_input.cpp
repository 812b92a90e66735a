// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/line_input.h"

#include "platform/text_screen.h"

namespace zyr {

namespace {

constexpr std::uint8_t key_backspace = 8;
// A Ctrl key gives its letter's place in the alphabet, so S is 19, and A, D and F are 1, 4 and 6.
constexpr std::uint8_t key_ctrl_s = 19;
constexpr std::uint8_t key_esc = 27;
constexpr std::uint8_t key_ctrl_a = 1;
constexpr std::uint8_t key_ctrl_d = 4;
constexpr std::uint8_t key_ctrl_f = 6;
constexpr std::uint8_t key_enter = 13;

// Keeps the typed text and its echo in step: add and remove_last change both together, so the
// other methods go through them.
class LineEditor {
  public:
    LineEditor(Platform& p, LastRowLineEnd last_row) : p_(p), last_row_(last_row) {}

    void add(std::uint8_t ch) {
        // A byte past the limit is not echoed either, or the screen would show more than the text
        // holds.
        if (text_.size() >= max_line_length) return;
        text_.push_back(static_cast<char>(ch));
        echo_char(p_.display, p_.console, ch, last_row_);
    }
    void remove_last() {
        // Without this, backspace on an empty line would erase what stands before the field.
        if (text_.empty()) return;
        text_.pop_back();
        erase_back(p_.display, p_.console);
    }
    void remove_all() {
        while (!text_.empty()) remove_last();
    }
    // Brings back the previous line's characters beyond what is typed now, up to count of them.
    void recall(std::size_t count) {
        // Recall goes by position, not by match: after "HELLO", typing "JA" and recalling one
        // gives "JAL", and recalling all gives "JALLO".
        const std::string& previous = p_.console.previous_line;
        for (std::size_t i = 0; i < count && text_.size() < previous.size(); ++i)
            add(static_cast<std::uint8_t>(previous[text_.size()]));
    }
    const std::string& text() const { return text_; }

  private:
    Platform& p_;
    LastRowLineEnd last_row_;
    std::string text_;
};

// The cursor shows only in text mode, and only while the line input waits.
void show_cursor_in_text_mode(Display& display) {
    if (display.cursor_shown || display.mode != DisplayMode::text) return;
    display.cursor_shown = true;
    display.touch();
}

void hide_cursor(Display& display) {
    if (!display.cursor_shown) return;
    display.cursor_shown = false;
    display.touch();
}

}  // namespace

std::uint8_t take_key_byte(Platform& p) {
    for (;;) {
        // Tested before the queue on each pass, so a break goes ahead of bytes already waiting.
        if (p.keys.break_requested()) end_program(255);
        if (!p.keys.empty()) return p.keys.pop();
        p.host.wait_for_key();
    }
}

std::string read_edited_line(Platform& p, LineUse use, LastRowLineEnd last_row) {
    LineEditor editor(p, last_row);
    sync_cursor(p.display, p.console);
    p.host.on_line_start(use);
    for (;;) {
        show_cursor_in_text_mode(p.display);
        const std::uint8_t byte = take_key_byte(p);
        if (byte == 0) {
            // Left in the queue, the scan code would be read as typing: cursor up, 72, would add
            // an H.
            take_key_byte(p);  // a function or cursor key's scan code adds nothing
        } else if (byte == key_enter) {
            break;
        } else if (byte == key_backspace || byte == key_ctrl_s) {
            editor.remove_last();
        } else if (byte == key_esc || byte == key_ctrl_a) {
            editor.remove_all();
        } else if (byte == key_ctrl_d) {
            editor.recall(1);
        } else if (byte == key_ctrl_f) {
            editor.recall(max_line_length);
        } else if (byte >= 32) {
            // Remaining control bytes are ignored; bytes from 128 up are accepted as characters.
            editor.add(byte);
        }
    }
    hide_cursor(p.display);
    line_end(p.display, p.console, last_row);
    // Replaced only now, as recall reads the old line during editing. An empty line replaces it
    // too, leaving nothing to recall.
    p.console.previous_line = editor.text();
    p.host.on_line(editor.text());
    return editor.text();
}

}  // namespace zyr
