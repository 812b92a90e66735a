// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The melting lesson through the headless host: nine pauses, three traces drawn pixel by pixel, the lattice
// and the liquid heap reseeded from the clock before every particle, the panels that hide earlier text, the
// table.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "lessons_frame_recorder.h"
#include "lessons_support.h"

namespace zyr::lessons_test {
namespace {

// Each test replays a key script from the title screen through the headless host and judges the
// melting lesson by what that run leaves behind. Log-based tests compare each visit's drawing
// calls, key reads and sounds with expected lists, or walk the timed log for exact milliseconds.
// Pixel-based tests go through recorded_lesson, which also controls how the time of day moves, and
// look at traces, heap particles and named shots. The scripts depend on the lesson having nine
// pauses: each pause takes one Enter, and a key that comes early is kept for the next one.
const std::string line_end = "line \"\"";
const std::string nine_enters = "Enter Enter Enter Enter Enter Enter Enter Enter Enter";
// Opens the lesson from the title and answers every pause, which leaves it in its final key loop.
// Whatever a test appends, such as Esc or PgUp, is therefore read there and not by a pause.
const std::string pause_title = "F5 " + nine_enters;

// These lines are matched against the condensed story of a visit, which has no entry for the
// silences. The raw log used by the timing test below names the same particles differently: there
// m = 40 is "tone 800".
std::vector<std::string> heap_tones() {
    // 20 m Hz for m = 1..151; the 800 Hz of m = 40 reads like one beep of a chime.
    std::vector<std::string> tones;
    for (int m = 1; m <= 151; ++m) tones.push_back(m == 40 ? "800 Hz x1" : "tone " + std::to_string(20 * m));
    return tones;
}

std::vector<std::string> melting_page_drawing() {
    // The parts follow the order of the log, so a step moved in the lesson has to move here too.
    // The six enter_pause() entries and the pause inside each of the three traced_step() entries
    // make up the nine that the scripts answer. The solid's label comes after a chime, while the
    // heap's tones lead straight to the liquid's label.
    return joined({
        {text(200, 25, 1, 2, 13, "Cieplo topnienia")},
        worded_paragraph({{50, 65}, {30, 90}, {30, 115}}),
        {"text 180 190 2 1 5 15 \"temperatura\"", text(455, 405, 2, 5, 15, "czas"),
         text(250, 280, 2, 5, 15, "temperatura topnienia")},
        traced_step(),  // heating the solid
        enter_pause(),  // melting
        worded_paragraph({{50, 40}, {30, 65}, {30, 90}}),
        traced_step(),
        enter_pause(),  // heating the liquid
        worded_paragraph({{50, 40}, {30, 65}}),
        traced_step(),
        enter_pause(),  // particles of a solid
        worded_paragraph({{50, 40}, {30, 65}, {30, 90}}),
        enter_pause(),
        {std::string(chime), text(145, 185, 2, 5, 15, "cialo stale")},
        enter_pause(),  // particles of a liquid
        heap_tones(),
        {text(345, 185, 2, 5, 15, "ciecz")},
        enter_pause(),  // heat of fusion
        worded_paragraph({{50, 65}, {30, 90}, {30, 115}}),
        {text_placed_by_ink(559, std::nullopt, 2, 5, 15, "t")},  // its height: the layout test
        esc_and_next_buttons(),
    });
}

std::vector<std::string> melting_table_drawing() {
    std::vector<std::string> d = {
        text(90, 35, 1, 2, 13, "Temperatury i ciepla topnienia substancji "),
        text(95, 110, 2, 5, 15, "Substancje"),
        text(230, 100, 2, 5, 15, "Temperatura topnienia"),
        text(290, 118, 2, 5, 15, "(w  C)"),
        text(433, 90, 2, 5, 15, "Cieplo topnienia"),
        text(465, 114, 2, 5, 15, "(w ---)"),
        text(490, 103, 2, 5, 15, "kJ"),
        text(490, 122, 2, 5, 15, "kg"),
    };
    // Listed column by column, not row by row: the eight names, then the eight temperatures, then
    // the eight heats, and the two buttons last.
    const std::vector<std::string> columns = {
        text(80, 161, 2, 5, 15, "Alkohol etylowy"),
        text(80, 187, 2, 5, 15, "Rtec"),
        text(80, 213, 2, 5, 15, "Lod (Woda)"),
        text(80, 239, 2, 5, 15, "Naftalen"),
        text(80, 265, 2, 5, 15, "Olow"),
        text(80, 291, 2, 5, 15, "Zloto"),
        text(80, 317, 2, 5, 15, "Zelazo"),
        text(80, 348, 2, 5, 15, "Wolfram"),
        text(290, 161, 2, 5, 15, "-114"),
        text(298, 187, 2, 5, 15, "-39"),
        text(315, 213, 2, 5, 15, "0"),
        text(307, 239, 2, 5, 15, "80"),
        text(298, 265, 2, 5, 15, "327"),
        text(290, 291, 2, 5, 15, "1063"),
        text(290, 317, 2, 5, 15, "1535"),
        text(290, 343, 2, 5, 15, "3380"),
        text(477, 161, 2, 5, 15, "105"),
        text(484, 187, 2, 5, 15, "12"),
        text(477, 213, 2, 5, 15, "334"),
        text(477, 239, 2, 5, 15, "149"),
        text(484, 265, 2, 5, 15, "25"),
        text(484, 291, 2, 5, 15, "64"),
        text(477, 317, 2, 5, 15, "270"),
        text(477, 343, 2, 5, 15, "193"),
        text(35, 420, 1, 1, 14, " < Esc - wyjscie > "),
        text(425, 420, 1, 1, 14, " < PgDn -        >"),
        text(538, 419, 2, 5, 14, "strona"),
        text(538, 431, 2, 5, 14, "wstecz"),
    };
    d.insert(d.end(), columns.begin(), columns.end());
    return d;
}

std::vector<std::string> drawing_of(const std::string& screen) {
    // Every name other than "melting_page" gets the table's drawing, so a third screen in these
    // visits would need a case of its own.
    return screen == "melting_page" ? melting_page_drawing() : melting_table_drawing();
}

TEST(MeltingPages, EachVisitDrawsEveryStepAndLeavesByItsKeys) {
    for (const LessonTablePaging& c :
         lesson_table_paging("melting_page", "melting_table_page", nine_enters)) {
        SCOPED_TRACE(c.what);
        expect_visits(replay(pause_title + " " + c.keys + " Esc"), c.visits, drawing_of);
    }
}

TEST(MeltingPage, HeapSoundsTwentyTimesMHzForTenTimesMMs) {
    const ReplayResult result = replay(pause_title + " Esc Esc");
    std::vector<std::pair<std::int64_t, std::string>> events;
    for (const auto& e : timed(result)) {
        if (e.second.starts_with("tone ") || e.second == "silence") events.push_back(e);
    }
    // The chimes of the earlier steps sound tones too, so the heap is found by its first
    // particle's 20 Hz and not by the first tone in the log.
    const auto first =
        std::find_if(events.begin(), events.end(), [](const auto& e) { return e.second == "tone 20"; });
    ASSERT_NE(events.end(), first);
    std::int64_t heap_start = first->first;
    auto e = first;
    // Each particle takes two events, its tone and the silence that ends it, hence the step of 2.
    // Particle 3, for example, must sound 60 Hz, fall silent 30 ms later, and share that
    // millisecond with the tone of particle 4. The last particle has no successor to compare with.
    for (int m = 1; m <= 151; ++m, e += 2) {
        ASSERT_LT(e + 1, events.end());
        EXPECT_EQ("tone " + std::to_string(20 * m), e->second) << "particle " << m;
        EXPECT_EQ("silence", (e + 1)->second) << "particle " << m;
        EXPECT_EQ(10 * m, (e + 1)->first - e->first) << "particle " << m << " sounds 10 m ms";
        if (m < 151) {
            EXPECT_EQ((e + 1)->first, (e + 2)->first) << "particle " << m + 1 << " follows at once";
        }
    }
    // After the loop e stands one past the last silence, so e - 1 is the end of the heap. The sum
    // is 10 * (1 + 2 + ... + 151) = 10 * 151 * 152 / 2 = 114760 ms.
    EXPECT_EQ(114760, (e - 1)->first - heap_start) << "the heap's delays add up";
}

// The nine pauses, each with a shot: the recorder then sees each pause as a blocking point of its own.
const std::string shot_walk =
    "shot:axes Enter shot:rise Enter shot:melting_text Enter shot:plateau Enter shot:liquid_text Enter "
    "shot:rise_again Enter shot:grey_text Enter shot:lattice Enter shot:heap Enter shot:fusion";

// Runs the melting lesson through its pauses (or the given script after F5) on a recorder whose time of day
// moves on in clock_step_ms.
Recording recorded_lesson(TimeOfDay start, int clock_step_ms, const std::string& script = shot_walk) {
    ReplayOptions options;
    // The script has to answer all nine pauses itself. The first Esc added here then leaves the
    // lesson and the second one the main menu, so that the replay comes to an end.
    options.script = "F5 " + script + " Esc Esc";
    options.start_time = start;
    return record(options, clock_step_ms);
}

struct TraceCase {
    int pixels;
    Point first, last;
};

TEST(MeltingPage, ThreeTracesClimbPlateauAndClimbOnePixelEvery50Ms) {
    const Recording lesson = recorded_lesson({10, 0, 0, 0}, 10);
    const std::vector<Trace> traces = traces_of(lesson.drawn);
    // Both end points belong to the trace, so the first has 299 - 201 + 1 = 99 pixels and climbs
    // 399 - 301 + 1 = 99 rows. Each later trace starts in the column where the one before it
    // ended, 299 and then 421.
    const TraceCase expected[] = {
        {99, {201, 399}, {299, 301}}, {123, {299, 300}, {421, 300}}, {81, {421, 299}, {501, 219}}};
    ASSERT_EQ(std::size(expected), traces.size());
    for (std::size_t t = 0; t < traces.size(); ++t) {
        SCOPED_TRACE("trace " + std::to_string(t + 1));
        const Trace& trace = traces[t];
        ASSERT_EQ(expected[t].pixels, static_cast<int>(trace.pixels.size()));
        EXPECT_EQ(expected[t].first, trace.pixels.front().at);
        EXPECT_EQ(expected[t].last, trace.pixels.back().at);
        // The wait after the last pixel counts as well, which is why this is 50 ms per pixel and
        // not per gap: 99 pixels take 4950 ms.
        EXPECT_EQ(50 * expected[t].pixels, trace.end_ms - trace.first_ms);
        for (std::size_t k = 0; k < trace.pixels.size(); ++k) {
            EXPECT_EQ(YELLOW, trace.pixels[k].colour) << "pixel " << k;
            if (k == 0) continue;
            const Point step{trace.pixels[k].at.x - trace.pixels[k - 1].at.x,
                             trace.pixels[k].at.y - trace.pixels[k - 1].at.y};
            // Only the column is checked from pixel to pixel. The rows are pinned down by the end
            // points above.
            EXPECT_EQ(1, step.x) << "pixel " << k << " one column on";
        }
    }
}

struct Particle {
    std::int64_t ms;
    Point centre;
    int colour;
    friend bool operator==(const Particle&, const Particle&) = default;
};

// The heap's particles as the log draws them: its circles of radius 14, between the two labels.
std::vector<Particle> heap_of(const ReplayResult& result) {
    std::vector<Particle> heap;
    // Circles count only after the solid's label has been logged, and the liquid's label ends the
    // search. Without these bounds, circles of the same radius drawn elsewhere would be taken for
    // particles.
    bool in_heap = false;
    for (const auto& [ms, event] : timed(result)) {
        if (event.starts_with("text ") && event.ends_with("\"cialo stale\"")) in_heap = true;
        if (event.starts_with("text ") && event.ends_with("\"ciecz\"")) break;
        Particle p{ms, {}, 0};
        int radius = 0;
        // All four numbers must parse, so other events are skipped, and the radius then tells a
        // particle's body from smaller circles. The position comes from the drawing call, so it is
        // known even where later particles cover this one.
        if (in_heap &&
            std::sscanf(event.c_str(), "draw circle %d %d %d %d", &p.centre.x, &p.centre.y, &radius,
                        &p.colour) == 4 &&
            radius == 14) {
            heap.push_back(p);
        }
    }
    return heap;
}

std::string clock_text(const TimeOfDay& t) {
    // The fields are not padded, as this only labels a failing case: {7, 30, 15, 37} gives
    // 7:30:15.37.
    return std::to_string(t.hours) + ":" + std::to_string(t.minutes) + ":" + std::to_string(t.seconds) + "." +
           std::to_string(t.hundredths);
}

// Red first, then alternating; every centre in x 300..419, y 250..369, and with 151 draws the heap reaches
// close to every side of that square.
TEST(MeltingPage, HeapCentresStayInTheirSquareForAnyStartTime) {
    // The third start lets the time of day pass midnight 1.5 s into the run, so its heap is seeded
    // from times after the wrap.
    const TimeOfDay starts[] = {{10, 0, 0, 0}, {7, 30, 15, 37}, {23, 59, 58, 50}, {0, 0, 0, 1}};
    std::set<std::vector<int>> heaps;
    for (const TimeOfDay& start : starts) {
        SCOPED_TRACE(clock_text(start));
        const ReplayResult result =
            run_replay(ReplayOptions{.script = pause_title + " Esc Esc", .start_time = start}, program_main);
        const std::vector<Particle> heap = heap_of(result);
        ASSERT_EQ(151u, heap.size());
        Box centres;
        std::vector<int> positions;
        int red = 0;
        for (std::size_t i = 0; i < heap.size(); ++i) {
            EXPECT_EQ(i % 2 == 0 ? RED : BLUE, heap[i].colour) << "particle " << i + 1;
            red += heap[i].colour == RED;
            centres.add(heap[i].centre);
            // Coordinates go in as a flat x, y sequence in drawing order. Two starts thus count as
            // the same heap only if all 151 centres agree one by one.
            positions.insert(positions.end(), {heap[i].centre.x, heap[i].centre.y});
        }
        EXPECT_EQ(76, red);
        EXPECT_GE(centres.left, 300);
        EXPECT_LE(centres.right, 419);
        EXPECT_GE(centres.top, 250);
        EXPECT_LE(centres.bottom, 369);
        // The bounds above would also hold for a heap crowded into one corner. These four demand a
        // centre within ten pixels of every side, which shows that the whole range is used.
        EXPECT_LT(centres.left, 310);
        EXPECT_GT(centres.right, 409);
        EXPECT_LT(centres.top, 260);
        EXPECT_GT(centres.bottom, 359);
        heaps.insert(positions);
    }
    EXPECT_EQ(std::size(starts), heaps.size()) << "each start time heaps the particles differently";
}

// The colour most of a particle's new pixels have.
int main_colour(const std::vector<PixelChange>& pixels) {
    std::map<int, int> counts;
    for (const PixelChange& c : pixels) ++counts[c.colour];
    // A particle's highlight adds a few pixels of another colour, so the majority decides. On a
    // tie the lower colour number wins, since the map is ordered and max_element keeps the first
    // maximum. There must be at least one pixel, or there is no element to point at.
    return std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })
        ->first;
}

