// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The mechanical equivalent page through the headless host: paragraph 1, the pause, the blue panel with the
// formula, PgDn drawing it all again from the start through the dispatcher, however often it is pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "lessons/lessons.h"
#include "lessons_support.h"
#include "platform/graphics.h"

namespace zyr::lessons_test {
namespace {

// The lines whose words are the page's own: matched by place, style and colour (63 shows as 15).
const std::vector<std::string> paragraph_1 = {
    described_text(50, 65, 3, 1, 63),  described_text(30, 90, 3, 1, 63),  described_text(30, 115, 3, 1, 63),
    described_text(30, 140, 3, 1, 63), described_text(30, 165, 3, 1, 63), described_text(30, 190, 3, 1, 63),
    described_text(30, 215, 3, 1, 63),
};
const std::vector<std::string> paragraph_2 = {
    described_text(50, 65, 3, 1, 63), described_text(30, 90, 3, 1, 63), described_text(30, 115, 3, 1, 63),
    described_text(30, 140, 3, 1, 63)};
const std::vector<std::string> paragraph_3 = {described_text(50, 290, 3, 1, 15),
                                              described_text(30, 315, 3, 1, 15)};

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Everything the page does up to its key loop.
const std::vector<std::string> page_drawing = joined({
    {text(150, 25, 1, 2, 13, "Cieplny rownowaznik pracy ")},
    paragraph_1,
    {text(225, 420, 1, 1, 14, " <wcisnij - ENTER>"), "line \"\""},
    paragraph_2,
    {text(30, 165, 3, 1, 63, "ciepla wynosi :"), text(230, 190, 3, 1, 4, "J = --"),
     text(275, 178, 3, 1, 4, "W"), text(275, 202, 3, 1, 4, "Q")},
    paragraph_3,
    {text(35, 420, 1, 1, 14, " < Esc - wyjscie > "), text(425, 420, 1, 1, 14, " < PgDn -        >"),
     text(538, 419, 2, 5, 14, "strona"), text(538, 431, 2, 5, 14, "wstecz")},
});

std::vector<std::string> visit(const std::vector<std::string>& reads) {
    std::vector<std::string> story = page_drawing;
    story.insert(story.end(), reads.begin(), reads.end());
    story.emplace_back(chime);
    return story;
}

// The visit's story with the described words cut: paragraph 1 before the pause, where the quoted "ciepla
// wynosi :" later takes the place of its fifth line, paragraphs 2 and 3 after it.
std::vector<std::string> story(const ReplayResult& result, int nth) {
    std::vector<std::string> events = story_of(result, "mechanical_equivalent_page", nth);
    const auto pause = std::find(events.begin(), events.end(), "line \"\"");
    const std::vector<std::string> before = without_described_words({events.begin(), pause}, paragraph_1);
    const std::vector<std::string> after =
        without_described_words({pause, events.end()}, joined({paragraph_2, paragraph_3}));
    return joined({before, after});
}

struct KeyCase {
    const char* what;
    std::string keys;                              // after F7 on the title
    std::vector<std::vector<std::string>> visits;  // what each visit's key loop read
};

const std::vector<KeyCase> key_cases = {
    {"Esc at once", "Enter Esc", {{"read 27"}}},
    {"PgUp, its alias I, Enter and lower case q are ignored",
     "Enter PgUp I Enter q Esc",
     {{"read 0", "read 73", "read 73", "read 13", "read 113", "read 27"}}},
    {"PgDn draws the page again with its pause, then Esc",
     "Enter PgDn Enter Esc",
     {{"read 0", "read 81"}, {"read 27"}}},
    {"the alias Q acts like PgDn", "Enter Q Enter Esc", {{"read 81"}, {"read 27"}}},
};

TEST(MechanicalEquivalentPage, DrawsInOrderAndLeavesByEscOrPgDn) {
    for (const KeyCase& c : key_cases) {
        SCOPED_TRACE(c.what);
        const Replay result = replay("F7 " + c.keys + " Esc");
        std::vector<std::string> screens = {"main_menu"};
        for (std::size_t i = 0; i < c.visits.size(); ++i) {
            screens.emplace_back("mechanical_equivalent_page");
            expect_story(visit(c.visits[i]), story(result, static_cast<int>(i)),
                         std::string(c.what) + ", visit " + std::to_string(i + 1));
        }
        screens.emplace_back("main_menu");
        EXPECT_EQ(screens, zyr::testing::screens(result.log_events));
        EXPECT_EQ(0, result.exit_code);
    }
}

TEST(MechanicalEquivalentPage, ManyPgDnReplaysEachGoThroughTheDispatcher) {
    constexpr int replays = 60;
    std::string script = "F7 Enter";
    for (int i = 0; i < replays; ++i) script += " PgDn Enter";
    const Replay result = replay(script + " Esc Esc");

    std::vector<std::string> screens = {"main_menu"};
    screens.insert(screens.end(), replays + 1, "mechanical_equivalent_page");
    screens.emplace_back("main_menu");
    EXPECT_EQ(screens, zyr::testing::screens(result.log_events));
    EXPECT_EQ(0, result.exit_code);
    expect_story(visit({"read 0", "read 81"}), story(result, replays - 1), "the last replay before Esc");
    expect_story(visit({"read 27"}), story(result, replays), "the visit left by Esc");
}

// Called straight, the page returns itself once per PgDn: each replay is a fresh call, not a nested one.
TEST(MechanicalEquivalentPage, PgDnReturnsToTheCallerInsteadOfNesting) {
    constexpr int replays = 25;
    std::string script = "Enter";
    for (int i = 0; i < replays; ++i) script += " PgDn Enter";
    std::vector<screen_id> returned;
    const Replay result = replay(scripted(script + " Esc"), [&] {
        int driver = DETECT, mode = 0;
        initgraph(driver, mode, ZYR_TEST_DRIVER_DIRECTORY);
        screen_id next = screen_id::mechanical_equivalent_page;
        while (next == screen_id::mechanical_equivalent_page) {
            next = mechanical_equivalent_page();
            returned.push_back(next);
        }
    });
    std::vector<screen_id> expected(replays, screen_id::mechanical_equivalent_page);
    expected.push_back(screen_id::main_menu);
    EXPECT_EQ(expected, returned);
    EXPECT_EQ(0, result.exit_code) << result.tail();
}

// Before the pause: friction warms bodies, the work of the forces overcoming it turns into heat, their
// temperature and internal energy rise; after it: a fixed ratio whatever the way, the mechanical equivalent
// of heat; below the panel: SI, joules.
TEST(MechanicalEquivalentPage, ParagraphsCarryWhatTheyTeach) {
    const Replay result = replay("F7 Enter Esc Esc");
    const std::vector<std::string> events = story_of(result, "mechanical_equivalent_page");
    const auto pause = std::find(events.begin(), events.end(), "line \"\"");
    ASSERT_NE(events.end(), pause);
    const struct {
        const char* what;
        std::vector<std::string> part;
        const std::vector<std::string>* lines;
        std::vector<const char*> facts;
    } cases[] = {
        {"paragraph 1",
         {events.begin(), pause},
         &paragraph_1,
         {"przyrodzie i w technice", "czesto", "przemianami energii mechanicznej w cieplo",
          "ogrzewaja sie wskutek tarcia", "Sily zewnetrzne, pokonujac tarcie, wykonuja prace",
          "zamienia sie w cieplo", "bezposrednim skutkiem", "wzrost temperatury", "energii wewnetrznej"}},
        {"paragraph 2",
         {pause, events.end()},
         &paragraph_2,
         {"zawsze w tym samym stosunku ilosciowym", "bez wzgledu na sposob", "przemiana zachodzi",
          "mechanicznym rownowaznikiem"}},
        {"paragraph 3",
         {pause, events.end()},
         &paragraph_3,
         {"miedzynarodowym ukladzie jednostek SI", "cieplo", "prace", "dzulach"}},
    };
    for (const auto& c : cases) {
        const std::string words = paragraph_text(c.part, *c.lines);
        for (const char* fact : c.facts)
            EXPECT_NE(std::string::npos, words.find(fact)) << c.what << ": " << words;
    }
    // The page gives the equivalent as J = W / Q only, with no number.
    for (const DrawnText& t : texts(visit(result.log_events, "mechanical_equivalent_page")))
        EXPECT_EQ(std::string::npos, t.text.find_first_of("0123456789")) << t.text;
}

TEST(MechanicalEquivalentPage, BluePanelHidesTitleAndParagraphAndTheEnterButtonGoes) {
    const Replay result = replay("F7 shot:pause Enter shot:done Esc Esc");
    expect_enter_button_erased(result, {{25, 20, 610, 260}});  // the blue panel hides the first paragraph
    if (HasFatalFailure()) return;
    const Framebuffer& pause = result.shots.at("pause");
    const Framebuffer& done = result.shots.at("done");
    EXPECT_EQ(LIGHTMAGENTA, pause.at({200, 50})) << "the title's underline before the pause";
    // Above paragraph 2 (title) and below its last line (paragraph 1's last two lines) only the panel shows,
    // except the red formula in the middle.
    auto only_blue = [](const Framebuffer& shot, int y1, int y2) {
        int blue = 0, other = 0;
        for (int y = y1; y <= y2; ++y) {
            for (int x = 26; x <= 609; ++x) {
                if (x >= 225 && x <= 305 && y > 62) continue;
                (shot.at({x, y}) == BLUE ? blue : other)++;
            }
        }
        return other == 0 && blue > 0;
    };
    EXPECT_FALSE(only_blue(pause, 190, 259)) << "paragraph 1 reaches below y 190 before the panel";
    EXPECT_TRUE(only_blue(done, 21, 62)) << "title left showing";
    EXPECT_TRUE(only_blue(done, 190, 259)) << "paragraph 1 left showing";
    EXPECT_EQ(BLUE, done.at({200, 50})) << "the underline is covered";
    EXPECT_EQ(BLUE, done.at({25, 20})) << "the panel's outline";
    EXPECT_EQ(BLACK, done.at({24, 270})) << "the panel ends at its outline";
}

}  // namespace
}  // namespace zyr::lessons_test
