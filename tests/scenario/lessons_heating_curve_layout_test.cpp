// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The melting and vaporisation pages and tables measured with the stroked fonts: every line inside the lesson
// frame, no text across the graph's axes or level line while the graph shows, each subscript, delta and
// degree sign in the blank its line leaves and at the height of its role, the kJ/kg fractions over their
// dashes. Symbols and lines are found in what the pages draw, in the replay log.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "lessons_support.h"
#include "support/text_metrics.h"
#include "text_ink.h"

namespace zyr::lessons_test {
namespace {

const ReplayResult& all_four_screens() {
    static const ReplayResult result = replay(
        "F5 Enter Enter Enter Enter Enter Enter Enter Enter Enter PgUp Esc F6 Enter Enter Enter Enter PgUp "
        "Esc Esc");
    return result;
}

const char* const screens[] = {"melting_page", "melting_table_page", "vaporisation_page",
                               "vaporisation_table_page"};

// Every event of a screen's first visit, drawn primitives included.
std::vector<std::string> events_of(std::string_view screen) {
    const std::vector<std::string> events = all_four_screens().events();
    auto it = std::find(events.begin(), events.end(), "screen " + std::string(screen));
    std::vector<std::string> out;
    if (it == events.end()) return out;
    for (++it; it != events.end() && !it->starts_with("screen "); ++it) out.push_back(*it);
    return out;
}

using testing::ink_of;  // beside the overload for a drawn text below

// A text's ink on the screen; vertical text is laid out along y, reading upward from its point's row down.
Ink ink_of(const DrawnText& d) {
    if (d.style.direction != VERT_DIR) return ink_of(font_metrics().spans(d.style, d.at, d.text));
    const TextStyle along{d.style.font, HORIZ_DIR, d.style.size};
    const Ink flat = ink_of(font_metrics().spans(along, {0, 0}, d.text));
    const int width = text_width_px(font_metrics().face(along), d.text);
    return {d.at.x + flat.top, d.at.x + flat.bottom, d.at.y + width - 1 - flat.right,
            d.at.y + width - 1 - flat.left};
}

std::vector<DrawnText> texts_of(const std::vector<std::string>& events) {
    std::vector<DrawnText> texts;
    for (const std::string& e : events) {
        if (e.starts_with("text ")) texts.push_back(parse_text_event(e));
    }
    return texts;
}

TEST(HeatingCurveLayout, EveryLineStaysInsideTheLessonFrame) {
    for (const char* screen : screens) {
        const std::vector<DrawnText> texts = texts_of(events_of(screen));
        EXPECT_GT(texts.size(), 10u) << screen;
        for (const DrawnText& d : texts) {
            ASSERT_EQ(d.style, font_metrics().face(d.style).style) << "font file missing";
            const Ink ink = ink_of(d);
            // The inner frame rectangle runs along x 8 and 627, y 8 and 467.
            EXPECT_TRUE(ink.left > 8 && ink.right < 627 && ink.top > 8 && ink.bottom < 467)
                << screen << ": \"" << d.text << "\" at " << ink;
        }
    }
}

struct Segment {
    std::string what;
    Ink box;
};

// The graph's lines as drawn: light blue axes and arrowheads, the dotted red level line (the buttons' light
// blue highlights stand below y 410).
std::optional<Segment> graph_line(const std::string& event) {
    int x1, y1, x2, y2, colour, style;
    if (std::sscanf(event.c_str(), "draw line %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &colour, &style) != 6)
        return std::nullopt;
    const bool axis = colour == LIGHTBLUE;
    const bool level = colour == RED && style == static_cast<int>(DOTTED_LINE);
    if ((!axis && !level) || std::min(y1, y2) >= 410) return std::nullopt;
    return Segment{event, {std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)}};
}

// A rectangle that covers the whole graph: the graph is gone from then on.
bool covers_the_graph(const std::string& event, const Ink& graph) {
    int x1, y1, x2, y2;
    return std::sscanf(event.c_str(), "draw rectangle %d %d %d %d", &x1, &y1, &x2, &y2) == 4 &&
           x1 < graph.left && x2 > graph.right && y1 < graph.top && y2 > graph.bottom;
}

TEST(HeatingCurveLayout, NoTextCrossesTheGraphWhileItShows) {
    for (const char* screen : {"melting_page", "vaporisation_page"}) {
        std::vector<Segment> graph;
        Ink extent;
        int texts_beside = 0;
        for (const std::string& event : events_of(screen)) {
            if (const std::optional<Segment> s = graph_line(event)) {
                graph.push_back(*s);
                extent = {std::min(extent.left, s->box.left), std::max(extent.right, s->box.right),
                          std::min(extent.top, s->box.top), std::max(extent.bottom, s->box.bottom)};
                continue;
            }
            if (!graph.empty() && covers_the_graph(event, extent)) break;
            if (!event.starts_with("text ")) continue;
            const DrawnText d = parse_text_event(event);
            const Ink ink = ink_of(d);
            for (const Segment& s : graph) {
                EXPECT_FALSE(ink.crosses(s.box))
                    << screen << ": \"" << d.text << "\" at " << ink << " crosses " << s.what;
            }
            texts_beside += !graph.empty();
        }
        EXPECT_EQ(7u, graph.size()) << screen << ": two axes, four arrowhead strokes, the level line";
        EXPECT_GE(texts_beside, 3) << screen << ": the graph's labels at least";
    }
}

// Where a symbol stands: a text of its own, a delta (three lines on a base 8 long), or a circle.
enum class Symbol { text, delta, circle };
enum class Role { subscript, delta, degree };

struct Gap {
    const char* what;
    const char* screen;
    std::string_view anchor;  // part of the line; the gap is the blank after its first character's ink
    Symbol symbol;
    int colour;
    std::string_view symbol_text = {};  // for Symbol::text
    Role role = Role::subscript;
};

const Gap gaps[] = {
    {"heat of fusion: subscript t of q", "melting_page", "q .", Symbol::text, WHITE, "t"},
    {"heat of vaporisation: delta of energii  E",
     "vaporisation_page",
     "i  E,",
     Symbol::delta,
     WHITE,
     {},
     Role::delta},
    {"heat of vaporisation: subscript w of q", "vaporisation_page", "q  w temp. wrzenia.", Symbol::text,
     WHITE, "w"},
    {"formula: subscript w of q", "vaporisation_page", "q =  ---", Symbol::text, YELLOW, "w"},
    {"formula: delta before E", "vaporisation_page", "        E", Symbol::delta, YELLOW, {}, Role::delta},
    {"melting table: degree sign of (w  C)",
     "melting_table_page",
     "w  C)",
     Symbol::circle,
     WHITE,
     {},
     Role::degree},
    {"vaporisation table: degree sign of (w  C)",
     "vaporisation_table_page",
     "w  C)",
     Symbol::circle,
     WHITE,
     {},
     Role::degree},
};

void PrintTo(const Gap& g, std::ostream* os) {
    *os << g.what;
}

// The symbol's ink, found among the screen's drawing.
std::optional<Ink> find_symbol(const Gap& g, const std::vector<std::string>& events) {
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string& e = events[i];
        if (g.symbol == Symbol::text && e.starts_with("text ")) {
            const DrawnText d = parse_text_event(e);
            if (d.text == g.symbol_text &&
                e.find(" " + std::to_string(g.colour) + " \"") != std::string::npos)
                return ink_of(d);
        }
        int x1, y1, x2, y2, colour, r;
        if (g.symbol == Symbol::delta &&
            std::sscanf(e.c_str(), "draw line %d %d %d %d %d", &x1, &y1, &x2, &y2, &colour) == 5 &&
            colour == g.colour && y1 == y2 && x2 - x1 == 8 && i + 2 < events.size()) {
            const std::string left_side = "draw line " + std::to_string(x1) + " " + std::to_string(y1) + " ";
            if (events[i + 1].starts_with(left_side)) return Ink{x1, x2, y1 - 10, y1};
        }
        if (g.symbol == Symbol::circle &&
            std::sscanf(e.c_str(), "draw circle %d %d %d %d", &x1, &y1, &r, &colour) == 4 &&
            colour == g.colour && r <= 3)
            return Ink{x1 - r, x1 + r, y1 - r, y1 + r};
    }
    return std::nullopt;
}

std::optional<DrawnText> line_with(std::string_view anchor, const std::vector<std::string>& events) {
    for (const DrawnText& d : texts_of(events)) {
        if (d.text.find(anchor) != std::string::npos) return d;
    }
    return std::nullopt;
}

class HeatingCurveSymbols : public ::testing::TestWithParam<Gap> {};

TEST_P(HeatingCurveSymbols, SitInTheirBlankAtTheHeightOfTheirRole) {
    const Gap& g = GetParam();
    const std::vector<std::string> events = events_of(g.screen);
    const std::optional<DrawnText> line = line_with(g.anchor, events);
    ASSERT_TRUE(line) << "no line holds \"" << g.anchor << "\"";
    const std::optional<Ink> s = find_symbol(g, events);
    ASSERT_TRUE(s) << "symbol not drawn";
    const std::vector<CharSpan> spans = font_metrics().spans(line->style, line->at, line->text);
    const BlankRun blank = blank_after(spans, line->text.find(g.anchor));
    EXPECT_TRUE(blank.holds(s->left, s->right))
        << "symbol at " << *s << ", blank of \"" << line->text << "\" " << blank.first << ".." << blank.last;

    const Ink h = ink_of(font_metrics().spans(line->style, line->at, "H"));
    const double middle = (h.top + h.bottom) / 2.0;
    const double centre = (s->top + s->bottom) / 2.0;
    SCOPED_TRACE("symbol rows " + std::to_string(s->top) + ".." + std::to_string(s->bottom) + ", capitals " +
                 std::to_string(h.top) + ".." + std::to_string(h.bottom));
    switch (g.role) {
        case Role::subscript: {
            const Ink descender = ink_of(font_metrics().spans(line->style, line->at, "q"));
            EXPECT_GT(centre, middle) << "a subscript sits in the lower half";
            EXPECT_LE(s->top, descender.bottom) << "and starts above the foot of the line's descenders";
            break;
        }
        case Role::delta:
            EXPECT_EQ(s->bottom, h.bottom) << "a delta stands on the baseline";
            EXPECT_GE(s->top, h.top - 2) << "about as high as a capital";
            EXPECT_GE(blank.last - s->right, 2) << "and 2 to 4 px before the letter it belongs to";
            EXPECT_LE(blank.last - s->right, 4) << "and 2 to 4 px before the letter it belongs to";
            break;
        case Role::degree:
            EXPECT_LT(centre, middle) << "a degree sign stands in the upper half";
            EXPECT_GE(s->bottom, h.top) << "and touches the capitals' rows";
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, HeatingCurveSymbols, ::testing::ValuesIn(gaps));

// The white line under the end of the heat-of-fusion paragraph runs below the subscript, not through it.
TEST(HeatingCurveLayout, LineUnderTheHeatOfFusionClearsItsSubscript) {
    const std::vector<std::string> events = events_of("melting_page");
    const std::optional<Ink> t = find_symbol(gaps[0], events);
    ASSERT_TRUE(t);
    std::optional<int> under_y;
    for (const std::string& e : events) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0, colour = 0;
        if (std::sscanf(e.c_str(), "draw line %d %d %d %d %d", &x1, &y1, &x2, &y2, &colour) == 5 &&
            colour == WHITE && y1 == y2 && y1 > t->top && x1 <= t->left && x2 >= t->right)
            under_y = y1;
    }
    ASSERT_TRUE(under_y) << "no white line under the subscript";
    EXPECT_GE(*under_y - t->bottom, 2)
        << "line at y " << *under_y << ", subscript rows " << t->top << ".." << t->bottom;
}

// "kJ" above the dashes of the unit text and "kg" below them, both within the dashes' columns.
TEST(HeatingCurveLayout, KilojoulesPerKilogramStandOverTheirDashes) {
    for (const char* screen : {"melting_table_page", "vaporisation_table_page"}) {
        SCOPED_TRACE(screen);
        const std::vector<std::string> events = events_of(screen);
        const std::optional<DrawnText> unit = line_with("(w ---)", events);
        const std::optional<DrawnText> kj = line_with("kJ", events);
        const std::optional<DrawnText> kg = line_with("kg", events);
        ASSERT_TRUE(unit && kj && kg);
        const std::vector<CharSpan> spans = font_metrics().spans(unit->style, unit->at, unit->text);
        const std::size_t first_dash = unit->text.find('-');
        const Ink dashes = ink_of({spans.begin() + static_cast<std::ptrdiff_t>(first_dash),
                                   spans.begin() + static_cast<std::ptrdiff_t>(first_dash) + 3});
        for (const DrawnText* part : {&*kj, &*kg}) {
            const Ink ink = ink_of(*part);
            EXPECT_GE(ink.left, dashes.left) << part->text << " at " << ink << ", dashes " << dashes;
            EXPECT_LE(ink.right, dashes.right) << part->text << " at " << ink << ", dashes " << dashes;
        }
        EXPECT_LT(ink_of(*kj).bottom, dashes.top) << "kJ above the dashes";
        EXPECT_GT(ink_of(*kg).top, dashes.bottom) << "kg below them";
    }
}

}  // namespace
}  // namespace zyr::lessons_test