TEST(MeltingPage, FrozenClockHeapsEveryParticleOnOneSpotAlternatingRedAndBlue) {
    const Recording lesson = recorded_lesson({12, 34, 56, 78}, never_moves);
    const std::vector<DrawnBeforeDelay> heap = heap_particles(lesson.drawn);
    ASSERT_EQ(151u, heap.size());
    // A circle of radius 14 spans 2 * 14 + 1 = 29 pixels each way, so the first box must be a
    // whole particle before the others are compared with it.
    const Box first = box_of(heap.front().pixels);
    EXPECT_EQ(29, first.width());
    EXPECT_EQ(29, first.height());
    std::map<int, int> particles_by_colour;
    for (std::size_t i = 0; i < heap.size(); ++i) {
        const int colour = main_colour(heap[i].pixels);
        ++particles_by_colour[colour];
        EXPECT_EQ(i % 2 == 0 ? RED : BLUE, colour) << "particle " << i + 1;
        // Alternation is what makes this measurable: a particle drawn over one of the other colour
        // changes its pixels right out to the rim, while one of the same colour would leave next
        // to nothing to record.
        EXPECT_EQ(first, box_of(heap[i].pixels)) << "particle " << i + 1 << " covers the first exactly";
    }
    EXPECT_EQ(76, particles_by_colour[RED]);
    EXPECT_EQ(75, particles_by_colour[BLUE]);
}

