// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a lesson page's part of the replay log as a short story: chimes, texts, the pause, the keys read.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "replay_log.h"
#include "shell/screens.h"

namespace zyr::lessons_test {

using namespace zyr::testing;

// The log line of one horizontal outtextxy call, colour as shown (mod 16).
inline std::string text(int x, int y, int font, int size, int colour, std::string_view content) {
    return text_line({x, y}, {static_cast<Font>(font), HORIZ_DIR, size}, colour, content);
}

// Drawing calls as the log writes them: lines and outlines solid and one pixel wide unless a style and width
// are given; a solid fill (pattern 1) from its seed within its border.
inline std::string numbers_event(std::string_view call, std::initializer_list<int> values) {
    std::string out = "draw " + std::string(call);
    for (int v : values) out += " " + std::to_string(v);
    return out;
}
inline std::string line_event(int x1, int y1, int x2, int y2, int colour, int style = 0, int width = 1) {
    return numbers_event("line", {x1, y1, x2, y2, colour, style, width});
}
inline std::string rectangle_event(int x1, int y1, int x2, int y2, int colour) {
    return numbers_event("rectangle", {x1, y1, x2, y2, colour, 0, 1});
}
inline std::string circle_event(int x, int y, int radius, int colour) {
    return numbers_event("circle", {x, y, radius, colour});
}
inline std::string solid_fill_event(int x, int y, int border, int fill) {
    return numbers_event("floodfill", {x, y, border, 1, fill});
}

// The same line without its text: a line of a paragraph worded freely, matched by place, style and colour.
inline std::string described_text(int x, int y, int font, int size, int colour) {
    const std::string line = text(x, y, font, size, colour, "");
    return line.substr(0, line.size() - 3);  // without its empty quoted text
}

// The story with the texts of the described lines cut off, so it compares with described_text lines.
inline std::vector<std::string> without_described_words(std::vector<std::string> story,
                                                        const std::vector<std::string>& described) {
    for (std::string& e : story) {
        for (const std::string& d : described) {
            if (e.starts_with(d + " \"")) e = d;
        }
    }
    return story;
}

// A paragraph read back as one text: a hyphen at a line's end joins the word split there.
inline std::string paragraph_text(const std::vector<std::string>& story,
                                  const std::vector<std::string>& described) {
    std::string out;
    for (const std::string& e : story) {
        for (const std::string& d : described) {
            if (!e.starts_with(d + " \"")) continue;
            std::string line = e.substr(d.size() + 2, e.size() - d.size() - 3);
            if (!out.empty() && out.back() == '-') {
                out.pop_back();
            } else {
                out += ' ';
            }
            out += line;
        }
    }
    return out;
}

// A paragraph read back carries each of the facts, given as lower-case word stems and numbers.
inline void expect_carries(const std::string& words, const std::vector<const char*>& facts,
                           std::string_view what) {
    std::string lower = words;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* fact : facts)
        EXPECT_NE(std::string::npos, lower.find(fact)) << what << " lacks \"" << fact << "\": " << words;
}

inline constexpr std::string_view chime = "chime";
inline constexpr int chime_beeps = 50;

// The events of the nth visit (from 0) of a screen, up to the next screen or the end of the run. Tones of 800
// Hz with their silences fold into "chime" per 50 beeps (a shorter run stays visible as "800 Hz x<n>"); key
// arrivals, shots, drawn primitives and silences outside a chime are left out.
inline std::vector<std::string> story_of(const Events& events, std::string_view screen, int nth = 0) {
    std::vector<std::string> story;
    int beeps = 0;
    auto flush_beeps = [&] {
        for (; beeps >= chime_beeps; beeps -= chime_beeps) story.emplace_back(chime);
        if (beeps > 0) story.push_back("800 Hz x" + std::to_string(beeps));
        beeps = 0;
    };
    for (const LogEvent& e : visit(events, screen, nth)) {
        if (e.line == "tone 800") {
            ++beeps;
            continue;
        }
        if (e.kind == "silence" || e.kind == "key" || e.kind == "shot" || e.kind == "draw") continue;
        flush_beeps();
        story.push_back(e.line);
    }
    flush_beeps();
    return story;
}

