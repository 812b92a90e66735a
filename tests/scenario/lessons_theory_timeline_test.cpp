// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The mechanical equivalent and heat exchange pages as a timeline read from the replay log: every drawing
// call with its colour, line style and width, the texts, chimes and pauses between them, and how long the
// page waits wherever the clock moves on; the frame and the buttons folded to their names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons_support.h"

namespace zyr::lessons_test {
namespace {

using Timeline = std::vector<std::string>;

// The kit's frame and buttons as their drawing calls, one-pixel solid lines ("0 1").
struct KitPiece {
    const char* name;
    Timeline calls;
};

const std::vector<KitPiece> kit = {
    {"frame",
     {"draw clearviewport 0 0 639 479", "draw floodfill 5 5 0 1 0", "draw rectangle 5 5 630 470 11 0 1",
      "draw rectangle 8 8 627 467 11 0 1"}},
    {"enter button",
     {"draw rectangle 230 420 415 455 13 0 1", "draw floodfill 235 430 13 1 13",
      "draw rectangle 225 415 410 450 9 0 1", "draw floodfill 230 420 9 1 9",
      "draw line 227 417 227 448 9 0 1", "draw line 227 417 295 417 9 0 1", "text"}},
    {"next button",
     {"draw rectangle 230 420 415 455 13 0 1", "draw floodfill 235 430 13 1 13",
      "draw rectangle 225 415 410 450 9 0 1", "draw floodfill 230 420 9 1 9",
      "draw line 227 417 227 448 10 0 1", "draw line 227 417 295 417 10 0 1", "text", "text", "text"}},
    {"esc button",
     {"draw rectangle 30 420 215 455 13 0 1", "draw floodfill 40 430 13 1 13",
      "draw rectangle 25 415 210 450 4 0 1", "draw floodfill 35 420 4 1 4", "draw line 27 417 27 448 9 0 1",
      "draw line 27 417 95 417 9 0 1", "text"}},
    {"back button",
     {"draw rectangle 430 420 615 455 13 0 1", "draw floodfill 435 430 13 1 13",
      "draw rectangle 425 415 610 450 9 0 1", "draw floodfill 430 420 9 1 9",
      "draw line 427 417 427 448 10 0 1", "draw line 427 417 495 417 10 0 1", "text", "text", "text"}},
    {"erase 400 0", {"draw rectangle 220 400 415 455 0 0 1", "draw floodfill 235 430 0 1 0"}},
    {"erase 410 0", {"draw rectangle 220 410 415 455 0 0 1", "draw floodfill 235 430 0 1 0"}},
};

// A visit as drawing calls, "text", "chime" (50 beeps of 800 Hz, 8 000 ms), "pause" (the line a wait for
// Enter reads) and "wait N ms" for the time between them that no chime takes.
Timeline raw_timeline(const Events& visit) {
    Timeline out;
    std::int64_t free_at = visit.empty() ? 0 : visit.front().ms;
    int beeps = 0;
    auto waited_until = [&](std::int64_t ms) {
        if (ms > free_at) out.push_back("wait " + std::to_string(ms - free_at) + " ms");
        free_at = ms;
    };
    for (const LogEvent& e : visit) {
        if (e.line == "tone 800") {
            if (beeps++ == 0) waited_until(e.ms);
            if (beeps == chime_beeps) {
                out.emplace_back(chime);
                free_at += 8000;
                beeps = 0;
            }
            continue;
        }
        const bool pause = e.line == "line \"\"";
        if (e.kind != "draw" && e.kind != "text" && !pause) continue;
        waited_until(e.ms);
        out.push_back(pause ? "pause" : e.kind == "text" ? "text" : e.line);
    }
    return out;
}

Timeline folded(const Timeline& raw) {
    Timeline out;
    for (std::size_t i = 0; i < raw.size();) {
        const KitPiece* piece = nullptr;
        for (const KitPiece& k : kit) {
            if (i + k.calls.size() <= raw.size() &&
                std::equal(k.calls.begin(), k.calls.end(), raw.begin() + static_cast<std::ptrdiff_t>(i))) {
                piece = &k;
                break;
            }
        }
        out.push_back(piece ? piece->name : raw[i]);
        i += piece ? piece->calls.size() : 1;
    }
    return out;
}

Timeline texts(int n) {
    return Timeline(static_cast<std::size_t>(n), "text");
}

const Timeline chimes_and_pause = {"chime", "chime", "enter button", "pause"};

const Timeline mechanical_equivalent = joined({
    {"frame", "text", "draw line 140 50 430 50 13 0 1"},
    texts(7),
    {"enter button", "pause", "draw rectangle 25 20 610 260 1 0 1", "draw floodfill 80 80 1 1 1",
     "erase 410 0"},
    texts(5 + 3 + 2),
    {"esc button", "back button", "chime"},
});

const Timeline heat_exchange = joined({
    {"frame", "text", "draw line 230 50 385 50 13 0 1"},
    texts(2),
    chimes_and_pause,
    {"erase 400 0"},
    texts(4 + 4 + 3 + 1),
    {"esc button", "next button", "chime"},
});

const Timeline heat_equation = joined({
    {"frame"},
    texts(2 + 1 + 4 + 5 + 3),
    chimes_and_pause,
    {"erase 400 0"},
    texts(2 + 1 + 4 + 3 + 3 + 1),
    chimes_and_pause,
    {"erase 400 0", "draw rectangle 160 215 450 280 4 0 1", "draw floodfill 200 230 4 1 4"},
    texts(1 + 2 + 1 + 6),
    {"wait 57150 ms", "esc button", "next button", "back button", "chime"},
});

// 23 dashed light-cyan lines between the inner walls, 100 ms apart; a second more after the last one.
Timeline water() {
    Timeline out;
    for (int y = 365; y >= 277; y -= 4) {
        out.push_back("draw line 102 " + std::to_string(y) + " 198 " + std::to_string(y) + " 11 3 1");
        out.emplace_back(y > 277 ? "wait 100 ms" : "wait 1100 ms");
    }
    return out;
}

// 99 thick red lines up from y 338, 20 ms apart.
Timeline column() {
    Timeline out;
    for (int k = 1; k <= 99; ++k) {
        out.push_back("draw line 113 338 113 " + std::to_string(338 - k) + " 4 0 3");
        out.emplace_back("wait 20 ms");
    }
    return out;
}

const Timeline calorimeter = joined({
    {"frame"},
    texts(5),
    chimes_and_pause,
    {"erase 400 0", "draw rectangle 15 15 620 150 1 0 1", "draw floodfill 100 50 1 1 1"},
    texts(4),
    chimes_and_pause,
    {"text", "erase 400 0"},
    // Outer vessel, thick light cyan; its leader.
    {"draw line 80 250 80 390 11 0 3", "draw line 80 390 220 390 11 0 3", "draw line 220 390 220 250 11 0 3",
     "draw line 222 265 422 265 15 0 1", "text", "chime", "wait 1000 ms"},
    // Cork pads, brown outlines filled with close dots; their leader.
    {"draw rectangle 82 368 102 388 6 0 1", "draw floodfill 90 380 6 11 6",
     "draw rectangle 198 368 218 388 6 0 1", "draw floodfill 210 380 6 11 6",
     "draw line 210 375 407 375 15 0 1", "text"},
    // Inner vessel, thick light green; its leader.
    {"draw line 100 250 100 370 10 0 3", "draw line 100 370 200 370 10 0 3",
     "draw line 200 370 200 250 10 0 3", "draw line 200 295 425 295 15 0 1", "text", "chime", "wait 1000 ms"},
    {"enter button", "pause", "draw rectangle 15 15 620 150 4 0 1", "draw floodfill 100 50 4 1 4"},
    texts(2),
    {"erase 400 0", "wait 50 ms"},
    chimes_and_pause,
    water(),
    {"erase 400 0", "draw line 190 340 307 340 15 0 1", "text", "wait 500 ms"},
    texts(2),
    {"wait 50 ms"},
    chimes_and_pause,
    // The lid, thick light magenta with a gap for the thermometer; its bent leader.
    {"draw line 77 250 108 250 13 0 3", "draw line 118 250 223 250 13 0 3",
     "draw line 180 250 200 235 15 0 1", "draw line 200 235 355 235 15 0 1", "text", "chime", "wait 1000 ms"},
    // The thermometer: yellow tube, red bulb, thick, then the column.
    {"draw rectangle 111 150 115 340 14 0 3", "draw rectangle 112 335 114 340 4 0 3"},
    column(),
    {"draw line 17 215 105 215 15 0 1", "text", "chime", "erase 400 0", "wait 1000 ms", "esc button",
     "back button", "chime"},
});

TEST(TheoryPages, DrawEachCallInItsColourAndStyleAndWaitAsLong) {
    const Replay run =
        replay("F7 Enter Esc F8 F1 Enter PgUp Enter Enter PgUp Enter Enter Enter Enter Enter Esc Esc Esc");
    const struct {
        const char* screen;
        const Timeline* expected;
    } pages[] = {
        {"mechanical_equivalent_page", &mechanical_equivalent},
        {"heat_exchange_page", &heat_exchange},
        {"heat_equation_page", &heat_equation},
        {"calorimeter_page", &calorimeter},
    };
    for (const auto& p : pages) {
        expect_story(*p.expected, folded(raw_timeline(visit(run.log_events, p.screen))), p.screen);
    }
}

}  // namespace
}  // namespace zyr::lessons_test