// With the time of day moving on every 55 ms, as on a PC, the first particles come faster than the clock:
// those drawn within one step share their position, and the positions part once the clock has moved on.
TEST(MeltingPage, ParticlesDrawnBeforeTheClockMovesOnShareTheirPosition) {
    constexpr int tick_ms = 55;
    const Recording lesson = recorded_lesson({9, 15, 0, 0}, tick_ms);
    const std::vector<Particle> heap = heap_of(lesson.result);
    ASSERT_EQ(151u, heap.size());
    std::map<std::int64_t, std::set<std::pair<int, int>>> centres_by_tick;
    // Integer division puts times in the same clock step under one key. Particle m + 1 comes 10 m
    // ms after particle m, so with the first at a step's start the offsets 0, 10 and 30 ms fall in
    // one step, 60 and 100 in the next, and 150 in the third. From the sixth particle on the gap
    // is at least 60 ms, longer than a step, and no two share one.
    for (const Particle& p : heap) centres_by_tick[p.ms / tick_ms].insert({p.centre.x, p.centre.y});
    std::set<std::pair<int, int>> all;
    for (const auto& [tick, centres] : centres_by_tick) {
        EXPECT_EQ(1u, centres.size()) << "particles within the clock step from " << tick * tick_ms << " ms";
        all.insert(centres.begin(), centres.end());
    }
    // Guards against an empty proof: if every particle had a step to itself, the check for one
    // centre per step would hold without showing anything.
    EXPECT_LT(centres_by_tick.size(), heap.size()) << "some particles come within one step";
    EXPECT_EQ(centres_by_tick.size(), all.size()) << "each step of the clock gives a new position";
}

