// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The three heat exchange pages through the headless host: what each draws in order with its pauses, chimes,
// the farewell tune and the calorimeter's animations; how PgUp, PgDn and Esc join them; the animations' tones
// on the virtual clock; and the figure's pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "lessons_support.h"

namespace zyr::lessons_test {
namespace {

using Story = std::vector<std::string>;

// Captions are compared as whole log lines, so place, font, size, colour and spaces all count. The
// numbers run x, y, font, size, colour.
const std::string enter_caption = text(225, 420, 1, 1, 14, " <wcisnij - ENTER>");
// The line logged when a pause ends. It cuts a story into the parts after_pause returns, and ms_of
// looks it up by count, from 0, to time what follows a pause.
const std::string pause_end = "line \"\"";
const std::string esc_caption = text(35, 420, 1, 1, 14, " < Esc - wyjscie > ");
// One button is three texts: the wide caption, then two small words stacked 12 px apart (y 419 and
// 431).
const Story next_button = {text(225, 420, 1, 1, 14, " < PgUp -        >"), text(328, 419, 2, 5, 14, "strona"),
                           text(328, 431, 2, 5, 14, "nastepna")};
const Story back_button = {text(425, 420, 1, 1, 14, " < PgDn -        >"), text(538, 419, 2, 5, 14, "strona"),
                           text(538, 431, 2, 5, 14, "wstecz")};

// Flattens the parts in the order given. The constants below are built from one another as the
// program starts, top to bottom within this file, so a piece has to be defined above the story
// that joins it.
Story joined(std::initializer_list<Story> parts) {
    Story out;
    for (const Story& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

const Story two_chimes_and_pause = {std::string(chime), std::string(chime), enter_caption, pause_end};

// The lines whose words are the pages' own, matched by place, style and colour; 63 shows as 15.
Story described(int font, int size, int colour, const std::vector<std::pair<int, int>>& points) {
    Story lines;
    // One expected line per point, in the order of the points. They are the y positions down the
    // page, so a line drawn out of turn breaks the match.
    for (auto [x, y] : points) lines.push_back(described_text(x, y, font, size, colour));
    return lines;
}

// Each paragraph begins at x 30 and goes on at x 20, which is its indent; lines are 25 px apart.
// The paragraphs are split by colour and pause, so each constant has a single style.
const Story exchange_1 = described(3, 1, 14, {{30, 65}, {20, 90}});
const Story exchange_2 = described(3, 1, 63, {{30, 115}, {20, 140}, {20, 165}, {20, 190}});
const Story exchange_3 = described(3, 1, 14, {{30, 215}, {20, 240}, {20, 265}, {20, 290}});
const Story given_off_lead = described(3, 1, 14, {{30, 40}, {20, 65}});
const Story taken_in_lead = described(3, 1, 14, {{30, 115}, {20, 140}});
const Story colder_legend = described(2, 6, 13, {{20, 335}, {20, 350}, {20, 365}});
const Story calorimeter_1 = described(3, 1, 14, {{30, 20}, {20, 45}, {20, 70}, {20, 95}, {20, 120}});
const Story calorimeter_2 = described(1, 1, 15, {{30, 20}, {20, 45}, {20, 70}, {20, 95}});
// The same places and style as the first two lines of calorimeter_2, drawn two pauses later. Place
// alone can't tell the two paragraphs apart; only the count of pauses can.
const Story calorimeter_water = described(1, 1, 15, {{30, 20}, {20, 45}});
const Story calorimeter_lid = described(3, 1, 15, {{20, 70}, {20, 95}});

// The 53 spaces leave room for the magenta term, which is drawn at the same point (25, 340) but
// only after the paragraph's last line. The page offers no back button, as PgDn does nothing here.
const Story exchange_drawing = joined({
    {text(240, 25, 1, 2, 13, "Zyrkonada ")},
    exchange_1,
    two_chimes_and_pause,
    exchange_2,
    exchange_3,
    {text(30, 315, 3, 1, 14, "   Na podstawie tego stwierdzenia mozemy sporzadzic tzw."),
     text(25, 340, 3, 1, 14, std::string(53, ' ') + "przez"), text(25, 365, 3, 1, 14, "poszczegolne ciala."),
     text(25, 340, 3, 1, 13, "zyrkonada - \"rachunek zyskow\" i \"strat\" energii"), esc_caption},
    next_button,
});

// Only the 300 tones stand in a story. The silences between the beeps, and all the times, are
// checked on the timed log by PlaysTheWholeFarewellTuneBeforeReadingAKey.
Story farewell_tune_tones() {
    return Story(300, "tone 200");
}

// Subscripts are separate small texts 8 px below the y of their formula: 65 gives 73, 140 gives
// 148, 250 gives 258. The story has two pauses, which enters() has to match, and the tune comes
// before the captions and buttons.
const Story equation_drawing = joined({
    given_off_lead,
    {text(430, 65, 3, 1, 13, "Q = c m (t  - t)"), text(443, 73, 2, 6, 13, "1"), text(483, 73, 2, 6, 13, "1"),
     text(509, 73, 2, 6, 13, "1"), text(533, 73, 2, 6, 13, "1"),
     text(20, 290, 2, 6, 13, "t  - temperatura poczatkowa ciala cieplejszego,"),
     text(20, 305, 2, 6, 13, "m  - masa cila cieplejszego,"),
     text(20, 320, 2, 6, 13, "c  - cieplo wlasciwe ciala cieplejszego,"),
     text(20, 380, 2, 6, 13, "t  - temperatura koncowa obydwu cial, ktora ustali sie po wy-"),
     text(20, 395, 2, 6, 13, "mianie ciepla,"), text(30, 298, 2, 4, 13, "1"),
     shifted_text(30, 4, 313, 2, 4, 13, "1"), text(30, 328, 2, 4, 13, "1")},
    two_chimes_and_pause,
    taken_in_lead,
    // The fourth "2" follows the last t instead of standing at x 533: Q2 = c2 m2 (t - t2).
    {text(430, 140, 3, 1, 13, "Q = c m (t  - t )"), text(443, 148, 2, 6, 13, "2"),
     text(483, 148, 2, 6, 13, "2"), text(509, 148, 2, 6, 13, "2"), shifted_text(534, 99, 148, 2, 6, 13, "2")},
    colder_legend,
    {text(30, 343, 2, 4, 13, "2"), shifted_text(30, 4, 358, 2, 4, 13, "2"), text(30, 373, 2, 4, 13, "2"),
     text(115, 185, 3, 1, 15, "Mozemy napisac rownanie zyrkonada:")},
    two_chimes_and_pause,
    // The Enter button left TRIPLEX_FONT size 1 for the boxed Q1 = Q2.
    {text(270, 220, 1, 1, 15, "Q  =Q "), text(283, 228, 2, 6, 15, "1"), text(325, 228, 2, 6, 15, "2"),
     text(180, 250, 3, 1, 15, "c m (t - t) = c m (t - t )"), text(190, 258, 2, 6, 15, "1"),
     text(215, 258, 2, 6, 15, "1"), text(238, 258, 2, 6, 15, "1"), shifted_text(324, 4, 258, 2, 6, 15, "2"),
     text(350, 258, 2, 6, 15, "2"), shifted_text(410, 4, 258, 2, 6, 15, "2")},
    farewell_tune_tones(),
    {esc_caption},
    next_button,
    back_button,
});

Story tones(int from_hz, int to_hz, int step_hz) {
    Story out;
    // The sign of the step picks the end test, and both ends are included when the step lands on
    // them: 165 to 77 by -4 gives 23 tones, 19 to 99 by 1 gives 81. The step must not be zero, or
    // hz would never move towards to_hz.
    for (int hz = from_hz; step_hz > 0 ? hz <= to_hz : hz >= to_hz; hz += step_hz) {
        out.push_back("tone " + std::to_string(hz));
    }
    return out;
}

// Five pauses in all; the third has no double chime of its own, because the figure's labels are
// drawn between its chimes. The rising water stands between the fourth pause and its label, the
// thermometer's tones between the lid's chime and theirs.
const Story calorimeter_drawing = joined({
    calorimeter_1,
    two_chimes_and_pause,
    calorimeter_2,
    two_chimes_and_pause,
    {text(220, 165, 1, 1, 15, "Budowa kalorymetru"), text(270, 250, 2, 5, 15, "naczynie zewnetrzne"),
     std::string(chime), text(270, 360, 2, 5, 15, "podkladki korkowe"),
     text(270, 280, 2, 5, 15, "naczynie wewnetrzne"), std::string(chime), enter_caption, pause_end},
    calorimeter_water,
    two_chimes_and_pause,
    tones(165, 77, -4),
    {text(270, 325, 2, 5, 15, "woda")},
    calorimeter_lid,
    two_chimes_and_pause,
    {text(270, 220, 2, 5, 15, "przykrywka"), std::string(chime)},
    tones(19, 99, 1),
    {text(20, 200, 2, 5, 15, " termometr "), std::string(chime), esc_caption},
    back_button,
});

const Story& described_on(const std::string& screen) {
    static const Story exchange = joined({exchange_1, exchange_2, exchange_3});
    static const Story equation = joined({given_off_lead, taken_in_lead, colder_legend});
    // calorimeter_water is left out because its two lines equal the first two of calorimeter_2, so
    // the list already has them.
    static const Story calorimeter = joined({calorimeter_1, calorimeter_2, calorimeter_lid});
    if (screen == "heat_exchange_page") return exchange;
    // A name that is neither of the first two pages gets the calorimeter's lines; drawing_of and
    // enters fall through in the same way.
    return screen == "heat_equation_page" ? equation : calorimeter;
}

// A visit's story with the words of its described lines cut off.
Story story(const ReplayResult& result, const std::string& screen, int nth = 0) {
    // Cuts the log down to the form described() builds, so the drawing tests don't depend on the
    // wording. The words themselves are checked in ParagraphsCarryWhatTheyTeach.
    return without_described_words(story_of(result, screen, nth), described_on(screen));
}

const Story& drawing_of(const std::string& screen) {
    if (screen == "heat_exchange_page") return exchange_drawing;
    return screen == "heat_equation_page" ? equation_drawing : calorimeter_drawing;
}

// Each visit's Enters, then the keys its key loop is given.
std::string enters(const std::string& screen) {
    // One Enter for each pause_end in the page's drawing: 1, 2 and 5. If a page gains or loses a
    // pause, change this too: a spare Enter would reach the key loop and add a "read 13". The
    // trailing space parts the Enters from the keys that follow.
    if (screen == "heat_exchange_page") return "Enter ";
    return screen == "heat_equation_page" ? "Enter Enter " : "Enter Enter Enter Enter Enter ";
}

struct Visit {
    std::string screen;
    std::string keys;  // typed on the finished page
    // An extended key is read as two bytes, 0 and then its code, so PgUp gives "read 0", "read 73"
    // and PgDn "read 0", "read 81".
    Story reads;       // what its key loop read, ending with the byte it accepted
};

// One walk through the pages. The visits are listed in order, and the same screen may come up more
// than once.
struct Road {
    const char* what;
    std::vector<Visit> visits;
    std::string after;  // the screen the last visit leads to
};

const std::vector<Road> roads = {
    {"Esc on the first page", {{"heat_exchange_page", "Esc", {"read 27"}}}, "calorimetry_menu"},
    {"PgDn on the first page is ignored; PgUp, then Esc on the second",
     {{"heat_exchange_page", "PgDn Enter PgUp", {"read 0", "read 81", "read 13", "read 0", "read 73"}},
      {"heat_equation_page", "Esc", {"read 27"}}},
     "calorimetry_menu"},
    {"to the third page and Esc there",
     {{"heat_exchange_page", "PgUp", {"read 0", "read 73"}},
      {"heat_equation_page", "PgUp", {"read 0", "read 73"}},
      {"calorimeter_page", "Esc", {"read 27"}}},
     "calorimetry_menu"},
    {"PgUp on the third page is ignored; PgDn back to the second and on PgDn to the first",
     {{"heat_exchange_page", "I", {"read 73"}},
      {"heat_equation_page", "I", {"read 73"}},
      {"calorimeter_page", "PgUp I Q", {"read 0", "read 73", "read 73", "read 81"}},
      {"heat_equation_page", "Q", {"read 81"}},
      {"heat_exchange_page", "Esc", {"read 27"}}},
     "calorimetry_menu"},
};

std::string script_of(const Road& road) {
    // F8 opens the calorimetry menu and F1 the first page. The two closing Escs leave that menu
    // and then the main menu, so a road has to end with its own Esc on a page. The first road
    // becomes "F8 F1 Enter Esc Esc Esc".
    std::string script = "F8 F1 ";
    for (const Visit& v : road.visits) script += enters(v.screen) + v.keys + " ";
    return script + "Esc Esc";
}

TEST(HeatExchangePages, EachVisitDrawsItsPageWholeAndLeavesByItsKeys) {
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        const Replay result = replay(script_of(road));
        std::vector<std::string> screens = {"main_menu", "calorimetry_menu"};
        // Counts the visits to each screen so far. On the last road the first two pages come up
        // twice, and the second time nth is 1, so that the later visit is compared and not the
        // first one again.
        std::map<std::string, int> seen;
        for (const Visit& v : road.visits) {
            screens.push_back(v.screen);
            const int nth = seen[v.screen]++;
            // The page is drawn in full before its first read, and one chime follows the accepted
            // byte. Stray events before, between or after these would show up as a difference.
            Story expected = joined({drawing_of(v.screen), v.reads, {std::string(chime)}});
            expect_story(expected, story(result, v.screen, nth),
                         std::string(road.what) + ", " + v.screen + " visit " + std::to_string(nth + 1));
        }
        screens.push_back(road.after);
        screens.emplace_back("main_menu");
        // The full name is needed because the local vector screens hides the function of that
        // name.
        EXPECT_EQ(screens, zyr::testing::screens(result.log_events));
        EXPECT_EQ(0, result.exit_code);
    }
}

// The part of a story from its nth pause's end (0: the start) to the next pause's end.
Story after_pause(const Story& story, int nth) {
    // Where each pause ends in the story. The iterators point into the caller's story, so they
    // hold only as long as it is unchanged.
    std::vector<Story::const_iterator> ends;
    for (auto it = story.begin(); it != story.end(); ++it) {
        if (*it == pause_end) ends.push_back(it);
    }
    // The part begins with the pause's own end line and stops before the next one. With one pause,
    // nth 0 gives the lines before it and nth 1 the rest. An nth beyond the number of pauses makes
    // at() throw.
    const auto from = nth == 0 ? story.begin() : ends.at(nth - 1);
    const auto to = static_cast<std::size_t>(nth) < ends.size() ? ends[nth] : story.end();
    return {from, to};
}

TEST(HeatExchangePages, ParagraphsCarryWhatTheyTeach) {
    // A single walk through all three pages serves all the cases: one Enter, then two, then five,
    // with PgUp between the pages.
    const ReplayResult result =
        replay("F8 F1 Enter PgUp Enter Enter PgUp Enter Enter Enter Enter Enter Esc Esc Esc");
    struct Case {
        const char* screen;
        // How many pauses have ended when the paragraph is drawn, as after_pause counts them.
        int after_pause;
        const Story* lines;
        std::vector<const char*> facts;
    };
    // The calorimeter's cases skip 2, since only the figure's labels are drawn there.
    // calorimeter_2 after pause 1 and calorimeter_water after pause 3 share places, so a wrong
    // count would search the other paragraph.
    const Case cases[] = {
        {"heat_exchange_page",
         0,
         &exchange_1,
         {"codziennym", "bardzo czesto", "wyrownywania sie temperatur"}},
        {"heat_exchange_page",
         1,
         &exchange_2,
         {"zimny makaron", "talerzu", "goraca zupa", "krotkim czasie", "jednakowa temperature",
          "zupa przekazuje energie makaronowi", "talerzowi"}},
        {"heat_exchange_page",
         1,
         &exchange_3,
         {"zasada zachowania energii", "energia wewnetrzna goracej zupy zmalala dokladnie o tyle",
          "wzrosly lacznie energie wewnetrzne cial", "makaronu, talerza i powietrza"}},
        {"heat_equation_page",
         0,
         &given_off_lead,
         {"ciepla oddanego", "wyzszej temperaturze", "ostyganiu", "temperatury koncowej t", "wynosi"}},
        {"heat_equation_page",
         1,
         &taken_in_lead,
         {"W ten sam sposob", "ciepla pobranego", "nizszej temperaturze"}},
        {"heat_equation_page",
         1,
         &colder_legend,
         {"t  - temperatura poczatkowa ciala zimniejszego,", "m  - masa ciala zimniejszego,",
          "c  - cieplo wlasciwe ciala zimniejszego,"}},
        {"calorimeter_page",
         0,
         &calorimeter_1,
         {"Wyniki doswiadczen", "wynikow obliczanych ze wzoru", "straty ciepla",
          "ogrzewaniem otaczajacego powietrza", "ogrzewaniem naczynia itp.", "zmniejszyc te straty",
          "kalorymetrem"}},
        {"calorimeter_page",
         1,
         &calorimeter_2,
         {"dwoch naczyn: zewnetrznego i wewnetrznego", "wewnetrzne stoi na podkladkach korkowych",
          "Warstwa powietrza miedzy naczyniami", "wymiana ciepla z otoczeniem"}},
        {"calorimeter_page",
         3,
         &calorimeter_water,
         {"cwiczeniach szkolnych", "kalorymetru wlewa sie", "najczesciej wode"}},
        {"calorimeter_page", 4, &calorimeter_lid, {"zamyka sie szczelnie przykrywka", "termometr"}},
    };
    for (const Case& c : cases) {
        // Takes the raw story and not story(), which would have cut off the words this test looks
        // for. Each fact has to be found letter for letter, upper and lower case included.
        const std::string words =
            paragraph_text(after_pause(story_of(result, c.screen), c.after_pause), *c.lines);
        for (const char* fact : c.facts)
            EXPECT_NE(std::string::npos, words.find(fact))
                << c.screen << " lacks \"" << fact << "\": " << words;
    }
}

struct Timed {
    long ms;
    std::string event;
    // Compares time and event together, so two vectors of Timed are equal only if each event comes
    // at its exact millisecond.
    friend bool operator==(const Timed&, const Timed&) = default;
};

// Lets GoogleTest print a mismatch as "2300 silence" instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Timed& t) {
    return os << t.ms << " " << t.event;
}

// The log lines of a screen's nth visit, time apart.
std::vector<Timed> timed_visit(const Replay& result, const std::string& screen, int nth = 0) {
    std::vector<Timed> out;
    // The times stay on the clock of the whole replay and don't restart with the visit, so they
    // can be reused after @ in another script.
    for (const LogEvent& e : visit(result.log_events, screen, nth))
        out.push_back({static_cast<long>(e.ms), e.line});
    return out;
}

// When the nth (from 0) event equal to event happened.
long ms_of(const std::vector<Timed>& visit, const std::string& event, int nth = 0) {
    for (const Timed& t : visit) {
        // nth is counted down only on matching events, because the right side of && runs only when
        // the left side holds. For nth 3, three matches are passed over and the fourth is
        // returned.
        if (t.event == event && nth-- == 0) return t.ms;
    }
    // The failure doesn't stop the test; the caller goes on with 0 as the time.
    ADD_FAILURE() << "no " << event;
    return 0;
}

// The speaker's changes from from_ms on that come before the event until, timed from from_ms.
std::vector<Timed> speaker_before(const std::vector<Timed>& visit, const std::string& until, long from_ms) {
    std::vector<Timed> out;
    for (const Timed& t : visit) {
        // This test comes before the one on time, so the search ends at the first until in the
        // visit. If that lies before from_ms, the result is empty. Changes at from_ms itself are
        // kept, with time 0.
        if (t.event == until) break;
        if (t.ms < from_ms) continue;
        if (t.event.starts_with("tone ") || t.event == "silence") out.push_back({t.ms - from_ms, t.event});
    }
    return out;
}

// Water: 23 lines 100 ms apart, each followed by its tone, 165 Hz down to 77 Hz with no silence between, the
// last one switched off at once, a second before the label. Column: a second after the lid's chime, 99 steps
// of 20 ms, the tone set after each, silent up to 18 Hz; switched off as it ends, right before the label.
TEST(CalorimeterPage, AnimationsPaceTheirTones) {
    const Replay result =
        replay("F8 F1 Enter PgUp Enter Enter PgUp Enter Enter Enter Enter Enter Esc Esc Esc");
    const std::vector<Timed> visit = timed_visit(result, "calorimeter_page");

    const std::string water_label = text(270, 325, 2, 5, 15, "woda");
    // Counted from 0, so 3 is the fourth pause, the one the water starts after.
    const long filling_start = ms_of(visit, pause_end, 3);
    std::vector<Timed> filling;
    // k 1 gives 165 Hz at 100 ms and k 23 gives 77 Hz at 2300 ms, the same run as tones(165, 77,
    // -4) in the page's drawing.
    for (int k = 1; k <= 23; ++k) filling.push_back({100 * k, "tone " + std::to_string(169 - 4 * k)});
    filling.push_back({2300, "silence"});
    EXPECT_EQ(filling, speaker_before(visit, water_label, filling_start)) << "from the fourth pause's end";
    // 2300 ms of filling and the second before the label.
    EXPECT_EQ(filling_start + 3300, ms_of(visit, water_label));

    const std::string thermometer_label = text(20, 200, 2, 5, 15, " termometr ");
    // The chime's last beep stops 80 ms before it ends; the column starts a second after it.
    const long chime_end = ms_of(visit, text(270, 220, 2, 5, 15, "przykrywka")) + 8000;
    // Time 0 here is 80 ms before the chime's end, so the silence after its last beep is the first
    // entry.
    std::vector<Timed> column = {{0, "silence"}};
    // 1080 is those 80 ms and the second of waiting. Tone 19 comes at 1460 ms and tone 99 at 3060
    // ms, where the silence follows in the same millisecond.
    for (int k = 19; k <= 99; ++k) column.push_back({1080 + 20 * k, "tone " + std::to_string(k)});
    column.push_back({1080 + 1980, "silence"});
    EXPECT_EQ(column, speaker_before(visit, thermometer_label, chime_end - 80)) << "from the lid's chime";
    EXPECT_EQ(chime_end + 1000 + 1980, ms_of(visit, thermometer_label));
}

// The tune: 300 beeps of 40 ms at 200 Hz, the silences after them shortening from 300 ms to 1 ms, 57 150 ms
// in all, before the key loop reads anything; on every visit, whichever page it came from.
TEST(HeatEquationPage, PlaysTheWholeFarewellTuneBeforeReadingAKey) {
    // PgDn on the third page leads back to the equation page, which is then visited twice and
    // needs its two Enters again.
    const Replay result = replay(
        "F8 F1 Enter PgUp Enter Enter PgUp Enter Enter Enter Enter Enter PgDn Enter "
        "Enter Esc Esc Esc");
    std::vector<Timed> tune;
    long at = 0;
    for (int i = 300; i >= 1; --i) {
        tune.push_back({at, "tone 200"});
        tune.push_back({at + 40, "silence"});
        // A beep and the silence after it take 40 + i ms: 340 for the first pair and 41 for the
        // last.
        at += 40 + i;
    }
    // Checks the table built above before it is used: 300 * 40 ms of beeps and 300 * 301 / 2 ms of
    // silences make 12000 + 45150.
    ASSERT_EQ(57150, at);
    for (int nth : {0, 1}) {
        SCOPED_TRACE(nth == 0 ? "entered by PgUp" : "entered by PgDn");
        const std::vector<Timed> visit = timed_visit(result, "heat_equation_page", nth);
        const long start = ms_of(visit, "tone 200");
        const std::string box_text = text(180, 250, 3, 1, 15, "c m (t - t) = c m (t - t )");
        EXPECT_EQ(start, ms_of(visit, box_text)) << "the tune follows the boxed equation at once";
        // The Esc caption is the first thing drawn after the tune, so everything the speaker does
        // up to it has to be the tune.
        EXPECT_EQ(tune, speaker_before(visit, esc_caption, start));
        const auto first_read = std::find_if(visit.begin(), visit.end(),
                                             [](const Timed& t) { return t.event.starts_with("read "); });
        // Stops the test when nothing was read, as first_read is dereferenced on the next line.
        ASSERT_NE(visit.end(), first_read);
        EXPECT_EQ(start + 57150, first_read->ms) << first_read->event;
    }
}

// Typed-ahead keys wait in the queue: PgUp typed while the tune plays is read by the key loop after it, and
// Enter typed while the water rises ends the next pause as soon as it is reached.
TEST(HeatExchangePages, KeysTypedDuringTheTuneOrAnAnimationAreKept) {
    // Keys typed only when the program waits for them: the clock times of the tune and the water to type
    // into.
    const Replay quiet =
        replay("F8 F1 Enter PgUp Enter Enter PgUp Enter Enter Enter Enter Enter Esc Esc Esc");
    // Both start times are taken from the quiet run and put into the busy script. That works
    // because the early keys must not shift anything: the two runs share one clock.
    const long tune_start = ms_of(timed_visit(quiet, "heat_equation_page"), "tone 200");
    const long filling_start = ms_of(timed_visit(quiet, "calorimeter_page"), pause_end, 3);
    const long fifth_pause = filling_start + 3300 + 500 + 50 + 16000;  // woda, the text's delay, two chimes

    // Keys after @ms are typed at that time: the calorimeter page's first four Enters go in with PgUp.
    const Replay busy = replay("F8 F1 Enter PgUp Enter Enter @" + std::to_string(tune_start + 20000) +
                               " PgUp Enter Enter Enter Enter @" + std::to_string(filling_start + 1000) +
                               " Enter Esc Esc Esc");
    // The parentheses around the vector keep the macro from taking the commas in its braces for
    // argument separators.
    EXPECT_EQ(
        (std::vector<std::string>{"main_menu", "calorimetry_menu", "heat_exchange_page", "heat_equation_page",
                                  "calorimeter_page", "calorimetry_menu", "main_menu"}),
        screens(busy.log_events));
    const std::vector<Timed> equation = timed_visit(busy, "heat_equation_page");
    // "key" is logged when a key is typed, "read" when the program takes it from the queue. Here
    // 37150 ms lie between the two.
    EXPECT_EQ(tune_start + 20000, ms_of(equation, "key 0 73")) << "PgUp typed during the tune";
    EXPECT_EQ(tune_start + 57150, ms_of(equation, "read 73")) << "is read when it is over";
    const std::vector<Timed> page = timed_visit(busy, "calorimeter_page");
    EXPECT_EQ(filling_start + 1000, ms_of(page, "key 13")) << "Enter typed while the water rises";
    EXPECT_EQ(fifth_pause, ms_of(page, pause_end, 4)) << "ends the fifth pause as soon as it starts";
    // In the quiet run Enter comes just when the pause waits for it, so both runs must end the
    // fifth pause at the same time.
    EXPECT_EQ(fifth_pause, ms_of(timed_visit(quiet, "calorimeter_page"), pause_end, 4));
}

const Replay& shots_of_the_pages() {
    // The dry shot stands before the fourth Enter, the one that starts the water; the figure shot
    // comes after the fifth, once water and thermometer are drawn. The replay runs once, on first
    // use, and the picture tests share it.
    static const Replay result = replay(
        "F8 F1 Enter PgUp Enter Enter shot:box PgUp Enter Enter Enter shot:dry Enter Enter shot:figure Esc "
        "Esc Esc");
    return result;
}

const Framebuffer& shot(const char* name) {
    // Stands in for a missing picture, so that the caller's pixel lookups still have a 640 x 480
    // surface to read after the failure is reported. Being static, it outlives the returned
    // reference.
    static const Framebuffer none{640, 480};
    const auto it = shots_of_the_pages().shots.find(name);
    if (it == shots_of_the_pages().shots.end()) ADD_FAILURE() << "no shot " << name;
    return it == shots_of_the_pages().shots.end() ? none : it->second;
}

// How many pixels of each colour a rectangle (inclusive) holds.
std::map<int, int> colours_in(const Framebuffer& picture, int x1, int y1, int x2, int y2) {
    std::map<int, int> count;
    for (int y = y1; y <= y2; ++y) {
        // A colour that doesn't occur gets no entry, so callers ask with count or contains before
        // they use at().
        for (int x = x1; x <= x2; ++x) ++count[picture.at({x, y})];
    }
    return count;
}

// Drops the counts, so a test can demand exactly these colours and no others.
std::set<int> keys_of(const std::map<int, int>& count) {
    std::set<int> keys;
    for (const auto& [colour, n] : count) keys.insert(colour);
    return keys;
}

TEST(HeatEquationPage, RedBoxIsFilledBehindTheWhiteEquation) {
    const Framebuffer& box = shot("box");
    // One pixel inside the outline, which runs from 160, 215 to 450, 280.
    const std::map<int, int> inside = colours_in(box, 161, 216, 449, 279);
    EXPECT_EQ((std::set<int>{RED, WHITE}), keys_of(inside));
    // The count checks keep at() from throwing when a colour is absent. The area is 289 x 64 =
    // 18496 pixels, so with red and white alone at most 1681 may be white.
    EXPECT_GT(inside.count(RED) ? inside.at(RED) : 0, 10 * (inside.count(WHITE) ? inside.at(WHITE) : 0))
        << "mostly red";
    EXPECT_EQ((std::set<int>{RED}), keys_of(colours_in(box, 160, 215, 450, 215))) << "top of the outline";
    EXPECT_EQ((std::set<int>{RED}), keys_of(colours_in(box, 160, 280, 450, 280))) << "bottom of the outline";
    // Reaches 10 px past the box on either side, just below its bottom edge.
    EXPECT_EQ((std::set<int>{BLACK}), keys_of(colours_in(box, 150, 281, 460, 288)))
        << "the fill stays in the box";
}

TEST(CalorimeterPage, PadsHoldTheirDottedFillInsideBrownOutlines) {
    const Framebuffer& figure = shot("figure");
    EXPECT_EQ((std::set<int>{BROWN}), keys_of(colours_in(figure, 82, 368, 98, 368))) << "left pad, top";
    EXPECT_EQ((std::set<int>{BROWN}), keys_of(colours_in(figure, 82, 368, 82, 388))) << "left pad, left side";
    EXPECT_EQ((std::set<int>{BROWN}), keys_of(colours_in(figure, 82, 388, 102, 388))) << "left pad, bottom";
    EXPECT_EQ((std::set<int>{BROWN}), keys_of(colours_in(figure, 218, 377, 218, 388)))
        << "right pad, right side below the leader";
    // Both colours have to be there: a solid brown pad would fail, and so would an empty one.
    EXPECT_EQ((std::set<int>{BROWN, BLACK}), keys_of(colours_in(figure, 83, 372, 98, 387)))
        << "left pad inside";
    EXPECT_EQ((std::set<int>{BROWN, BLACK}), keys_of(colours_in(figure, 203, 377, 217, 387)))
        << "right pad inside";
}

TEST(CalorimeterPage, WaterLinesStandBetweenTheInnerWalls) {
    // count on a map gives 0 or 1, so this asks whether the colour occurs at all between the outer
    // walls.
    EXPECT_EQ(0u, colours_in(shot("dry"), 82, 252, 218, 387).count(LIGHTCYAN))
        << "no water before the filling";
    const Framebuffer& figure = shot("figure");
    for (int y = 273; y <= 367; ++y) {
        // Every fourth row from 365 up to 277: (365 - 277) / 4 + 1 = 23 lines, as many as the
        // filling has tones. Row 273 fits the spacing too, and only the lower bound keeps it from
        // counting as a 24th line.
        const bool water_line = y >= 277 && y <= 365 && (365 - y) % 4 == 0;
        // The thermometer's tube stands between the two stretches, so they leave out columns 110
        // to 116.
        const std::map<int, int> left_of_tube = colours_in(figure, 102, y, 109, y);
        const std::map<int, int> right_of_tube = colours_in(figure, 117, y, 198, y);
        EXPECT_EQ(water_line, left_of_tube.contains(LIGHTCYAN) && right_of_tube.contains(LIGHTCYAN))
            << "row " << y;
        if (water_line) {
            EXPECT_TRUE(right_of_tube.contains(BLACK)) << "dashed, row " << y;
        }
        EXPECT_FALSE(colours_in(figure, 82, y, 101, y).contains(LIGHTCYAN))
            << "left of the inner wall, row " << y;
        EXPECT_FALSE(colours_in(figure, 199, y, 218, y).contains(LIGHTCYAN))
            << "right of the inner wall, row " << y;
    }
}

TEST(CalorimeterPage, ThermometerColumnRisesFrom337To239InsideTheTube) {
    const Framebuffer& figure = shot("figure");
    // Rows 239 to 337 are 99 pixels, one for each of the column's 99 steps.
    EXPECT_EQ((std::set<int>{RED}), keys_of(colours_in(figure, 113, 239, 113, 337)));
    // The first row above the column, so one step too many would show here.
    EXPECT_EQ(BLACK, figure.at({113, 238})) << "above the column, the empty tube";
    EXPECT_EQ(YELLOW, figure.at({110, 200})) << "the tube's wall";
    EXPECT_EQ(YELLOW, figure.at({113, 150})) << "the tube's top";
    EXPECT_EQ(LIGHTMAGENTA, figure.at({105, 250})) << "the lid left of its gap";
    EXPECT_EQ(LIGHTMAGENTA, figure.at({120, 250})) << "and right of it";
    EXPECT_FALSE(colours_in(figure, 109, 249, 117, 251).contains(LIGHTMAGENTA))
        << "the gap for the thermometer";
}

}  // namespace
}  // namespace zyr::lessons_test
