// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature page through the headless host: the text, then the thermometer growing part by part, each
// part named after its chime and a pause, the closing lines and the two ways out.
#include <gtest/gtest.h>

#include <cstdio>

#include "lessons_support.h"
#include "lessons_thermometer_pixels.h"

namespace zyr::lessons_test {
namespace {

// Types scripted keys into the program and compares what the temperature page leaves behind with
// fixed expectations. The event log is checked three ways: as exact text, chime and key entries,
// as an order of drawing steps, and as facts in the paragraphs' wording. Named screenshots are
// checked pixel by pixel. The scripts share one list of five Enters, one per pause, and the log
// tests share the paragraph positions, so a pause or a text line added to the page has to be
// changed in those shared values too.
const std::string enter_caption = text(225, 420, 1, 1, 14, " <wcisnij - ENTER>");
// The log entry of the empty line that ends a pause: Enter with nothing typed before it.
const std::string pause_end = "line \"\"";

// The 17 lines of the four paragraphs, SMALL_FONT size 5 in colour 63 (shown as 15).
const std::vector<std::string> paragraph_lines = [] {
    std::vector<std::string> lines;
    for (auto [x, y] : {std::pair{30, 65},
                        {20, 80},
                        {20, 95},
                        {20, 110},
                        {20, 125},
                        {30, 155},
                        {20, 170},
                        {20, 185},
                        {20, 200},
                        {30, 230},
                        {20, 245},
                        {20, 260},
                        {20, 275},
                        {20, 290},
                        {20, 305},
                        {20, 320},
                        {20, 335}}) {
        // These entries fix place, font, size and colour but leave the wording open; the words are
        // tested by their stems in the paragraph test below.
        lines.push_back(described_text(x, y, 2, 5, 63));
    }
    return lines;
}();

// The page's log up to the key loop, in drawing order. It holds five pauses, matching five_enters.
// The fifth chime comes after the last pause and opens the closing lines; the chime on leaving is
// not included, as the key reads come before it.
std::vector<std::string> page_drawing() {
    std::vector<std::string> d = {text(200, 25, 1, 2, 13, " Temperatura ")};
    d.insert(d.end(), paragraph_lines.begin(), paragraph_lines.end());
    // A label stands at y = 337 - 3 * value, for example 30 at 337 - 90 = 247, which is 13 pixels
    // above its mark at 350 - 90 = 260. The x varies with the number of digits.
    const std::vector<std::string> figure = {
        enter_caption,
        pause_end,
        std::string(chime),
        text(530, 138, 2, 4, 14, "obudowa term. "),
        enter_caption,
        pause_end,
        // the scale's labels are drawn before the chime, the caption after it
        text(504, 337, 2, 4, 15, "0"),
        text(505, 307, 2, 4, 15, "10"),
        text(505, 277, 2, 4, 15, "20"),
        text(505, 247, 2, 4, 15, "30"),
        text(505, 217, 2, 4, 15, "40"),
        text(505, 187, 2, 4, 15, "50"),
        text(505, 157, 2, 4, 15, "60"),
        text(505, 127, 2, 4, 15, "70"),
        text(505, 97, 2, 4, 15, "80"),
        text(505, 67, 2, 4, 15, "90"),
        text(501, 37, 2, 4, 15, "100"),
        std::string(chime),
        text(530, 238, 2, 4, 14, "skala term. "),
        enter_caption,
        pause_end,
        std::string(chime),
        text(540, 48, 2, 4, 14, "kapilara"),
        enter_caption,
        pause_end,
        std::string(chime),
        text(525, 420, 2, 4, 14, "banka z ciecza"),
        enter_caption,
        pause_end,
        std::string(chime),
        // in the TRIPLEX_FONT size 1 the last pause left behind
        text(20, 350, 1, 1, 13, "Rozrozniamy trzy rodzje skal : "),
        text(20, 370, 1, 1, 13, "Celsjusza, Kelvina i Farhenheita. "),
        text(35, 420, 1, 1, 14, " < Esc - wyjscie > "),
        text(225, 420, 1, 1, 14, " < PgUp -        >"),
        text(328, 419, 2, 5, 14, "strona"),
        text(328, 431, 2, 5, 14, "nastepna"),
    };
    d.insert(d.end(), figure.begin(), figure.end());
    return d;
}

// The trailing blank lets further keys be appended directly.
const std::string five_enters = "Enter Enter Enter Enter Enter ";

struct KeyLoopCase {
    const char* what;
    std::string keys;  // typed on the finished page
    // Only the reads made on this page. In the first case PgUp already leaves it, so the Esc typed
    // after it belongs to the next screen and is not listed.
    std::vector<std::string> reads;
    // The screen logged straight after the temperature page.
    std::string next;
};

const std::vector<KeyLoopCase> key_loop_cases = {
    {"PgUp opens the temperature menu", "PgUp Esc", {"read 0", "read 73"}, "temperature_menu"},
    {"Esc goes back to the main menu", "Esc", {"read 27"}, "main_menu"},
    {"PgDn, F1, Enter and lower case are ignored; the alias I acts as PgUp",
     "PgDn F1 Enter i I Esc",
     {"read 0", "read 81", "read 0", "read 59", "read 13", "read 105", "read 73"},
     "temperature_menu"},
};

TEST(TemperaturePage, GrowsTheFigureCaptionByCaptionAndLeavesByEscOrPgUp) {
    for (const KeyLoopCase& c : key_loop_cases) {
        SCOPED_TRACE(c.what);
        // The last Esc leaves the main menu and ends the program. In the PgUp cases the Esc within
        // the case's keys has first led from the temperature menu back to the main menu.
        const Replay result = replay("F2 " + five_enters + c.keys + " Esc");
        std::vector<std::string> expected = page_drawing();
        expected.insert(expected.end(), c.reads.begin(), c.reads.end());
        // Both ways out sound the chime once more after the last read.
        expected.emplace_back(chime);
        expect_story(expected, without_described_words(story_of(result, "temperature_page"), paragraph_lines),
                     c.what);
        const std::vector<std::string> shown = screens(result.log_events);
        // Guards the indexing below; entry 0 is the screen on which F2 was typed.
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ("temperature_page", shown[1]);
        EXPECT_EQ(c.next, shown[2]);
        EXPECT_EQ(0, result.exit_code) << result.tail();
    }
}

TEST(TemperaturePage, ShotsAtEachPauseShowTheFigureOnePartFurther) {
    // A shot stands before the Enter that ends its pause, so it is named after the part that has
    // just been finished. The last one is taken in the key loop, after the fifth Enter.
    const Replay result = replay(
        "F2 shot:text Enter shot:body Enter shot:scale Enter shot:capillary Enter shot:bulb Enter shot:done "
        "Esc "
        "Esc");
    // Stops here when a shot is missing, before the lookups by name below.
    for (const char* name : {"text", "body", "scale", "capillary", "bulb", "done"})
        ASSERT_EQ(1u, result.shots.count(name)) << name;
    const auto& shot = result.shots;

    EXPECT_EQ(BLACK, shot.at("text").at({498, 100})) << "no body yet";
    EXPECT_EQ(BLUE, shot.at("body").at({498, 100})) << "the body's left side";
    EXPECT_EQ(BLUE, shot.at("body").at({510, 26})) << "the rounded top";
    EXPECT_EQ(BLUE, shot.at("body").at({510, 430})) << "the stem's end";
    EXPECT_EQ(BLACK, shot.at("body").at({510, 200})) << "the strip is not filled yet";
    EXPECT_EQ(YELLOW, shot.at("body").at({560, 150})) << "the housing's leader";

    expect_strip_filled(shot.at("scale"), 0, "strip with scale");
    EXPECT_EQ(BLACK, shot.at("scale").at({500, 200})) << "the fill stays inside the strip";
    // y 90 lies between the marks at 80 and 110, so the fill shows here; the same pixel is green
    // in the next shot.
    EXPECT_EQ(DARKGRAY, shot.at("scale").at({510, 90})) << "no capillary yet";
    EXPECT_EQ(WHITE, shot.at("scale").at({510, 350})) << "the zero mark, whole";
    EXPECT_EQ(YELLOW, shot.at("scale").at({560, 250})) << "the scale's leader";

    // The capillary, drawn after the scale, runs through the middle of every mark.
    for (int y = 350; y >= 50; y -= 30) {
        // A mark runs from x 503 to 517. The capillary covers its middle, and x 504 still shows
        // the mark's own white.
        EXPECT_EQ(GREEN, shot.at("capillary").at({510, y})) << "mark at y " << y;
        EXPECT_EQ(WHITE, shot.at("capillary").at({504, y})) << "mark at y " << y;
    }
    EXPECT_EQ(GREEN, shot.at("capillary").at({510, 90}));
    EXPECT_EQ(YELLOW, shot.at("capillary").at({550, 60})) << "the capillary's leader";
    // The capillary runs down to y 432, the centre of the later bulb, so its green shows there
    // until the bulb is drawn.
    EXPECT_EQ(GREEN, shot.at("capillary").at({510, 432})) << "no bulb yet";

    expect_solid_bulb(shot.at("bulb"), 0, "bulb");
    EXPECT_EQ(YELLOW, shot.at("bulb").at({600, 432})) << "the bulb's leader";

    const Framebuffer& done = shot.at("done");
    EXPECT_EQ(LIGHTGREEN, done.at({227, 430})) << "the next button's highlight over the Enter button";
    EXPECT_EQ(RED, done.at({30, 445})) << "the Esc button's face";
    // 426 is the top of the bulb's circle, centre y 432 less radius 6, so red begins at the bulb
    // itself.
    EXPECT_EQ(426, red_column_top(done, 510)) << "no column rises on this page";
}

// The figure's steps as the log shows them, drawn primitives included: each element, then the chime, then its
// leader and caption, then the pause.
std::string figure_step(const std::string& e) {
    // One typical primitive stands for each element; events that match nothing give an empty
    // string, which the caller drops.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, colour = 0;
    if (e == "tone 800") return "chime";
    if (e == pause_end) return "pause";
    // The prefixes end in a blank so that the last number must match whole: 350 does not accept
    // 3500. The colour after it is left open.
    if (e.starts_with("draw rectangle 498 30 522 350 ")) return "body";
    if (e.starts_with("draw floodfill 515 200 ")) return "strip";
    if (e.starts_with("draw line 509 50 509 432 ")) return "capillary";
    if (e.starts_with("draw circle 510 432 6 ")) return "bulb";
    // Marks and leaders are horizontal, so slanted and upright lines drop out here.
    if (std::sscanf(e.c_str(), "draw line %d %d %d %d %d", &x1, &y1, &x2, &y2, &colour) == 5 && y1 == y2) {
        if (x1 == 503 && x2 == 517 && colour == WHITE) return "mark";
        if (x1 >= 515 && colour == YELLOW) return "leader";
    }
    // Font 2 at size 4 picks out the labels and part captions. The Enter captions use font 1, and
    // the paragraphs and the yellow button words use size 5, so none of them counts as a step.
    if (std::sscanf(e.c_str(), "text %d %d 2 0 4 %d", &x1, &y1, &colour) == 3) {
        if (colour == WHITE) return "label";
        if (colour == YELLOW) return "caption";
    }
    return "";
}

TEST(TemperaturePage, EachCaptionAndLeaderFollowTheChimeAfterTheirElement) {
    const Replay result = replay("F2 " + five_enters + "Esc Esc");
    std::vector<std::string> steps;
    bool on_page = false;
    for (const std::string& e : lines(result.log_events)) {
        if (e.starts_with("screen ")) on_page = e == "screen temperature_page";
        if (!on_page || e.starts_with("read ")) continue;
        const std::string step = figure_step(e);
        // Runs of the same step count once, so the eleven marks become a single "mark". A label
        // drawn between two marks would break the run and fail the test. The closing chime and the
        // one on leaving also merge, because nothing between them is a step.
        if (!step.empty() && (steps.empty() || steps.back() != step)) steps.push_back(step);
    }
    const std::vector<std::string> expected = {
        "pause",   "body",  "chime",  "leader",  "caption", "pause",     "strip", "mark",
        "label",   "chime", "leader", "caption", "pause",   "capillary", "chime", "leader",
        "caption", "pause", "bulb",   "chime",   "leader",  "caption",   "pause", "chime"};
    expect_story(expected, steps, "the figure's steps");
}

// Paragraphs 1 to 3 open with one space at x 30, paragraph 4 with two at x 20; the lines they break into
// start at a letter. Each paragraph carries its facts, as word stems any plain wording needs.
TEST(TemperaturePage, ParagraphsOpenIndentedAndCarryTheirFacts) {
    const Replay result = replay("F2 " + five_enters + "Esc Esc");
    const std::vector<std::string> story = story_of(result, "temperature_page");
    struct Paragraph {
        // An index into paragraph_lines and a count; the four paragraphs together cover its 17
        // entries without a gap.
        std::size_t first_line, lines;
        std::string opening;  // the first line's leading blanks
        std::vector<const char*> facts;
    };
    const Paragraph paragraphs[] = {
        {0,
         5,
         " ",
         {"gorac", "ciepl", "chlodn", "zimn", "dotyk", "cieplejsze", "chlodniejsze", "zawodn", "niedokladn"}},
        {5,
         4,
         " ",
         {"doswiadcz", "zmian", "temperatur", "wlasciwosci", "objetosc", "przyrzad", "dokladn", "pomiar",
          "termometr"}},
        {9,
         4,
         " ",
         {"cieczow", "rozpowszechnion", "skal", "termometryczn", "punkt", "stal", "zjawisk", "zawsze",
          "tej samej temperaturze"}},
        {13,
         4,
         "  ",
         {"ciecz termometryczn", "bance", "rozszerza", "ogrzewani", "rurce", "kapilar", "slup", "wysokosc",
          "temperatur", "skali"}},
    };
    for (const Paragraph& p : paragraphs) {
        SCOPED_TRACE("paragraph from line " + std::to_string(p.first_line + 1));
        const std::vector<std::string> own(paragraph_lines.begin() + p.first_line,
                                           paragraph_lines.begin() + p.first_line + p.lines);
        for (std::size_t i = 0; i < own.size(); ++i) {
            const std::string line = paragraph_text(story, {own[i]});
            // Also makes sure there is text to search for its first letter below.
            ASSERT_GE(line.size(), 4u) << own[i] << " not drawn";
            // paragraph_text puts one blank before the line's own text
            const std::string expected_opening = i == 0 ? p.opening : "";
            // With one blank of indent the letter is at index 2, so 2 - 1 = 1 blank is cut out; in
            // paragraph 4 it is at index 3, giving two. A continuation line has its letter at
            // index 1 and gives an empty string.
            EXPECT_EQ(expected_opening, line.substr(1, line.find_first_not_of(' ', 1) - 1)) << line;
        }
        // The stems are sought in the joined paragraph, so a fact may stand on any of its lines.
        expect_carries(paragraph_text(story, own), p.facts, "temperature_page");
    }
}

}  // namespace
}  // namespace zyr::lessons_test