// Keys typed while a trace or the heap runs wait in the queue: the next pause ends at once.
TEST(MeltingPage, KeysTypedDuringAnAnimationEndTheNextPause) {
    // The first trace runs from 16 000 to 20 950 ms, the heap from 79 350 ms for 114 760 ms.
    const ReplayResult result =
        replay("F5 Enter @18000 Enter Enter Enter Enter Enter Enter Enter @100000 Enter Esc Esc");
    EXPECT_EQ(0, result.exit_code);
    const auto events = timed(result);
    std::vector<std::int64_t> line_ends;
    for (const auto& [ms, event] : events) {
        if (event == line_end) line_ends.push_back(ms);
    }
    // Each pause that ends logs one such line, so index 1 is the second pause and index 8 the
    // ninth.
    ASSERT_EQ(9u, line_ends.size());
    EXPECT_EQ(28950, line_ends[1]) << "the Enter typed during the first trace ends the pause after its chime";
    // 194110 is 79350 + 114760, the very millisecond in which the heap's last delay runs out.
    EXPECT_EQ(194110, line_ends[8]) << "the Enter typed during the heap ends the last pause as the heap ends";
}

TEST(MeltingPage, PicturesOfTheSteps) {
    const Recording lesson = recorded_lesson({10, 0, 0, 0}, 10);
    const auto& shots = lesson.result.shots;
    ASSERT_EQ(10u, shots.size());

    const Framebuffer& axes = shots.at("axes");
    const int level_red = count_in(axes, 180, 300, 520, 300, RED);
    EXPECT_GT(level_red, 60) << "the level line is red";
    EXPECT_LT(level_red, 300) << "and dotted";
    EXPECT_EQ(0, others_in(axes, 180, 300, 520, 300, {RED, BLACK, LIGHTBLUE}));
    // Row 300 is left out because the red level line crosses the axis there: 120 pixels above it
    // and 100 below.
    EXPECT_EQ(220,
              count_in(axes, 200, 180, 200, 299, LIGHTBLUE) + count_in(axes, 200, 301, 200, 400, LIGHTBLUE))
        << "temperature axis, crossed by the level line";
    EXPECT_EQ(301, count_in(axes, 200, 400, 500, 400, LIGHTBLUE)) << "time axis";

    // Each panel leaves only itself and the new paragraph in its rectangle; the graph below it stays.
    struct Panel {
        const char* shot;
        int colour, bottom;
    };
    for (const Panel& p : {Panel{"melting_text", BLUE, 150}, Panel{"liquid_text", RED, 150}}) {
        SCOPED_TRACE(p.shot);
        const Framebuffer& f = shots.at(p.shot);
        EXPECT_EQ(0, others_in(f, 25, 20, 610, p.bottom, {p.colour, WHITE}));
        EXPECT_GT(count_in(f, 26, 21, 609, p.bottom - 1, WHITE), 500) << "the new paragraph";
        EXPECT_GT(count_in(f, 200, 180, 200, 400, LIGHTBLUE), 200) << "the graph stays";
        // When the first of these shots is taken only the first trace exists, with 99 pixels, so
        // the limit has to stay below that.
        EXPECT_GT(count_in(f, 201, 219, 501, 399, YELLOW), 90) << "the traces stay";
    }
    const Framebuffer& grey = shots.at("grey_text");
    EXPECT_EQ(0, others_in(grey, 25, 20, 610, 410, {DARKGRAY, WHITE})) << "graph gone under the grey panel";
    EXPECT_EQ(LIGHTBLUE, grey.at({232, 445})) << "the new Enter button on the panel";

    const Framebuffer& lattice = shots.at("lattice");
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            // Centres lie 28 pixels apart, twice the radius of 14, so neighbours just touch.
            // Particle (1, 2) is at (178, 306), and its odd sum makes it blue.
            const Point c{150 + 28 * i, 250 + 28 * j};
            SCOPED_TRACE("particle " + std::to_string(i) + ", " + std::to_string(j));
            EXPECT_EQ((i + j) % 2 == 0 ? RED : BLUE, lattice.at(c));
            EXPECT_EQ(lattice.at(c), lattice.at({c.x - 10, c.y})) << "filled across";
            EXPECT_GT(count_in(lattice, c.x + 4, c.y + 4, c.x + 6, c.y + 6, WHITE), 0) << "highlight";
        }
    }
    EXPECT_EQ(181, count_in(lattice, 280, 220, 280, 400, YELLOW)) << "divider";

    const Framebuffer& fusion = shots.at("fusion");
    EXPECT_EQ(0, others_in(fusion, 25, 20, 610, 180, {BLUE, WHITE})) << "the last panel over paragraph 4";
    // This is the lattice's top row, j = 0, where the colour depends on i alone.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(i % 2 == 0 ? RED : BLUE, fusion.at({150 + 28 * i, 250})) << "lattice below y 180 survives";
    }
    EXPECT_GT(count_in(fusion, 140, 184, 230, 199, WHITE), 20) << "its label survives";
    EXPECT_GT(count_in(fusion, 340, 184, 390, 199, WHITE), 10) << "the liquid's label survives";
    // The area is the square of centres widened by the radius: 300 - 14 = 286 to 419 + 14 = 433
    // across, and 236 to 383 down.
    EXPECT_GT(count_in(fusion, 286, 236, 433, 383, RED) + count_in(fusion, 286, 236, 433, 383, BLUE), 3000)
        << "the heap survives";
    EXPECT_EQ(186, count_in(fusion, 380, 145, 565, 145, WHITE)) << "the line under the paragraph's end";
}