inline std::vector<std::string> story_of(const Replay& run, std::string_view screen, int nth = 0) {
    return story_of(run.log_events, screen, nth);
}
inline std::vector<std::string> story_of(const ReplayResult& result, std::string_view screen, int nth = 0) {
    return story_of(parse_log(result.log), screen, nth);
}

inline std::vector<std::string> screens_of(const ReplayResult& result) {
    return screens(parse_log(result.log));
}

// One outtextxy call read back from its log line (without the time).
inline DrawnText parse_text_event(const std::string& event) {
    return texts({parse_log_line("0 " + event)}).at(0);
}

// In an expected line, a number the layout tests measure from the font's ink instead: it matches any word.
inline constexpr std::string_view measured = "#";

// A text line with its x or y (nullopt) left to the layout tests, for a symbol placed by the font's ink.
inline std::string text_placed_by_ink(std::optional<int> x, std::optional<int> y, int font, int size,
                                      int colour, std::string_view content) {
    const std::string line = text(x.value_or(0), y.value_or(0), font, size, colour, content);
    const std::size_t x_at = line.find(' ') + 1;
    const std::size_t y_at = line.find(' ', x_at) + 1;
    const std::size_t y_end = line.find(' ', y_at);
    const std::string x_word = x ? line.substr(x_at, y_at - 1 - x_at) : std::string(measured);
    const std::string y_word = y ? line.substr(y_at, y_end - y_at) : std::string(measured);
    return line.substr(0, x_at) + x_word + " " + y_word + line.substr(y_end);
}

// A word of an expected line before its quoted text: itself, `measured` (any word) or "A..B" (a number from A
// to B).
inline bool word_matches(std::string_view want, std::string_view got) {
    if (want == measured) return true;
    const std::size_t range = want.find("..");
    if (range == std::string_view::npos) return want == got;
    int value = 0;
    const auto [end, error] = std::from_chars(got.data(), got.data() + got.size(), value);
    return error == std::errc{} && end == got.data() + got.size() &&
           value >= std::stoi(std::string(want.substr(0, range))) &&
           value <= std::stoi(std::string(want.substr(range + 2)));
}

// The words before the quoted text compared one by one by word_matches; the quoted text whole.
inline bool words_match(std::string_view expected, std::string_view actual) {
    const std::size_t e_quote = expected.find('"');
    const std::size_t a_quote = actual.find('"');
    if (e_quote == std::string_view::npos || a_quote == std::string_view::npos) return expected == actual;
    if (expected.substr(e_quote) != actual.substr(a_quote)) return false;
    auto words = [](std::string_view line) {
        std::vector<std::string_view> out;
        for (std::size_t at = 0, end = 0; at < line.size(); at = end + 1) {
            end = std::min(line.find(' ', at), line.size());
            if (end > at) out.push_back(line.substr(at, end - at));
        }
        return out;
    };
    const std::vector<std::string_view> e = words(expected.substr(0, e_quote));
    const std::vector<std::string_view> a = words(actual.substr(0, a_quote));
    return e.size() == a.size() && std::equal(e.begin(), e.end(), a.begin(), word_matches);
}

// An expected line ending in '*' matches every event that begins with the rest: the lines of a paragraph that
// the lesson words itself are checked for their place, font and colour here, for their fit by the layout
// tests. Other lines match word by word (words_match).
inline bool story_line_matches(const std::string& expected, const std::string& actual) {
    if (expected.ends_with('*'))
        return actual.starts_with(std::string_view(expected).substr(0, expected.size() - 1));
    return words_match(expected, actual);
}

