// Reading a lesson page's part of the replay log as a short story: chimes, texts, the pause, the keys read.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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

}  // namespace zyr::lessons_test