TEST(MeltingTablePage, GridIsCyan) {
    ReplayOptions options;
    options.script = pause_title + " PgUp shot:table Esc Esc";
    const ReplayResult result = run_replay(options, program_main);
    const Framebuffer& table = result.shots.at("table");
    // The horizontal sides are 536 pixels each with their corners. The vertical ones run from 81
    // to 379, 299 pixels each, so that no corner is counted twice.
    EXPECT_EQ(536 * 2 + 299 * 2,
              count_in(table, 50, 80, 585, 80, CYAN) + count_in(table, 50, 380, 585, 380, CYAN) +
                  count_in(table, 50, 81, 50, 379, CYAN) + count_in(table, 585, 81, 585, 379, CYAN));
    EXPECT_EQ(536, count_in(table, 50, 150, 585, 150, CYAN)) << "header rule";
    EXPECT_EQ(301, count_in(table, 220, 80, 220, 380, CYAN)) << "first column rule";
    EXPECT_EQ(301, count_in(table, 400, 80, 400, 380, CYAN)) << "second column rule";
    // The logged heading has only a gap between "w" and "C", so the sign in it can be checked in
    // the picture alone.
    EXPECT_GT(count_in(table, 310, 119, 314, 123, WHITE), 4) << "degree sign";
}

}  // namespace
}  // namespace zyr::lessons_test