// A subscript the page may set up to shift_px right of its point, clear of a wide letter; the layout test
// proves the blank it stands in.
inline std::string shifted_text(int x, int shift_px, int y, int font, int size, int colour,
                                std::string_view content) {
    const std::string line = text(x, y, font, size, colour, content);
    return "text " + std::to_string(x) + ".." + std::to_string(x + shift_px) + line.substr(line.find(' ', 5));
}

inline std::string worded_line(int x, int y, int font, int size, int colour) {
    const std::string quoted_text = text(x, y, font, size, colour, "");
    return quoted_text.substr(0, quoted_text.size() - 1) + "*";
}

// Compares two stories line by line and names the first line that differs.
inline void expect_story(const std::vector<std::string>& expected, const std::vector<std::string>& actual,
                         std::string_view what) {
    std::size_t common = std::min(expected.size(), actual.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (!story_line_matches(expected[i], actual[i])) {
            ADD_FAILURE() << what << ": event " << i << " differs\n  expected: " << expected[i]
                          << "\n  actual:   " << actual[i] << "\nwhole story:\n"
                          << listed(actual);
            return;
        }
    }
    EXPECT_EQ(expected.size(), actual.size()) << what << ": story lengths differ\nwhole story:\n"
                                              << listed(actual);
}

// Every lesson page once, with shots of the scale pages with vertical captions when they are finished.
inline const Replay& all_pages() {
    static const Replay run = replay(
        "F1 Enter Esc F3 Enter Esc F4 PgUp Esc F2 Enter Enter Enter Enter Enter PgUp F1 Enter Esc "
        "F2 Enter Enter shot:kelvin_page Esc F3 Enter Enter shot:fahrenheit_page Esc Esc F7 Enter Esc "
        "F8 F1 Enter PgUp Enter Enter PgUp Enter Enter Enter Enter Enter Esc Esc Esc");
    return run;
}

// A pixel rectangle, both corners inside.
struct PixelBox {
    int x1, y1, x2, y2;
    bool holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// A page that pauses for Enter: the button's face while it waits, then black wherever the button stood, and
// everything drawn before the pause still there outside the button's box, except where the page draws over
// it again afterwards (redrawn).
inline void expect_enter_button_erased(const Replay& run, const std::vector<PixelBox>& redrawn = {}) {
    const Framebuffer& pause = run.shot("pause");
    const Framebuffer& done = run.shot("done");
    EXPECT_EQ(LIGHTBLUE, pause.at({232, 445}));
    const PixelBox button{220, 400, 415, 455};
    int drawn_before = 0;
    int changed = 0;
    PixelBox changed_box{screen_width, screen_height, -1, -1};
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            if (button.holds(x, y)) {
                ASSERT_EQ(BLACK, done.at({x, y}))
                    << "pixel (" << x << ", " << y << ") of the erased Enter button";
                continue;
            }
            if (pause.at({x, y}) == BLACK) continue;
            ++drawn_before;
            const bool kept = pause.at({x, y}) == done.at({x, y});
            if (kept ||
                std::any_of(redrawn.begin(), redrawn.end(), [&](const PixelBox& b) { return b.holds(x, y); }))
                continue;
            ++changed;
            changed_box = {std::min(changed_box.x1, x), std::min(changed_box.y1, y),
                           std::max(changed_box.x2, x), std::max(changed_box.y2, y)};
        }
    }
    EXPECT_GT(drawn_before, 5000) << "the paused page shows its frame and first paragraph";
    EXPECT_EQ(changed, 0) << "pixels drawn before the pause changed outside the button, within ("
                          << changed_box.x1 << ", " << changed_box.y1 << ")-(" << changed_box.x2 << ", "
                          << changed_box.y2 << ")";
}

// The events of the run with their times: the log's "<ms> <event>" split.
inline std::vector<std::pair<std::int64_t, std::string>> timed(const ReplayResult& result) {
    std::vector<std::pair<std::int64_t, std::string>> out;
    for (const LogEvent& e : parse_log(result.log)) out.emplace_back(e.ms, e.line);
    return out;
}

