// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The four thermometer pages' figures as the replay log shows their drawing calls, in order: the title's
// underline, each thermometer's body, strip, capillary, marks and bulb, the leaders and yellow captions, the
// vessel, the erased Enter button and the rising columns.
#include <gtest/gtest.h>

#include <set>

#include "lessons_support.h"

namespace zyr::lessons_test {
namespace {

using Drawing = std::vector<std::string>;

// The figure's elements as given for the first thermometer, every x moved by dx.
Drawing body(int dx, int colour) {
    return {rectangle_event(498 + dx, 30, 522 + dx, 350, colour),
            line_event(500 + dx, 28, 520 + dx, 28, colour),
            line_event(502 + dx, 26, 518 + dx, 26, colour),
            line_event(502 + dx, 30, 502 + dx, 350, colour),
            line_event(518 + dx, 30, 518 + dx, 350, colour),
            line_event(502 + dx, 350, 505 + dx, 430, colour),
            line_event(505 + dx, 430, 515 + dx, 430, colour),
            line_event(515 + dx, 430, 518 + dx, 350, colour)};
}
Drawing strip(int dx, int fill, int border) {
    return {solid_fill_event(515 + dx, 200, border, fill)};
}
Drawing capillary(int dx) {
    return {line_event(509 + dx, 50, 509 + dx, 432, GREEN), line_event(510 + dx, 50, 510 + dx, 432, GREEN),
            line_event(511 + dx, 50, 511 + dx, 432, GREEN)};
}
// count white marks from lowest_y upward, one every 30 pixels.
Drawing marks(int dx, int lowest_y, int count) {
    Drawing out;
    for (int i = 0; i < count; ++i)
        out.push_back(line_event(503 + dx, lowest_y - 30 * i, 517 + dx, lowest_y - 30 * i, WHITE));
    return out;
}
Drawing bulb(int dx) {
    return {circle_event(510 + dx, 432, 6, RED), solid_fill_event(515 + dx, 430, RED, RED)};
}
Drawing thermometer(int dx, int body_colour, int strip_colour, int lowest_mark_y, int marks_count) {
    return joined({body(dx, body_colour), strip(dx, strip_colour, body_colour), capillary(dx),
                   marks(dx, lowest_mark_y, marks_count), bulb(dx)});
}
Drawing underline(int x1, int x2) {
    return {line_event(x1, 50, x2, 50, LIGHTMAGENTA)};
}
Drawing leader(int x1, int y, int x2) {
    return {line_event(x1, y, x2, y, YELLOW)};
}
Drawing caption(int x, int y, const char* words) {
    return {text(x, y, 2, 4, YELLOW, words)};
}
Drawing vertical_caption(int x, const char* words) {
    return {text_line({x, 50}, {SMALL_FONT, VERT_DIR, 4}, YELLOW, words)};
}
const Drawing vessel = {line_event(480, 400, 510, 460, GREEN), line_event(510, 460, 570, 460, GREEN),
                        line_event(570, 460, 600, 400, GREEN), line_event(485, 410, 595, 410, GREEN),
                        solid_fill_event(515, 420, GREEN, LIGHTBLUE)};
const Drawing erased_enter_button = {rectangle_event(220, 400, 415, 455, BLACK),
                                     solid_fill_event(235, 430, BLACK, BLACK)};
// One step a pixel from row 430, three red lines a step, up to top_y.
Drawing column(int dx, int top_y, int steps) {
    return {"column x " + std::to_string(509 + dx) + "-" + std::to_string(511 + dx) + " from 429 up to " +
            std::to_string(top_y) + ", " + std::to_string(steps) + " steps of 3 lines"};
}

// The red vertical lines a rise draws up from row 430, folded into one entry per rise.
struct RiseFold {
    std::set<int> xs;
    int lowest = 0, highest = 0, lines = 0;
    std::set<int> tops;
    bool open() const { return lines > 0; }
    std::string entry() const {
        return "column x " + std::to_string(*xs.begin()) + "-" + std::to_string(*xs.rbegin()) + " from " +
               std::to_string(lowest) + " up to " + std::to_string(highest) + ", " +
               std::to_string(tops.size()) + " steps of " +
               (lines == 3 * static_cast<int>(tops.size()) ? "3" : "uneven") + " lines";
    }
};

// What a page draws of its figure: its drawing calls and yellow texts right of x 440, the title's underline
// and the Enter button's erase; the frame, the buttons' own drawing and the symbols set into the text are
// checked elsewhere.
Drawing figure_drawing(const Events& page) {
    Drawing out;
    RiseFold rise;
    auto close_rise = [&] {
        if (rise.open()) out.push_back(rise.entry());
        rise = {};
    };
    for (const LogEvent& e : page) {
        if (e.kind == "text") {
            if (e.number(0) >= 440 && e.number(5) == YELLOW) close_rise(), out.push_back(e.line);
            continue;
        }
        if (e.kind != "draw" || e.fields.at(0) == "clearviewport" || e.fields.at(0) == "putpixel") continue;
        const std::string& primitive = e.fields.at(0);
        if (e.number(1) <= 8) continue;                           // the lesson frame and its fill from (5, 5)
        if (primitive == "circle" && e.number(3) <= 3) continue;  // a degree sign
        if (primitive != "circle" && e.number(1) <= 415 && e.number(2) >= 415 && e.number(5) != BLACK)
            continue;  // a button
        if (primitive == "line" && e.number(2) == 430 && e.number(1) == e.number(3) && e.number(5) == RED) {
            rise.xs.insert(e.number(1));
            rise.tops.insert(e.number(4));
            rise.lowest = rise.open() ? std::max(rise.lowest, e.number(4)) : e.number(4);
            rise.highest = rise.open() ? std::min(rise.highest, e.number(4)) : e.number(4);
            ++rise.lines;
            continue;
        }
        close_rise();
        out.push_back(e.line);
    }
    close_rise();
    return out;
}

struct FigurePage {
    const char* screen;
    std::string script;  // from the main menu to the page's key loop and back
    Drawing drawing;
};

const std::string to_temperature_menu = "F2 Enter Enter Enter Enter Enter PgUp ";

const std::vector<FigurePage> figure_pages = {
    {"temperature_page", "F2 Enter Enter Enter Enter Enter Esc Esc",
     joined({underline(205, 350), body(0, BLUE), leader(525, 150, 610), caption(530, 138, "obudowa term. "),
             strip(0, DARKGRAY, BLUE), marks(0, 350, 11), leader(525, 250, 600),
             caption(530, 238, "skala term. "), capillary(0), leader(515, 60, 590),
             caption(540, 48, "kapilara"), bulb(0), leader(520, 432, 615),
             caption(525, 420, "banka z ciecza")})},
    {"celsius_page", to_temperature_menu + "F1 Enter Esc Esc Esc",
     joined({underline(205, 360), thermometer(0, BLUE, DARKGRAY, 350, 11), erased_enter_button,
             column(0, 210, 220)})},
    {"kelvin_page", to_temperature_menu + "F2 Enter Enter Esc Esc Esc",
     joined({underline(205, 360), vessel, thermometer(0, LIGHTMAGENTA, LIGHTBLUE, 350, 11),
             leader(445, 250, 495), caption(447, 238, "273,15 K"),
             vertical_caption(485, "termometr ze skala Kelvina"), erased_enter_button, column(0, 250, 180),
             thermometer(60, BLUE, DARKGRAY, 340, 10), vertical_caption(545, " termometr ze skala Celsjusza"),
             erased_enter_button, column(60, 250, 180)})},
    {"fahrenheit_page", to_temperature_menu + "F3 Enter Enter Esc Esc Esc",
     joined({underline(185, 380), vessel, thermometer(0, LIGHTMAGENTA, LIGHTBLUE, 340, 11),
             vertical_caption(485, "termometr ze skala Fahrenheita"), erased_enter_button,
             column(0, 250, 180), thermometer(60, BLUE, DARKGRAY, 340, 10),
             vertical_caption(545, "termometr ze skala Celsjusza"), erased_enter_button,
             column(60, 250, 180)})},
};

TEST(ThermometerFigure, EachPageDrawsItsFigureCallByCall) {
    for (const FigurePage& page : figure_pages) {
        SCOPED_TRACE(page.screen);
        const Replay result = replay(page.script);
        expect_story(page.drawing, figure_drawing(visit(result.log_events, page.screen)), page.screen);
        EXPECT_EQ(0, result.exit_code) << result.tail();
    }
}

}  // namespace
}  // namespace zyr::lessons_test
