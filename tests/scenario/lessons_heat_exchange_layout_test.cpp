// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The heat exchange pages as drawn, measured with the stroked fonts: the formulas after their lead-in lines,
// each subscript text inside the blank its formula or legend line leaves for it, and the two-colour line
// whose magenta term ends before the yellow "przez".
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "lessons_support.h"
#include "support/text_metrics.h"
#include "text_ink.h"

namespace zyr::lessons_test {
namespace {

const Replay& all_four_pages() {
    static const Replay result =
        replay("F7 Enter Esc F8 F1 Enter PgUp Enter Enter PgUp Enter Enter Enter Enter Enter Esc Esc Esc");
    return result;
}

std::vector<DrawnText> texts_of(const char* screen) {
    return texts(visit(all_four_pages().log_events, screen));
}

// The one text drawn at that point with that content; a failure when there is none.
DrawnText drawn(const char* screen, Point at, std::string_view content) {
    for (const DrawnText& t : texts_of(screen)) {
        if (t.at == at && t.text == content) return t;
    }
    ADD_FAILURE() << screen << " draws no \"" << content << "\" at " << at.x << "," << at.y;
    return {at, {}, 0, std::string(content)};
}

// The last line of each heat formula's lead-in ends before the formula starts in the same row.
TEST(HeatExchangeLayout, FormulasFollowTheirLeadInLines) {
    const TextStyle sans_1{SANS_SERIF_FONT, HORIZ_DIR, 1};
    const struct {
        Point lead_at;
        const char* lead;
        Point formula_at;
        const char* formula;
    } rows[] = {
        {{20, 65}, "ostyganiu do temperatury koncowej t wynosi:", {430, 65}, "Q = c m (t  - t)"},
        {{20, 140}, "cialo o nizszej temperaturze:", {430, 140}, "Q = c m (t  - t )"},
    };
    for (const auto& r : rows) {
        const DrawnText lead = drawn("heat_equation_page", r.lead_at, r.lead);
        const DrawnText formula = drawn("heat_equation_page", r.formula_at, r.formula);
        EXPECT_LT(font_metrics().ink_right(sans_1, lead.at, lead.text),
                  font_metrics().ink_left(sans_1, formula.at, formula.text))
            << r.lead;
    }
}

// The ink of a text as the page drew it.
Ink ink_box(const DrawnText& t) {
    return ink_of(font_metrics().spans(t.style, t.at, t.text));
}

// A subscript stands in the lower half of its line's capitals and reaches up past their baseline.
bool at_subscript_height(const DrawnText& line, const Ink& s) {
    const Ink h = ink_box({line.at, line.style, 0, "H"});
    return (s.top + s.bottom) / 2.0 > (h.top + h.bottom) / 2.0 && s.top <= h.bottom;
}

struct Gap {
    Point line_at;
    const char* line;
    const char* needle;  // the gap is the blank after the occurrence-th (from 0) needle
    int occurrence;
    const char* subscript;
};

struct PageGaps {
    const char* what;
    const char* screen;
    std::vector<Gap> gaps;  // every subscript text the screen draws, one per gap
};

constexpr const char* given_off = "Q = c m (t  - t)";
constexpr const char* taken_in = "Q = c m (t  - t )";
constexpr const char* boxed = "c m (t - t) = c m (t - t )";

// Q1 = c1 m1 (t1 - t) and Q2 = c2 m2 (t - t2), the legend's t1 m1 c1 t2 m2 c2, and the boxed
// Q1 = Q2: c1 m1 (t1 - t) = c2 m2 (t - t2).
const PageGaps equation_page = {
    "heat_equation_page",
    "heat_equation_page",
    {
        {{430, 65}, given_off, "Q", 0, "1"},
        {{430, 65}, given_off, "c", 0, "1"},
        {{430, 65}, given_off, "m", 0, "1"},
        {{430, 65}, given_off, "(t", 0, "1"},
        {{430, 140}, taken_in, "Q", 0, "2"},
        {{430, 140}, taken_in, "c", 0, "2"},
        {{430, 140}, taken_in, "m", 0, "2"},
        {{430, 140}, taken_in, "- t", 0, "2"},
        {{20, 290}, "t  - temperatura poczatkowa ciala cieplejszego,", "t", 0, "1"},
        {{20, 305}, "m  - masa cila cieplejszego,", "m", 0, "1"},
        {{20, 320}, "c  - cieplo wlasciwe ciala cieplejszego,", "c", 0, "1"},
        {{20, 335}, "t  - temperatura poczatkowa ciala zimniejszego,", "t", 0, "2"},
        {{20, 350}, "m  - masa ciala zimniejszego,", "m", 0, "2"},
        {{20, 365}, "c  - cieplo wlasciwe ciala zimniejszego,", "c", 0, "2"},
        {{270, 220}, "Q  =Q ", "Q", 0, "1"},
        {{270, 220}, "Q  =Q ", "Q", 1, "2"},
        {{180, 250}, boxed, "c", 0, "1"},
        {{180, 250}, boxed, "m", 0, "1"},
        {{180, 250}, boxed, "(t", 0, "1"},
        {{180, 250}, boxed, "c", 1, "2"},
        {{180, 250}, boxed, "m", 1, "2"},
        {{180, 250}, boxed, "- t", 1, "2"},
    },
};

bool is_subscript(const DrawnText& t) {
    return t.style.font == SMALL_FONT && (t.text == "1" || t.text == "2");
}

TEST(HeatExchangeLayout, EverySubscriptSitsInTheGapOfItsLine) {
    const std::vector<DrawnText> texts = texts_of(equation_page.screen);
    std::vector<int> claimed(texts.size(), 0);
    for (const Gap& g : equation_page.gaps) {
        SCOPED_TRACE(std::string(g.subscript) + " after \"" + g.needle + "\" #" +
                     std::to_string(g.occurrence) + " in \"" + g.line + "\"");
        const DrawnText line = drawn(equation_page.screen, g.line_at, g.line);
        const BlankRun blank =
            font_metrics().blank_after(line.style, line.at, line.text, g.needle, g.occurrence);
        int found = 0;
        std::string near;  // subscripts at the line's height reaching into the blank, for the message
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (!is_subscript(texts[i]) || texts[i].text != g.subscript) continue;
            const Ink s = ink_box(texts[i]);
            if (!at_subscript_height(line, s)) continue;
            if (blank.holds(s.left, s.right)) {
                ++found;
                ++claimed[i];
            } else if (s.right >= blank.first && s.left <= blank.last) {
                near += " at " + std::to_string(texts[i].at.x) + "," + std::to_string(texts[i].at.y) +
                        " ink " + std::to_string(s.left) + ".." + std::to_string(s.right);
            }
        }
        EXPECT_EQ(1, found) << "blank " << blank.first << ".." << blank.last << near;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (is_subscript(texts[i])) {
            EXPECT_EQ(1, claimed[i]) << "subscript \"" << texts[i].text << "\" at " << texts[i].at.x << ","
                                     << texts[i].at.y << " belongs to no gap, or to several";
        }
    }
}

// The boxed Q1 = Q2: each subscript 2 to 4 px right of its Q, inside the blank after it.
TEST(HeatExchangeLayout, BoxedSubscriptsStandTwoToFourPixelsFromTheirQ) {
    const DrawnText line = drawn("heat_equation_page", {270, 220}, "Q  =Q ");
    const struct {
        int occurrence;
        const char* subscript;
    } boxed_gaps[] = {{0, "1"}, {1, "2"}};
    for (const auto& g : boxed_gaps) {
        SCOPED_TRACE(std::string("Q") + g.subscript);
        const BlankRun blank = font_metrics().blank_after(line.style, line.at, line.text, "Q", g.occurrence);
        int found = 0;
        for (const DrawnText& t : texts_of("heat_equation_page")) {
            if (!is_subscript(t) || t.text != g.subscript) continue;
            const Ink s = ink_box(t);
            if (!at_subscript_height(line, s) || !blank.holds(s.left, s.right)) continue;
            ++found;
            EXPECT_GE(s.left - blank.first, 2)
                << "\"" << t.text << "\" at " << t.at.x << ", ink from " << s.left;
            EXPECT_LE(s.left - blank.first, 4)
                << "\"" << t.text << "\" at " << t.at.x << ", ink from " << s.left;
        }
        EXPECT_EQ(found, 1) << "blank " << blank.first << ".." << blank.last;
    }
}

// Q2 = c2 m2 (t - t2): the heat taken in is positive, so the blank after "(t" stays empty.
TEST(HeatExchangeLayout, HeatTakenInLeavesTheFinalTemperatureWithoutSubscript) {
    const DrawnText line = drawn("heat_equation_page", {430, 140}, taken_in);
    const BlankRun blank = font_metrics().blank_after(line.style, line.at, line.text, "(t");
    for (const DrawnText& t : texts_of("heat_equation_page")) {
        if (!is_subscript(t)) continue;
        const Ink s = ink_box(t);
        EXPECT_FALSE(s.right >= blank.first && s.left <= blank.last && at_subscript_height(line, s))
            << "\"" << t.text << "\" at " << t.at.x << "," << t.at.y;
    }
}

// Paragraphs written on a panel after the first pause stay inside its outline.
TEST(HeatExchangeLayout, PanelTextsStayOnTheirPanels) {
    const struct {
        const char* screen;
        Ink panel;  // outline, inclusive
    } panels[] = {
        {"mechanical_equivalent_page", {25, 610, 20, 260}},
        {"calorimeter_page", {15, 620, 15, 150}},
    };
    for (const auto& p : panels) {
        const std::vector<std::string> story = story_of(all_four_pages(), p.screen);
        int on_panel = 0;
        for (auto e = std::find(story.begin(), story.end(), "line \"\""); e != story.end(); ++e) {
            if (!e->starts_with("text ")) continue;
            const DrawnText t = parse_text_event(*e);
            if (t.at.y >= p.panel.bottom) continue;
            ++on_panel;
            const Ink ink = ink_box(t);
            EXPECT_TRUE(ink.left > p.panel.left && ink.right < p.panel.right && ink.top > p.panel.top &&
                        ink.bottom < p.panel.bottom)
                << p.screen << ": \"" << t.text << "\" ink " << ink.left << ".." << ink.right << " x "
                << ink.top << ".." << ink.bottom;
        }
        EXPECT_GT(on_panel, 3) << p.screen;
    }
}

// "zyrkonada - "rachunek zyskow" i "strat" energii" over the start of the line whose yellow end is "przez".
TEST(HeatExchangeLayout, MagentaTermEndsBeforeTheYellowPrzez) {
    const std::string spaced = std::string(53, ' ') + "przez";
    const DrawnText yellow = drawn("heat_exchange_page", {25, 340}, spaced);
    const DrawnText magenta =
        drawn("heat_exchange_page", {25, 340}, "zyrkonada - \"rachunek zyskow\" i \"strat\" energii");
    EXPECT_EQ(YELLOW, yellow.colour);
    EXPECT_EQ(LIGHTMAGENTA, magenta.colour);
    EXPECT_EQ(47u, magenta.text.size());
    const int term_end = font_metrics().ink_right(magenta.style, magenta.at, magenta.text);
    const int przez_start = font_metrics().ink_left(yellow.style, yellow.at, yellow.text);
    EXPECT_LT(term_end, przez_start) << "the magenta term ends at " << term_end;
    EXPECT_GT(przez_start - term_end,
              font_metrics().spans(yellow.style, yellow.at, " ")[0].pen_end - yellow.at.x)
        << "at least a space between them";
    for (const CharSpan& c : font_metrics().spans(magenta.style, magenta.at, magenta.text)) {
        if (c.ch != ' ') {
            EXPECT_TRUE(c.inked()) << "'" << c.ch << "' draws nothing";
        }
    }
}

}  // namespace
}  // namespace zyr::lessons_test