// One visit of a page: its screen and what its key loop read, ending with the byte it accepted.
struct PageVisit {
    std::string screen;
    std::vector<std::string> reads;
};

// The run shows the visits' screens in order between two main menus; each visit draws drawing_of(screen)
// whole, reads its keys and chimes.
inline void expect_visits(const ReplayResult& result, const std::vector<PageVisit>& visits,
                          std::vector<std::string> (*drawing_of)(const std::string& screen)) {
    std::vector<std::string> expected_screens = {"main_menu"};
    std::map<std::string, int> seen;
    for (const PageVisit& v : visits) {
        expected_screens.push_back(v.screen);
        std::vector<std::string> story = drawing_of(v.screen);
        story.insert(story.end(), v.reads.begin(), v.reads.end());
        story.emplace_back(chime);
        const int nth = seen[v.screen]++;
        expect_story(story, story_of(result, v.screen, nth), v.screen + " visit " + std::to_string(nth + 1));
    }
    expected_screens.emplace_back("main_menu");
    EXPECT_EQ(expected_screens, screens_of(result));
    EXPECT_EQ(0, result.exit_code);
}

// A way through a lesson and its table, typed once the lesson waits in its key loop.
struct LessonTablePaging {
    std::string what;
    std::string keys;
    std::vector<PageVisit> visits;
};

// The exits of a lesson with PgUp to its table and of the table with PgDn back; pauses: the Enters that take
// the lesson through its steps again.
inline std::vector<LessonTablePaging> lesson_table_paging(const std::string& lesson, const std::string& table,
                                                          const std::string& pauses) {
    return {
        {"Esc on the lesson", "Esc", {{lesson, {"read 27"}}}},
        {"PgUp to the table, Esc there", "PgUp Esc", {{lesson, {"read 0", "read 73"}}, {table, {"read 27"}}}},
        {"PgDn on the lesson and PgUp on the table are ignored; PgDn replays the lesson, every pause "
         "included",
         "PgDn PgUp PgUp PgDn " + pauses + " Esc",
         {{lesson, {"read 0", "read 81", "read 0", "read 73"}},
          {table, {"read 0", "read 73", "read 0", "read 81"}},
          {lesson, {"read 27"}}}},
        {"the aliases I and Q page like PgUp and PgDn; F5 and lower case are ignored",
         "F5 i I q Q " + pauses + " Esc",
         {{lesson, {"read 0", "read 63", "read 105", "read 73"}},
          {table, {"read 113", "read 81"}},
          {lesson, {"read 27"}}}},
    };
}

// Stories and drawings put together from their parts.
inline std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A pause for Enter: the button's caption and the line it ends.
inline std::vector<std::string> enter_pause() {
    return {text(225, 420, 1, 1, 14, " <wcisnij - ENTER>"), "line \"\""};
}

// A pause, then a trace between two chimes (the trace itself draws no text).
inline std::vector<std::string> traced_step() {
    return joined({enter_pause(), {std::string(chime), std::string(chime)}});
}

// A white SANS_SERIF_FONT size 1 paragraph worded by the lesson, one line at each point.
inline std::vector<std::string> worded_paragraph(std::initializer_list<Point> lines) {
    std::vector<std::string> out;
    for (Point p : lines) out.push_back(worded_line(p.x, p.y, 3, 1, 15));
    return out;
}

// The Esc and PgUp buttons that end a lesson.
inline std::vector<std::string> esc_and_next_buttons() {
    return {text(35, 420, 1, 1, 14, " < Esc - wyjscie > "), text(225, 420, 1, 1, 14, " < PgUp -        >"),
            text(328, 419, 2, 5, 14, "strona"), text(328, 431, 2, 5, 14, "nastepna")};
}

}  // namespace zyr::lessons_test
