// Reading a lesson page's part of the replay log as a short story: chimes, texts, the pause, the keys read.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/headless/replay.h"
#include "platform/types.h"
#include "shell/screens.h"

namespace zyr::lessons_test {

inline ReplayResult replay(const std::string& script) {
    ReplayOptions options;
    options.script = script;
    return run_replay(options, program_main);
}

// A text as the log quotes it: \" \\ and \xNN for bytes outside printable ASCII.
inline std::string quoted(std::string_view content) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (unsigned char c : content) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 32 || c > 126) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// The log line of one horizontal outtextxy call, colour as shown (mod 16).
inline std::string text(int x, int y, int font, int size, int colour, std::string_view content) {
    return "text " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(font) + " 0 " +
           std::to_string(size) + " " + std::to_string(colour % 16) + " " + quoted(content);
}

// The same line without its text: a line of a paragraph worded freely, matched by place, style and colour.
inline std::string described_text(int x, int y, int font, int size, int colour) {
    return "text " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(font) + " 0 " +
           std::to_string(size) + " " + std::to_string(colour % 16);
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

// One outtextxy call read back from its log line, colour as shown.
struct DrawnText {
    Point at;
    TextStyle style;
    int colour = 0;
    std::string text;
};

// Reads back "text <x> <y> <font> <direction> <size> <colour> \"...\"" with its \" \\ \xNN escapes.
inline DrawnText parse_text_event(const std::string& event) {
    DrawnText d;
    int font = 0, direction = 0, used = 0;
    std::sscanf(event.c_str(), "text %d %d %d %d %d %d %n", &d.at.x, &d.at.y, &font, &direction,
                &d.style.size, &d.colour, &used);
    d.style.font = static_cast<Font>(font);
    d.style.direction = static_cast<TextDirection>(direction);
    const std::string quoted = event.substr(used + 1, event.size() - used - 2);
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        if (quoted[i] != '\\') {
            d.text += quoted[i];
        } else if (quoted[i + 1] == 'x') {
            d.text += static_cast<char>(std::strtol(quoted.substr(i + 2, 2).c_str(), nullptr, 16));
            i += 3;
        } else {
            d.text += quoted[++i];
        }
    }
    return d;
}

inline constexpr std::string_view chime = "chime";
inline constexpr int chime_beeps = 50;

// The events of the nth visit (from 0) of a screen, up to the next screen or the end of the run. Tones of 800
// Hz with their silences fold into "chime" per 50 beeps (a shorter run stays visible as "800 Hz x<n>"); key
// arrivals, shots, drawn primitives and silences outside a chime are left out.
inline std::vector<std::string> story_of(const ReplayResult& result, std::string_view screen, int nth = 0) {
    const std::vector<std::string> events = result.events();
    const std::string start = "screen " + std::string(screen);
    std::size_t i = 0;
    for (int seen = -1; i < events.size(); ++i) {
        if (events[i] == start && ++seen == nth) break;
    }
    std::vector<std::string> story;
    int beeps = 0;
    auto flush_beeps = [&] {
        for (; beeps >= chime_beeps; beeps -= chime_beeps) story.emplace_back(chime);
        if (beeps > 0) story.push_back("800 Hz x" + std::to_string(beeps));
        beeps = 0;
    };
    for (++i; i < events.size(); ++i) {
        const std::string& e = events[i];
        if (e.starts_with("screen ") || e.starts_with("exit ")) break;
        if (e == "tone 800") {
            ++beeps;
            continue;
        }
        if (e == "silence" || e.starts_with("key ") || e.starts_with("shot ") || e.starts_with("draw "))
            continue;
        flush_beeps();
        story.push_back(e);
    }
    flush_beeps();
    return story;
}

inline std::vector<std::string> screens_of(const ReplayResult& result) {
    std::vector<std::string> screens;
    for (const std::string& e : result.events()) {
        if (e.starts_with("screen ")) screens.push_back(e.substr(7));
    }
    return screens;
}

inline std::string listed(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "  " + line + "\n";
    return out;
}

// An expected line ending in '*' matches every event that begins with the rest: the lines of a paragraph that
// the lesson words itself are checked for their place, font and colour here, for their fit by the layout
// tests.
inline bool story_line_matches(const std::string& expected, const std::string& actual) {
    if (expected.ends_with('*'))
        return actual.starts_with(std::string_view(expected).substr(0, expected.size() - 1));
    return expected == actual;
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

// A page that pauses for Enter: the button's face while it waits, then black wherever the button stood.
inline void expect_enter_button_erased(const ReplayResult& result) {
    ASSERT_EQ(1u, result.shots.count("pause"));
    ASSERT_EQ(1u, result.shots.count("done"));
    EXPECT_EQ(LIGHTBLUE, result.shots.at("pause").at({232, 445}));
    const Framebuffer& done = result.shots.at("done");
    for (int y = 400; y <= 455; ++y) {
        for (int x = 220; x <= 415; ++x) {
            ASSERT_EQ(BLACK, done.at({x, y}))
                << "pixel (" << x << ", " << y << ") of the erased Enter button";
        }
    }
}

// The events of the run with their times: the log's "<ms> <event>" split.
inline std::vector<std::pair<std::int64_t, std::string>> timed(const ReplayResult& result) {
    std::vector<std::pair<std::int64_t, std::string>> out;
    for (const std::string& line : result.log) {
        const std::size_t space = line.find(' ');
        out.emplace_back(std::stoll(line.substr(0, space)), line.substr(space + 1));
    }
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

// Stories of the heating-curve lessons, put together from their parts.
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
