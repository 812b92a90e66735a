// The exercise's symbols and values as placed in the gaps of its texts, measured with the stroked fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "host/headless/replay.h"
#include "platform/text_metrics.h"
#include "shell/screens.h"

namespace zyr {
namespace {

constexpr TextStyle small_3{SMALL_FONT, HORIZ_DIR, 3};
constexpr TextStyle small_4{SMALL_FONT, HORIZ_DIR, 4};
constexpr TextStyle small_5{SMALL_FONT, HORIZ_DIR, 5};

constexpr const char* statement_1 = "  Do kalorymetru zawierajacego m1 kg wody o temp. t   C wrzucono m2 kg ";
constexpr const char* statement_2 = "miedzi o temp. 100  C.  Jaka temperatura ustali sie w kalorymetrze ? . ";
constexpr const char* copper_mass = "masa miedzi m  =      kg ";
constexpr const char* copper_temp = "temperatura poczatkowa miedzi t  =       C ";
constexpr const char* water_mass = "masa wody m  =      kg ";
constexpr const char* water_temp = "temp. poczatkowa wody w kalorymetrze t  =       C ";
constexpr const char* final_temp = "temp. koncowa wody w kalorymetrze t  =   ?   C";
constexpr const char* heat_water = "przyjeto cieplo wl. wody c = 4186 J/kg  C";
constexpr const char* heat_copper = "przyjeto cieplo wl. miedzi c = 385 J/kg  C";
constexpr const char* formula = "c m (t - t) = c m (t - t ) ";

// A symbol drawn into the blank after the occurrence-th needle of a line: a text, or a circle (radius > 0).
struct symbol_gap {
    const char* what;
    Point line_at;
    const char* line;
    const char* needle;
    int occurrence;
    TextStyle symbol_style;
    Point symbol_at;  // text point, or circle centre
    const char* symbol;
    int radius;
    int colour;
};

// clang-format off
const symbol_gap symbol_gaps[] = {
    {"subscript o of t0", {30, 40}, statement_1, "temp. t", 0, small_5, {425, 42}, "o", 0, YELLOW},
    {"degree o before C", {30, 40}, statement_1, "temp. t", 0, small_5, {441, 35}, "o", 0, YELLOW},
    {"degree o of 100 C", {20, 55}, statement_2, "100", 0, small_5, {164, 50}, "o", 0, YELLOW},
    {"subscript of copper mass m1", {420, 160}, copper_mass, "miedzi m", 0, small_3, {522, 166}, " 1 ", 0, LIGHTMAGENTA},
    {"subscript of copper temperature t1", {283, 195}, copper_temp, "miedzi t", 0, small_3, {500, 201}, " 1 ", 0,
     LIGHTMAGENTA},
    {"subscript of water mass m2", {432, 228}, water_mass, "wody m", 0, small_3, {522, 234}, " 2 ", 0, LIGHTMAGENTA},
    {"subscript of water temperature t2", {229, 260}, water_temp, "kalorymetrze t", 0, small_3, {506, 266}, " 2 ", 0,
     LIGHTMAGENTA},
    {"degree sign of the copper temperature", {283, 195}, copper_temp, "=", 0, small_5, {609, 195}, "", 2,
     LIGHTMAGENTA},
    {"degree sign of the water temperature", {229, 260}, water_temp, "=", 0, small_5, {614, 260}, "", 2,
     LIGHTMAGENTA},
    {"degree sign of the final temperature", {252, 292}, final_temp, "?", 0, small_5, {615, 292}, "", 2,
     LIGHTMAGENTA},
    {"subscript of c2 of water", {280, 315}, heat_water, "wody c", 0, small_5, {461, 320}, "2", 0, YELLOW},
    {"subscript of c1 of copper", {280, 335}, heat_copper, "miedzi c", 0, small_5, {470, 340}, "1", 0, YELLOW},
    {"degree sign of J/kg C for water", {280, 315}, heat_water, "kg", 0, small_5, {581, 317}, "", 2, YELLOW},
    {"degree sign of J/kg C for copper", {280, 335}, heat_copper, "kg", 0, small_5, {583, 337}, "", 2, YELLOW},
    {"formula c1", {280, 75}, formula, "c", 0, small_4, {288, 81}, "1", 0, YELLOW},
    {"formula m1", {280, 75}, formula, "m", 0, small_4, {308, 81}, "1", 0, YELLOW},
    {"formula t1", {280, 75}, formula, "(t", 0, small_4, {330, 81}, "1", 0, YELLOW},
    {"formula c2", {280, 75}, formula, "c", 1, small_4, {410, 81}, "2", 0, YELLOW},
    {"formula m2", {280, 75}, formula, "m", 1, small_4, {432, 81}, "2", 0, YELLOW},
    {"formula t2", {280, 75}, formula, "- t", 1, small_4, {490, 81}, "2", 0, YELLOW},
};
// clang-format on

const ReplayResult& finished_page() {
    static const ReplayResult result =
        run_replay(ReplayOptions{.script = "F8 F2 Enter \"1\" Enter \"20\" Enter \"1\" Enter Enter Enter "
                                           "\"25\" Enter Enter shot:finished Esc Esc Esc"},
                   program_main);
    return result;
}

bool page_drew(const std::string& event) {
    const auto events = finished_page().events();
    return std::find(events.begin(), events.end(), event) != events.end();
}

std::string text_event(TextStyle style, Point at, int colour, const char* text) {
    return "text " + std::to_string(at.x) + " " + std::to_string(at.y) + " " +
           std::to_string(static_cast<int>(style.font)) + " 0 " + std::to_string(style.size) + " " +
           std::to_string(colour) + " \"" + text + "\"";
}

TEST(CalorimeterExerciseLayout, SymbolsSitInTheGapsOfTheirTexts) {
    TextMetrics metrics{ZYR_TEST_DRIVER_DIRECTORY};
    ASSERT_EQ(metrics.face(small_5).style, small_5) << "font file missing from " << ZYR_TEST_DRIVER_DIRECTORY;
    ASSERT_EQ(finished_page().shots.count("finished"), 1u);
    const Framebuffer& shot = finished_page().shots.at("finished");
    for (const auto& g : symbol_gaps) {
        SCOPED_TRACE(g.what);
        EXPECT_TRUE(page_drew(text_event(small_5, g.line_at, g.colour, g.line)))
            << "line not drawn: " << g.line;
        const BlankRun gap = metrics.blank_after(small_5, g.line_at, g.line, g.needle, g.occurrence);
        int left = g.symbol_at.x - g.radius;
        int right = g.symbol_at.x + g.radius;
        if (g.radius == 0) {
            left = metrics.ink_left(g.symbol_style, g.symbol_at, g.symbol);
            right = metrics.ink_right(g.symbol_style, g.symbol_at, g.symbol);
            EXPECT_TRUE(page_drew(text_event(g.symbol_style, g.symbol_at, g.colour, g.symbol)));
        } else {
            EXPECT_EQ(shot.at({g.symbol_at.x, g.symbol_at.y - g.radius}), g.colour) << "top of the circle";
        }
        EXPECT_TRUE(gap.holds(left, right)) << "symbol ink " << left << ".." << right << ", blank after \""
                                            << g.needle << "\" " << gap.first << ".." << gap.last;
    }
}

// The result box covers the "?" of the last label and holds the widest result, 100.0.
TEST(CalorimeterExerciseLayout, ResultBoxHoldsTheResult) {
    TextMetrics metrics{ZYR_TEST_DRIVER_DIRECTORY};
    const BlankRun box_inside{551, 589};
    // The box's outline runs from x 550 to 590: clear of the "=" before it and the "C" after it.
    const BlankRun after_equals = metrics.blank_after(small_5, {252, 292}, final_temp, "=");
    const BlankRun after_question = metrics.blank_after(small_5, {252, 292}, final_temp, "?");
    EXPECT_LE(after_equals.first, 550) << "= ends at " << after_equals.first - 1;
    EXPECT_GE(after_question.last, 590) << "C starts at " << after_question.last + 1;
    const CharSpan question =
        metrics.spans(small_5, {252, 292}, final_temp)[std::string_view(final_temp).find('?')];
    EXPECT_TRUE(box_inside.holds(question.ink_left, question.ink_right))
        << "? ink " << question.ink_left << ".." << question.ink_right;
    const int left = metrics.ink_left(small_5, {552, 291}, "100.0");
    const int right = metrics.ink_right(small_5, {552, 291}, "100.0");
    EXPECT_TRUE(box_inside.holds(left, right)) << "100.0 ink " << left << ".." << right;
}

}  // namespace
}  // namespace zyr
