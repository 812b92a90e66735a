// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The Celsius, Kelvin and Fahrenheit pages through the headless host: text and thermometers, the pauses, the
// columns rising a pixel every 400 ms to their humming tone, and the way back to the temperature menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "lessons_support.h"
#include "lessons_thermometer_pixels.h"

namespace zyr::lessons_test {
namespace {

// Replays key scripts that open a scale page from the temperature menu, then checks the log and
// the screen shots it leaves. The story test compares the drawing kept in scale_pages with the
// visit's log, the timing tests measure from pause_end on the virtual clock, and the shot tests
// read pixels at the pauses. The constants and label lists below feed scale_pages, so they have to
// be defined before it. Geometry recurs throughout: the first column stands at x 510, the second
// 60 pixels further right.
const std::string enter_caption = text(225, 420, 1, 1, 14, " <wcisnij - ENTER>");
// The log line of a pause that ended with nothing typed before Enter. Its place in a story marks
// the pause, and its time is the zero point from which the rises are measured.
const std::string pause_end = "line \"\"";
const std::string esc_caption = text(35, 420, 1, 1, 14, " < Esc - wyjscie > ");
// The trailing space matters: a page's key is appended directly, and without the space it would
// fuse with PgUp into one word.
const std::string to_temperature_menu = "F2 Enter Enter Enter Enter Enter PgUp ";

// Gives prefixes without quoted text, the form without_described_words and paragraph_text look
// for. The order of the points must be the drawing order, because expect_story compares line by
// line. 63 mod 16 is 15, the white that labels passes directly.
std::vector<std::string> described_lines(int font, int size, const std::vector<std::pair<int, int>>& points) {
    std::vector<std::string> lines;
    for (auto [x, y] : points) lines.push_back(described_text(x, y, font, size, 63));
    return lines;
}

const std::vector<std::string> celsius_paragraph = described_lines(3, 1,
                                                                   {{30, 65},
                                                                    {20, 90},
                                                                    {20, 115},
                                                                    {20, 140},
                                                                    {20, 165},
                                                                    {20, 190},
                                                                    {20, 215},
                                                                    {20, 240},
                                                                    {20, 265},
                                                                    {20, 290},
                                                                    {20, 315},
                                                                    {20, 340}});
// The font size is 2 here, not 1 as on the other two pages. The size is part of the prefix, so a
// wrong one would leave the words uncut and the story would differ.
const std::vector<std::string> kelvin_paragraph = described_lines(3, 2,
                                                                  {{20, 65},
                                                                   {20, 90},
                                                                   {20, 115},
                                                                   {20, 140},
                                                                   {20, 165},
                                                                   {20, 190},
                                                                   {20, 215},
                                                                   {20, 240},
                                                                   {20, 265},
                                                                   {20, 290}});
// Seven lines ending at y 215. The fixed last line stands at 265, so the row at 240 stays empty.
const std::vector<std::string> fahrenheit_paragraph =
    described_lines(3, 1, {{30, 65}, {20, 90}, {20, 115}, {20, 140}, {20, 165}, {20, 190}, {20, 215}});

// A scale number and the point it is drawn at; font, size and colour are the same for the whole
// scale and come from labels.
struct Label {
    int x, y;
    const char* text;
};

// Keeps the order of the list, which runs from the lowest number up, as the pages draw it.
std::vector<std::string> labels(const std::vector<Label>& list) {
    std::vector<std::string> out;
    for (const Label& l : list) out.push_back(text(l.x, l.y, 2, 4, 15, l.text));
    return out;
}

// Ten degrees take 30 pixels, so a number stands at y 337 - 3 * t: 50 gives 187. The x varies with
// the width of the number, and the blank in " 0" is part of the compared text.
std::vector<std::string> celsius_0_100 = labels({{504, 337, " 0"},
                                                 {505, 307, "10"},
                                                 {505, 277, "20"},
                                                 {505, 247, "30"},
                                                 {505, 217, "40"},
                                                 {505, 187, "50"},
                                                 {505, 157, "60"},
                                                 {505, 127, "70"},
                                                 {505, 97, "80"},
                                                 {505, 67, "90"},
                                                 {501, 37, "100"}});
// Same spacing as the Celsius scale, starting from 240: y is 337 - 3 * (K - 240). For 273.15 that
// gives about 237.5, which is why the page's "273,15 K" label is expected at y 238.
std::vector<std::string> kelvin = labels({{501, 337, "240"},
                                          {501, 307, "250"},
                                          {501, 277, "260"},
                                          {501, 247, "270"},
                                          {501, 217, "280"},
                                          {501, 187, "290"},
                                          {501, 157, "300"},
                                          {501, 127, "310"},
                                          {501, 97, "320"},
                                          {501, 67, "330"},
                                          {501, 37, "340"}});
// Here one degree takes 30 pixels: y is 327 - 30 * (n - 29), so 32 stands at 237, level with the
// zero of the Celsius scale drawn beside it.
std::vector<std::string> fahrenheit = labels({{505, 327, "29"},
                                              {505, 297, "30"},
                                              {505, 267, "31"},
                                              {505, 237, "32"},
                                              {505, 207, "33"},
                                              {505, 177, "34"},
                                              {505, 147, "35"},
                                              {505, 117, "36"},
                                              {505, 87, "37"},
                                              {505, 57, "38"}});
// The second thermometer's scale on the Kelvin and Fahrenheit pages. The zero is a parameter
// because one page draws it with a leading blank and the other without, and quoted texts are
// compared whole.
std::vector<std::string> celsius_minus_30_60(const char* zero) {
    return labels({{562, 327, "-30"},
                   {562, 297, "-20"},
                   {562, 267, "-10"},
                   {565, 237, zero},
                   {565, 207, "10"},
                   {565, 177, "20"},
                   {565, 147, "30"},
                   {565, 117, "40"},
                   {565, 87, "50"},
                   {565, 57, "60"}});
}

// Built with text_line directly, since text always writes a horizontal direction. The captions
// share y 50 and differ in x: 485 beside the first thermometer, 545 beside the second.
std::string vertical_caption(int x, const char* caption) {
    return text_line({x, 50}, {SMALL_FONT, VERT_DIR, 4}, 14, caption);
}

using Story = std::vector<std::string>;

// Hides the header's function of the same name inside this unnamed namespace, so the stories below
// use this one and a change to the header's does not reach them.
Story joined(std::initializer_list<Story> parts) {
    Story out;
    for (const Story& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The story leaves silences out: the rise shows as its hum (and the closing tone); the timing test sees the
// rest.
const Story hum = {"tone 100"};

// What one page needs for the story test: how to open it, how many Enters take it to its key loop,
// and what it logs on the way.
struct ScalePage {
    const char* screen;
    const char* key;  // on the temperature menu
    // Must equal the number of pause_end lines in drawing, as enters types this many keys.
    int pauses;
    Story drawing;  // from the frame to the Esc button
    // The same list that drawing contains: it names the lines whose words are cut from the actual
    // story before the comparison.
    std::vector<std::string> described;
};

// The parts follow the order of drawing. Celsius has one pause and a closing 500 Hz tone; the
// other two draw the second thermometer only after the first rise, then pause and rise again
// without a closing tone. Built at start-up from the lists above, which are initialised first
// because they are defined earlier in this file.
const std::vector<ScalePage> scale_pages = {
    {"celsius_page", "F1", 1,
     joined({{text(200, 25, 1, 2, 13, " Skala Celsjusza")},
             celsius_paragraph,
             {text(23, 365, 3, 1, 63, "Temp. w skali Celsjusza oznaczamy np. 45 C.")},
             celsius_0_100,
             {enter_caption, pause_end, "tone 100", "tone 500", esc_caption}}),
     celsius_paragraph},
    {"kelvin_page", "F2", 2,
     joined({{text(200, 25, 1, 2, 13, " Skala Kelvina")},
             kelvin_paragraph,
             {text(35, 315, 3, 2, 63, "Temp. w skali Kelvina oznaczamy np. 273 K")},
             kelvin,
             {text(447, 238, 2, 4, 14, "273,15 K"), vertical_caption(485, "termometr ze skala Kelvina"),
              enter_caption, pause_end},
             hum,
             celsius_minus_30_60(" 0"),
             {vertical_caption(545, " termometr ze skala Celsjusza"), enter_caption, pause_end},
             hum,
             {esc_caption}}),
     kelvin_paragraph},
    {"fahrenheit_page", "F3", 2,
     joined({{text(180, 25, 1, 2, 13, "Skala Fahrenheita")},
             fahrenheit_paragraph,
             {text(35, 265, 3, 1, 63, "Temp. w skali Fahrenheita oznaczamy np. 32 F")},
             fahrenheit,
             {vertical_caption(485, "termometr ze skala Fahrenheita"), enter_caption, pause_end},
             hum,
             celsius_minus_30_60("0"),
             {vertical_caption(545, "termometr ze skala Celsjusza"), enter_caption, pause_end},
             hum,
             {esc_caption}}),
     fahrenheit_paragraph},
};

// Each key is followed by a blank, so the result can be joined straight to the next key: enters(2)
// is "Enter Enter ".
std::string enters(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "Enter ";
    return out;
}

// Only Esc leaves: PgUp, PgDn, function keys and their aliases are read and ignored.
TEST(TemperatureScalePages, DrawRiseAndLeaveOnEscOnly) {
    const Story ignored_then_esc = {"read 0",  "read 73", "read 0",  "read 81", "read 0",
                                    "read 59", "read 73", "read 61", "read 27"};
    for (const ScalePage& page : scale_pages) {
        SCOPED_TRACE(page.screen);
        // The first Esc leaves the page, the second the temperature menu and the third the main
        // menu, which ends the run.
        const Replay result = replay(to_temperature_menu + page.key + " " + enters(page.pauses) +
                                     "PgUp PgDn F1 I = Esc Esc Esc");
        // A copy, because the reads and the leaving chime are added to it while the table stays
        // constant.
        Story expected = page.drawing;
        expected.insert(expected.end(), ignored_then_esc.begin(), ignored_then_esc.end());
        expected.emplace_back(chime);
        // Only the actual story needs cutting, the expected one being built without the words. A
        // line without a quote is then compared whole, so place, font and colour are still
        // checked.
        expect_story(expected, without_described_words(story_of(result, page.screen), page.described),
                     page.screen);
        // The outer parentheses keep the macro from splitting its arguments at the commas inside
        // the braces. The temperature menu appears twice, before the page and after Esc.
        EXPECT_EQ((std::vector<std::string>{"main_menu", "temperature_page", "temperature_menu", page.screen,
                                            "temperature_menu", "main_menu"}),
                  screens(result.log_events));
        EXPECT_EQ(0, result.exit_code) << result.tail();
    }
}

// Times (ms on the virtual clock) of the events equal to event from a screen's first drawing to its key loop.
std::vector<long> times_of(const Replay& result, std::string_view screen, std::string_view event) {
    // The event is compared with the whole log line, so "tone 100" does not match a tone of
    // another pitch.
    std::vector<long> times;
    for (const LogEvent& e : visit(result.log_events, screen)) {
        // Stops before the chime on leaving, whose silences would otherwise be counted with those
        // of the rises. The pauses are logged as line "" and not as reads, so they come before
        // this point.
        if (e.kind == "read") break;
        if (e.line == event) times.push_back(static_cast<long>(e.ms));
    }
    return times;
}

// With a pause ending at 0, the Celsius hum starts at 400, the closing tone at 88000 and silence
// falls at 88600. On the other pages the hum simply lasts until 72600.
TEST(TemperatureScalePages, ColumnsRiseOnThePixelClockWithTheirTones) {
    struct Case {
        const char* screen;
        const char* key;
        // The steps match the heights in the shot tests: 430 - 220 = 210 for Celsius and 430 - 180
        // = 250 for the other columns.
        int rise_ms;     // 220 or 180 steps of 400 ms
        // Also decides the expected number of pauses below: one with a closing tone, two without.
        int closing_hz;  // 0: the hum goes on
    };
    for (const Case& c : {Case{"celsius_page", "F1", 88000, 500}, Case{"kelvin_page", "F2", 72000, 0},
                          Case{"fahrenheit_page", "F3", 72000, 0}}) {
        SCOPED_TRACE(c.screen);
        // The same keys serve the three pages. Celsius has a single pause, so its second Enter is
        // typed beyond what the pauses need.
        const Replay result = replay(to_temperature_menu + c.key + " Enter Enter Esc Esc Esc");
        const std::vector<long> pause_ends = times_of(result, c.screen, pause_end);
        const std::vector<long> hums = times_of(result, c.screen, "tone 100");
        const std::vector<long> silences = times_of(result, c.screen, "silence");
        // The counts are asserted because the loop below reads the three lists by one index,
        // pairing each rise with its pause.
        ASSERT_EQ(c.closing_hz ? 1u : 2u, pause_ends.size());
        ASSERT_EQ(pause_ends.size(), hums.size());
        ASSERT_EQ(pause_ends.size(), silences.size());
        for (std::size_t i = 0; i < pause_ends.size(); ++i) {
            EXPECT_EQ(400, hums[i] - pause_ends[i]) << "the first step is silent, rise " << i;
            // The last 600 ms are the time the tone sounds on after the last step: the closing
            // tone on the Celsius page, the hum on the others.
            EXPECT_EQ(c.rise_ms + 600, silences[i] - pause_ends[i]) << "rise " << i;
        }
        if (c.closing_hz) {
            const std::vector<long> closing = times_of(result, c.screen, "tone 500");
            ASSERT_EQ(1u, closing.size());
            EXPECT_EQ(c.rise_ms, closing[0] - pause_ends[0]) << "the closing tone follows the last step";
        }
    }
}

// Runs the same script twice: the first run finds when the pause ends, the second takes shots at
// times counted from there. This works because the times come from the virtual clock and so repeat
// from run to run.
TEST(TemperatureScalePages, TheColumnClimbsOnePixelEvery400Ms) {
    const std::string script = to_temperature_menu + "F1 Enter Esc Esc Esc";
    const std::vector<long> pause_ends = times_of(replay(script), "celsius_page", pause_end);
    ASSERT_EQ(1u, pause_ends.size());
    // Half way through the delay of step k + 1 the column has climbed k + 1 pixels from row 430.
    ReplayOptions options;
    options.script = script;
    // For k 9 the shot falls 3800 ms after the pause and the top should be at 420, for k 99 at
    // 330. For k 219 it falls at 87800, just before the closing tone, with the top at its final
    // 210. Each shot is named by its k.
    for (int k : {9, 99, 219}) options.shots_at.push_back({pause_ends[0] + k * 400 + 200, std::to_string(k)});
    const ReplayResult result = run_replay(options, program_main);
    for (int k : {9, 99, 219}) {
        // Checked first, because at throws when a shot was not taken.
        ASSERT_EQ(1u, result.shots.count(std::to_string(k))) << k;
        EXPECT_EQ(430 - (k + 1), red_column_top(result.shots.at(std::to_string(k)), 510)) << "step " << k + 1;
    }
}

TEST(TemperatureScalePages, EnterTypedDuringTheFirstKelvinRiseEndsTheNextPauseAtOnce) {
    // The first rise runs from about 104 s to 176.6 s of the run.
    const Replay result = replay(to_temperature_menu + "F2 Enter @130000 Enter Esc Esc Esc");
    const std::vector<long> pause_ends = times_of(result, "kelvin_page", pause_end);
    const std::vector<long> silences = times_of(result, "kelvin_page", "silence");
    // Arrivals of Enter, which story_of leaves out but the visit keeps. The first ends the first
    // pause; the second is the one timed at 130000.
    const std::vector<long> typed = times_of(result, "kelvin_page", "key 13");
    ASSERT_EQ(2u, pause_ends.size());
    ASSERT_EQ(2u, silences.size());
    ASSERT_EQ(2u, typed.size());
    EXPECT_LT(pause_ends[0], typed[1]);
    EXPECT_LT(typed[1], silences[0]) << "typed while the column rises";
    // Equality to the millisecond also means that drawing the second thermometer between the two
    // events takes no time on the virtual clock.
    EXPECT_EQ(silences[0], pause_ends[1]) << "the second pause takes the waiting Enter without a wait";
    EXPECT_EQ(0, result.exit_code) << result.tail();
}

TEST(TemperatureScalePages, ShotsShowTheFigureTheColumnsAndTheVessel) {
    const Replay celsius = replay(to_temperature_menu + "F1 shot:pause Enter shot:done Esc Esc Esc");
    // The helper needs shots named "pause" and "done". The box is three pixels wide, the width of
    // the column, and starts at its final top, so changes elsewhere on the strip still fail.
    expect_enter_button_erased(celsius, {{509, 210, 511, 426}});  // the column rises over the scale strip
    // An ASSERT inside the helper returns from the helper alone, so the test has to stop itself.
    if (HasFatalFailure()) return;
    const Framebuffer& c_pause = celsius.shots.at("pause");
    expect_strip_filled(c_pause, 0, "Celsius strip");
    expect_solid_bulb(c_pause, 0, "Celsius bulb");
    EXPECT_EQ(WHITE, c_pause.at({510, 350})) << "the zero mark crosses the capillary";
    // Red is found from row 426 down even with an empty capillary. The column starts from 430, so
    // its first four steps do not raise the top seen here.
    EXPECT_EQ(426, red_column_top(c_pause, 510)) << "no column before the pause ends";
    const Framebuffer& c_done = celsius.shots.at("done");
    for (int x = 509; x <= 511; ++x) EXPECT_EQ(210, red_column_top(c_done, x)) << "Celsius column, x " << x;
    EXPECT_EQ(RED, c_done.at({510, 350})) << "the column covers the middle of the marks it passes";
    // The mark is wider than the column: at x 504 it stays white while its middle at x 510 turns
    // red.
    EXPECT_EQ(WHITE, c_done.at({504, 350}));

    // Both pages are held to the same pixels: vessel, bodies, strips and column heights agree, and
    // they differ in texts alone as far as these checks go.
    for (const char* page : {"F2", "F3"}) {
        SCOPED_TRACE(page);
        const Replay r =
            replay(to_temperature_menu + page + " shot:first Enter shot:second Enter shot:done Esc Esc Esc");
        // Three shots need both pauses and the finished page to have been reached; at would throw
        // below if one were missing.
        ASSERT_EQ(3u, r.shots.size());
        const Framebuffer& first = r.shots.at("first");
        const Framebuffer& second = r.shots.at("second");
        const Framebuffer& done = r.shots.at("done");
        // The water between the walls and under its surface; the walls slope from x 480 and 600 at y 400
        // to x 510 and 570 at y 460.
        EXPECT_EQ(LIGHTBLUE, first.at({495, 420}));
        EXPECT_EQ(LIGHTBLUE, first.at({585, 420}));
        EXPECT_EQ(LIGHTBLUE, first.at({540, 455}));
        // At y 420 the walls have come in by 30 * 20 / 60 = 10 pixels, to x 490 and 590. The
        // points at 486 and 594 lie just outside them, those at 495 and 585 just inside.
        EXPECT_EQ(BLACK, first.at({486, 420})) << "outside the left wall";
        EXPECT_EQ(BLACK, first.at({594, 420})) << "outside the right wall";
        EXPECT_EQ(BLACK, first.at({540, 405})) << "above the surface";
        EXPECT_EQ(GREEN, first.at({540, 410})) << "the surface line";
        EXPECT_EQ(LIGHTMAGENTA, first.at({498, 100})) << "the first body";
        expect_strip_filled(first, 0, "first strip");
        expect_solid_bulb(first, 0, "first bulb");
        // The point that turns blue once the second body is drawn, so it shows that the second
        // thermometer waits for the first rise.
        EXPECT_EQ(BLACK, first.at({558, 100})) << "no second thermometer yet";

        // The second pause comes after the whole first rise, so the first column already has its
        // final height, 180 steps above 430.
        EXPECT_EQ(250, red_column_top(second, 510)) << "first column at 273.15 K or 32 F";
        EXPECT_EQ(BLUE, second.at({558, 100})) << "the second body";
        expect_strip_filled(second, 60, "second strip");
        expect_solid_bulb(second, 60, "second bulb");
        EXPECT_EQ(WHITE, second.at({570, 340})) << "the lowest mark crosses the second capillary";
        // The second capillary is still empty at this pause: 426 is the same row as for the first
        // one before its rise.
        EXPECT_EQ(426, red_column_top(second, 570));

        EXPECT_EQ(250, red_column_top(done, 510));
        EXPECT_EQ(250, red_column_top(done, 570)) << "second column at 0 C";
        // The second pause's button is erased like the first: black from (220, 400) to (415, 455).
        EXPECT_EQ(LIGHTBLUE, second.at({232, 445})) << "the Enter button while the page waits";
        // expect_enter_button_erased reads shots under fixed names and covers one pause, so the
        // same box is checked here for the second. ASSERT stops at the first wrong pixel instead
        // of reporting thousands.
        for (int y = 400; y <= 455; ++y)
            for (int x = 220; x <= 415; ++x)
                ASSERT_EQ(BLACK, done.at({x, y})) << "erased button (" << x << ", " << y << ")";
    }
}

// The vertical captions read upward along the left side of their thermometer, from their point (x 485 or 545,
// y 50) down past the strip's middle (y 190), clear of the body (x 498 or 558) and above the Kelvin page's
// label at y 238 and its leader.
TEST(TemperatureScalePages, VerticalCaptionsRunAlongTheLeftOfEachThermometer) {
    // The caption's x is its drawing point and body_x the left part of the body it must not reach,
    // 13 pixels further right.
    struct Caption {
        const char* shot;
        int x, body_x;
    };
    for (const char* page : {"F2", "F3"}) {
        SCOPED_TRACE(page);
        const Replay r = replay(to_temperature_menu + page + " shot:first Enter shot:second Esc Esc Esc");
        ASSERT_EQ(2u, r.shots.size());
        for (const Caption c : {Caption{"first", 485, 498}, Caption{"second", 545, 558}}) {
            // The window is wider than the space allowed, x 465 to 528 for the first caption, so
            // that ink straying to either side is found and fails the bounds below. It ends at 237
            // to keep out the Kelvin page's "273,15 K", which is yellow too.
            const InkBox caption = ink_of(r.shots.at(c.shot), YELLOW, c.x - 20, 9, c.body_x + 30, 237);
            ASSERT_FALSE(caption.empty()) << c.shot;
            EXPECT_GE(caption.left, c.x) << c.shot << ": right of its point, close beside the body";
            EXPECT_LT(caption.right, c.body_x) << c.shot << ": clear of the body";
            EXPECT_GE(caption.top, 50) << c.shot << ": below the point it was drawn at, inside the frame";
            EXPECT_GT(caption.bottom, 190) << c.shot << ": runs along the strip";
            EXPECT_LT(caption.bottom, 237) << c.shot << ": ends above the Kelvin page's leader and label";
        }
    }
}

TEST(TemperatureScalePages, EveryVisitStartsWithAnEmptyColumn) {
    // The first visit lets the column rise to 210 before leaving. The shot is taken at the pause
    // of the second visit, before its own rise.
    const Replay r = replay(to_temperature_menu + "F1 Enter Esc F1 shot:again Enter Esc Esc Esc");
    ASSERT_EQ(1u, r.shots.count("again"));
    EXPECT_EQ(426, red_column_top(r.shots.at("again"), 510));
    // A column left from the first visit would make this point red, as it lies between 210 and
    // 426.
    EXPECT_EQ(GREEN, r.shots.at("again").at({510, 300}));
}

// The facts of each paragraph, as word stems any plain wording needs, the numbers as the pages teach them.
TEST(TemperatureScalePages, ParagraphsCarryTheFactsAndNumbersTheyTeach) {
    // One run passes through the three pages, returning to the temperature menu between them;
    // story_of then picks out each page's first visit.
    const Replay result =
        replay(to_temperature_menu + "F1 Enter Esc F2 Enter Enter Esc F3 Enter Enter Esc Esc Esc");
    struct Case {
        const char* screen;
        const std::vector<std::string>* described;
        // Written in lower case, since expect_carries lowers the paragraph but not the facts. The
        // blank in " 0" keeps it from matching the end of 100; it also matches at a line's start,
        // because paragraph_text puts a blank between lines unless a hyphen joins them.
        std::vector<const char*> facts;
    };
    const Case cases[] = {
        {"celsius_page",
         &celsius_paragraph,
         {"codzienn", "miedzynarodow", "celsjusza", "topnieni", "lod", " 0", "wrzeni", "wod", "100",
          "cisnieni", "760 mm hg", "100 rownych", "stopni", "przedluz", "ponizej", "ujemne"}},
        {"kelvin_page",
         &kelvin_paragraph,
         {" si ", "podstawow", "kelwin (k)", "kelvina", "bezwzgledn", "zer", "-273,15", "celsjusza", "rowne",
          " 0 ", "273,15"}},
        {"fahrenheit_page",
         &fahrenheit_paragraph,
         {"anglojezyczn", "fahrenheita", "topnieni", "lod", "32", "wrzeni", "wod", "212", "zerow",
          "krzepnieci", "wodnego roztworu", "salmiak"}},
    };
    // Uses the story with its words still in place, as paragraph_text reads them from the quotes.
    // Lines outside the described list, such as the fixed last line, do not count, so the facts
    // must stand in the paragraph itself.
    for (const Case& c : cases)
        expect_carries(paragraph_text(story_of(result, c.screen), *c.described), c.facts, c.screen);
}

}  // namespace
}  // namespace zyr::lessons_test
