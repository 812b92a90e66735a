// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The knowledge test driven through the headless host: the intro, the question screens, answers, grades, the
// way back to graphics, and the variant draw.
#include "quiz/quiz_run.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/console.h"
#include "quiz/question_bank.h"
#include "replay_log.h"
#include "shell/screens.h"

namespace zyr {
namespace {

using testing::Replay;
using Write = testing::Written;

// Replays program_main against the typed script. The start time sets the headless host's clock, on
// which the variant draws depend, so the same script and start select the same variants.
Replay run_script(const std::string& script, TimeOfDay start = {10, 0, 0, 0}) {
    ReplayOptions options = testing::scripted(script);
    options.start_time = start;
    return testing::replay(options, program_main);
}

// The whole program: F9 on the title and main menu, Esc on the intro, body, then Esc on the main menu.
Replay run_test(const std::string& body, TimeOfDay start = {10, 0, 0, 0}) {
    // The body has to bring the program back to the main menu, including the Esc that leaves the
    // result screen; the Esc added here is then the one that ends the program.
    return run_script("F9 Esc " + body + " Esc", start);
}

// One question: the answer line, Enter, and Enter for the pause.
std::string answer(int option) {
    // The blank at the end lets the results be joined without a separator: answer(3) gives "3
    // Enter Enter ".
    return std::to_string(option) + " Enter Enter ";
}

// Steps to the next option and wraps round, 1 to 2, 2 to 3 and 3 to 1, so the result is within 1-3
// and differs from the correct one.
int wrong_option(int question) {
    return correct_option(question) % 3 + 1;
}

// The first correct_count questions answered right, the others wrong, then Esc on the result screen.
std::string answers_with_correct(int correct_count) {
    std::string script;
    // With correct_count 8, questions 1-8 get their correct option and questions 9 and 10 a wrong
    // one. 0 makes all ten wrong and 10 makes all ten right.
    for (int n = 1; n <= 10; ++n) script += answer(n <= correct_count ? correct_option(n) : wrong_option(n));
    return script + "Esc";
}

// The first draw variant_draw makes at start + offset_ms on the headless host's clock.
int draw_at(TimeOfDay start, std::int64_t offset_ms) {
    // Stays -1, which is no valid draw, if the replayed body ends before it draws.
    int drawn = -1;
    ReplayOptions options;
    options.start_time = start;
    // The lambda takes the place of the program: delay() moves the clock forward from the start
    // time to the wanted moment, and the draw follows at once. Nothing is typed, so the script
    // stays unset.
    const ReplayResult run = run_replay(options, [&] {
        delay(static_cast<int>(offset_ms));
        drawn = variant_draw();
    });
    // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and can't be
    // used in a function that returns int.
    EXPECT_EQ(run.exit_code, 0) << "the draw at " << offset_ms << " ms";
    return drawn;
}

// Formats the time for failure messages with two digits per field, for example 12:34:56.78.
std::string describe(TimeOfDay t) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", t.hours, t.minutes, t.seconds, t.hundredths);
    return text;
}

// The blanks round this text and the ones below are part of what is written: the tests compare
// whole writes, so a change of padding counts as a failure.
constexpr std::string_view choice_prompt =
    "                       wybierz 1 lub 2 lub 3                          ";
constexpr std::string_view wrong_key_message =
    " Wybrales zly klawisz. Musisz wybrac klawisz [1] lub [2] lub [3] ";
constexpr std::string_view correct_verdict =
    "             Odpowiedz poprawna !!! - wcisnij ENTER               ";
// The option named is the correct one and not the one typed: question 1 answered with 1 or with 2
// gives wrong_verdict(3) both times.
std::string wrong_verdict(int option) {
    return " Odpowiedz bledna. Nalezalo wybrac odpowiedz nr " + std::to_string(option) +
           " !!! - wcisnij ENTER ";
}

// Position of the heading " PYTANIE n" among the writes; -1 if it never came.
int heading_of(const std::vector<Write>& ws, int n) {
    // The whole text is compared, since a search for a prefix would let " PYTANIE 1" match "
    // PYTANIE 10" too.
    const std::string heading = " PYTANIE " + std::to_string(n);
    for (int i = 0; i < static_cast<int>(ws.size()); ++i) {
        if (ws[i].text == heading) return i;
    }
    return -1;
}

// Types a, Enter and F1 on the intro before the Esc that leaves it. The script ends there, so the
// test judges the order of the log lines and not the exit code.
TEST(KnowledgeTestIntro, DrawsTheTitleOverTheMenuAndWaitsForEsc) {
    const Replay result = run_script("F9 a Enter F1 Esc");
    const int screen = testing::find_line(result.log_events, "screen test_run");
    ASSERT_GE(screen, 0) << result.tail();
    // The searches start at the intro's own screen line, so that nothing logged earlier can match.
    // A line that isn't found gives a negative index, which also fails the order checks below.
    const int title =
        testing::find_line(result.log_events, "text 150 155 1 0 7 14 \"T  E  S  T       \"", screen);
    const int hint = testing::find_line(
        result.log_events, "text 135 300 1 0 2 15 \"w celu kontynuacji wcisnij  < ESC >\"", screen);
    const int esc = testing::find_line(result.log_events, "read 27", screen);
    const int text_mode = testing::find_line(result.log_events, "mode text", screen);
    EXPECT_GE(title, 0) << result.tail(60);
    EXPECT_GT(hint, title);
    EXPECT_GT(esc, hint) << "the keys before Esc are ignored";
    EXPECT_GT(text_mode, esc) << result.tail(60);
}

// Every question writes its heading, the drawn variant's lines and the prompt, in that order and place; the
// pause of each question is typed at its own time, so the questions are seeded at different times of day.
TEST(KnowledgeTestQuestions, EachQuestionShowsTheVariantItsDrawSelects) {
    // Further start times may be added freely, but together they have to produce all four draws,
    // as the check after the loop demands.
    const TimeOfDay starts[] = {{10, 0, 0, 0}, {12, 34, 56, 78}, {7, 15, 30, 25}, {16, 59, 1, 3}};
    std::set<int> draws_seen;
    for (const TimeOfDay& start : starts) {
        std::string body;
        for (int n = 1; n <= 10; ++n) {
            // Question 1's pause ends at 20000 + 1370 = 21370 and question 10's at 33700, so each
            // following question is drawn at a different point of the clock.
            body +=
                std::to_string(correct_option(n)) + " Enter @" + std::to_string(20000 + n * 1370) + " Enter ";
        }
        const Replay result = run_test(body + "Esc", start);
        const std::vector<Write> ws = testing::writes(result.log_events);
        for (int n = 1; n <= 10; ++n) {
            const std::string context = "start " + describe(start) + " question " + std::to_string(n);
            const int at = heading_of(ws, n);
            ASSERT_GE(at, 0) << context << "\n" << result.tail();
            // Six writes from the heading on are read below, so this must stop the test before
            // ws[at + k] could run past the end.
            ASSERT_LE(at + 6, static_cast<int>(ws.size())) << context;
            // The draw is made again on a fresh host at the moment the heading was written. The
            // test thus depends on the program drawing at that same moment: a delay put between
            // the draw and the heading could change the expected variant.
            const int draw = draw_at(start, ws[at].ms);
            draws_seen.insert(draw);
            const QuestionVariant& shown = bank_variant(n, variant_for_draw(draw));
            struct Expected {
                int column, row;
                std::string text;
            };
            // The heading stands alone at column 30, the bank's lines start at column 3 on every
            // second row from 9 to 15, and the prompt is on row 23. The bank's lines are expected
            // padded, since their trailing blanks are written too.
            const Expected expected[] = {
                {30, 7, " PYTANIE " + std::to_string(n)}, {3, 9, padded(shown.question)},
                {3, 11, padded(shown.options[0])},        {3, 13, padded(shown.options[1])},
                {3, 15, padded(shown.options[2])},        {4, 23, std::string(choice_prompt)},
            };
            for (int k = 0; k < 6; ++k) {
                const Write& w = ws[at + k];
                EXPECT_EQ(w.column, expected[k].column) << context << " write " << k;
                EXPECT_EQ(w.row, expected[k].row) << context << " write " << k;
                EXPECT_EQ(w.background, 0) << context << " write " << k;
                EXPECT_EQ(w.text, expected[k].text) << context << " write " << k << " (draw " << draw << ")";
            }
        }
        // find_line gives the index of the line, so equality with the last index shows that
        // nothing was logged after the exit.
        EXPECT_EQ(testing::find_line(result.log_events, "exit 0"),
                  static_cast<int>(result.log_events.size()) - 1)
            << result.tail();
    }
    // Guards the test's own data: if a change to the clock or the draw made one of the four values
    // drop out, its path to a variant would go unchecked without notice.
    EXPECT_EQ(draws_seen, (std::set<int>{0, 1, 2, 3})) << "these start times no longer give every draw";
}

// What question 1 (correct option 3) writes on row 23 after its prompt, for the keys typed.
TEST(KnowledgeTestQuestions, AnswerLineIsJudgedByItsFirstCharacter) {
    // The keys cover the answer lines only, up to the Enter that brings the verdict. The Enter for
    // the pause is added where the script is put together.
    struct Case {
        const char* name;
        std::string keys;
        std::vector<std::pair<int, std::string>> row_23;  // background, text
    };
    // A wrong key leaves the question open without a pause or a new prompt: "x Enter 1 Enter"
    // gives the wrong-key message and then the verdict on 1. The backgrounds tell the messages
    // apart: 1 for correct, 5 for wrong and 4 for a wrong key.
    const Case cases[] = {
        {"the correct digit", "3 Enter", {{1, std::string(correct_verdict)}}},
        {"a wrong digit names the correct one", "1 Enter", {{5, wrong_verdict(3)}}},
        {"2abc answers 2", "\"2abc\" Enter", {{5, wrong_verdict(3)}}},
        {"3xyz answers 3", "\"3xyz\" Enter", {{1, std::string(correct_verdict)}}},
        {"a leading blank is a wrong key",
         "\" 2\" Enter 3 Enter",
         {{4, std::string(wrong_key_message)}, {1, std::string(correct_verdict)}}},
        {"an empty line is a wrong key",
         "Enter Enter 3 Enter",
         {{4, std::string(wrong_key_message)},
          {4, std::string(wrong_key_message)},
          {1, std::string(correct_verdict)}}},
        {"a letter is a wrong key",
         "x Enter 1 Enter",
         {{4, std::string(wrong_key_message)}, {5, wrong_verdict(3)}}},
        {"Esc only clears the line", "\"12\" Esc 3 Enter", {{1, std::string(correct_verdict)}}},
        {"Esc then Enter is an empty line",
         "1 Esc Enter 3 Enter",
         {{4, std::string(wrong_key_message)}, {1, std::string(correct_verdict)}}},
        {"function and cursor keys add nothing", "F1 Left 3 Enter", {{1, std::string(correct_verdict)}}},
        {"Backspace edits the line", "1 Backspace 3 Enter", {{1, std::string(correct_verdict)}}},
    };
    for (const Case& c : cases) {
        std::string rest;
        // The other nine questions are answered correctly so that the program runs to its normal
        // end and the exit code can be checked.
        for (int n = 2; n <= 10; ++n) rest += answer(correct_option(n));
        const Replay result = run_test(c.keys + " Enter " + rest + "Esc");
        const std::vector<Write> ws = testing::writes(result.log_events);
        const int first = heading_of(ws, 1);
        const int second = heading_of(ws, 2);
        ASSERT_GE(first, 0) << c.name << "\n" << result.tail();
        ASSERT_GT(second, first) << c.name << "\n" << result.tail();
        std::vector<std::pair<int, std::string>> row_23;
        // Skips the six writes that open a question (heading, question, three options, prompt).
        // What remains before the next heading must be messages on row 23, and the comparison
        // below checks their number and order too.
        for (int i = first + 6; i < second; ++i) {
            EXPECT_EQ(ws[i].column, 4) << c.name << ": " << ws[i].text;
            EXPECT_EQ(ws[i].row, 23) << c.name << ": " << ws[i].text;
            row_23.emplace_back(ws[i].background, ws[i].text);
        }
        EXPECT_EQ(row_23, c.row_23) << c.name;
        EXPECT_EQ(result.exit_code, 0) << c.name << "\n" << result.tail();
    }
}

// Lit pixels in text cells first_column..last_column of row (8 x 16 cells on the 640 x 400 text screen).
int lit_pixels(const Framebuffer& shot, int row, int first_column, int last_column) {
    // Rows and columns count from 1 and both ends are included: row 24 with columns 41-43 covers y
    // 368-383 and x 320-343. The comparison adds 1 for each pixel that isn't black.
    int lit = 0;
    for (int y = (row - 1) * 16; y < row * 16; ++y) {
        for (int x = (first_column - 1) * 8; x < last_column * 8; ++x) lit += shot.at(Point{x, y}) != BLACK;
    }
    return lit;
}

// One shot is taken with the answer typed but not yet entered, the other after the verdict and
// before the Enter that ends the pause.
TEST(KnowledgeTestQuestions, TheEchoedAnswerGoesWhenTheVerdictComes) {
    std::string rest;
    for (int n = 2; n <= 10; ++n) rest += answer(correct_option(n));
    const Replay result = run_test("\"3abc\" shot:typed Enter shot:verdict Enter " + rest + "Esc");
    const Framebuffer& typed = result.shot("typed");
    const Framebuffer& verdict = result.shot("verdict");
    // lit_pixels() relies on 25 rows of 16 pixels, so the height is checked before its results are
    // used.
    ASSERT_EQ(typed.height(), 400);
    EXPECT_GT(lit_pixels(typed, 24, 41, 43), 0) << "abc is echoed after the 3 in column 40";
    // Starts at column 41, where the echoed "abc" stood, so that the cursor still on this row
    // doesn't spoil the count.
    EXPECT_EQ(lit_pixels(verdict, 24, 41, 80), 0) << "row 24 holds only the cursor during the pause";
    EXPECT_EQ(lit_pixels(verdict, 25, 1, 80), 0);
}

// The cases sit on both sides of the grade limits: 9 is still very good and 8 average, 6 is still
// average and 5 weak. Counts are written two characters wide, so 9 is expected as " 9".
TEST(KnowledgeTestResult, GradeAndCountsFollowTheCorrectAnswers) {
    struct Case {
        int correct;
        std::string grade;
        std::string right, wrong;
    };
    const Case cases[] = {
        {10, "Gratulacje, wynik bardzo dobry", "10", " 0"},
        {9, "Gratulacje, wynik bardzo dobry", " 9", " 1"},
        {8, "Wynik sredni", " 8", " 2"},
        {6, "Wynik sredni", " 6", " 4"},
        {5, "Slabo", " 5", " 5"},
        {0, "Slabo", " 0", "10"},
    };
    for (const Case& c : cases) {
        const std::string context = std::to_string(c.correct) + " correct";
        const Replay result = run_test(answers_with_correct(c.correct));
        const std::vector<Write> ws = testing::writes(result.log_events);
        int grade = -1;
        for (int i = 0; i < static_cast<int>(ws.size()); ++i) {
            // The grade is recognised by its position, column 5 of row 5, and not by its text, so
            // a wrong grade shows up as a mismatch below and not as a missing one.
            if (ws[i].column == 5 && ws[i].row == 5) {
                EXPECT_EQ(grade, -1) << context << ": a second grade " << ws[i].text;
                grade = i;
            }
        }
        ASSERT_GE(grade, 0) << context << "\n" << result.tail();
        // The grade opens the result screen, and no text-screen write may follow its six lines;
        // the main menu that comes next is drawn in graphics and isn't among the writes. This also
        // keeps ws[grade + k] within range.
        ASSERT_EQ(grade + 6, static_cast<int>(ws.size()))
            << context << ": the result screen writes six lines";
        struct Expected {
            int column, row, background;
            std::string text;
        };
        const Expected expected[] = {
            {5, 5, 5, c.grade},
            {5, 12, 1, "           ilosc zadanych pytan ..............= 10"},
            {5, 14, 1, "           ilosc odpowiedzi prawidliwych......= " + c.right},
            {5, 16, 1, "           ilosc odpowiedzi nieprawidlowych...= " + c.wrong},
            {5, 18, 1, "           ilosc uzyskanych punktow...........= " + c.right},
            {30, 22, 4, " Wcisnij  -  ESC "},
        };
        for (int k = 0; k < 6; ++k) {
            const Write& w = ws[grade + k];
            EXPECT_EQ(w.column, expected[k].column) << context << " line " << k;
            EXPECT_EQ(w.row, expected[k].row) << context << " line " << k;
            EXPECT_EQ(w.background, expected[k].background) << context << " line " << k;
            EXPECT_EQ(w.text, expected[k].text) << context << " line " << k;
        }
    }
}

// The tenth verdict waits for its Enter before the result screen; the result screen waits for Esc and ignores
// the rest; then graphics start again and the main menu is drawn.
TEST(KnowledgeTestResult, PauseThenResultThenEscBackToGraphicsMainMenu) {
    // Question 10 is typed out by hand: 3 is its correct option, "later" with its Enter goes to
    // the pause, and a, Enter and F1 go to the result screen before Esc.
    std::string body;
    for (int n = 1; n <= 9; ++n) body += answer(correct_option(n));
    body += "3 Enter \"later\" Enter a Enter F1 Esc";
    const Replay result = run_test(body);
    const std::vector<Write> ws = testing::writes(result.log_events);
    const int tenth = heading_of(ws, 10);
    ASSERT_GE(tenth, 0) << result.tail();
    // Both hold positions in the whole log, taken from index, and not positions in ws, so that
    // they can be compared with what find_line returns.
    int verdict = -1;
    int grade = -1;
    for (int i = tenth; i < static_cast<int>(ws.size()); ++i) {
        if (verdict < 0 && ws[i].text == correct_verdict) verdict = ws[i].index;
        if (ws[i].column == 5 && ws[i].row == 5) grade = ws[i].index;
    }
    ASSERT_GE(verdict, 0) << result.tail();
    // The pause reads a whole line, so text typed during it is taken up to its Enter and doesn't
    // reach the result screen.
    const int pause = testing::find_line(result.log_events, "line \"later\"", verdict);
    EXPECT_GT(pause, verdict) << result.tail(60);
    EXPECT_GT(grade, pause) << "the result comes after the pause\n" << result.tail(60);

    const int graphics = testing::find_line(result.log_events, "mode graphics", grade);
    ASSERT_GT(graphics, grade) << result.tail(60);
    const std::vector<std::string> events = testing::lines(result.log_events);
    std::vector<std::string> reads;
    for (int i = grade; i < graphics; ++i) {
        if (events[i].rfind("read ", 0) == 0) reads.push_back(events[i]);
    }
    // The codes are a (97), Enter (13), F1 as the two reads 0 and 59, and Esc (27). The list
    // ending with 27 shows that graphics start again only after Esc.
    EXPECT_EQ(reads, (std::vector<std::string>{"read 97", "read 13", "read 0", "read 59", "read 27"}));
    const int menu = testing::find_line(result.log_events, "screen main_menu", graphics);
    EXPECT_GT(menu, graphics) << result.tail(60);
    // A line of the menu itself is looked for as well, since the screen's name in the log doesn't
    // show that its contents were drawn.
    EXPECT_GT(testing::find_line(result.log_events, "text 100 320 1 0 1 14 \"F9 -  Test\"", menu), menu)
        << result.tail(60);
    EXPECT_EQ(result.exit_code, 0) << result.tail();
}

// Seeds at consecutive hundredths of a second, as questions answered quickly meet them: the four draws come
// up with even chances (chi-square with three degrees of freedom below its 0.1 % point; the seeds are fixed,
// so the figure is the same on every run).
TEST(VariantDraw, FourDrawsComeUpEvenlyOverConsecutiveSeeds) {
    // The second start passes a full hour after 50 steps of 10 ms, so the run also covers a change
    // of hour, minute and second.
    const TimeOfDay starts[] = {{10, 0, 0, 0}, {8, 59, 59, 50}, {13, 7, 42, 9}};
    for (const TimeOfDay& start : starts) {
        std::array<int, 4> draw_counts{};
        ReplayOptions options;
        options.start_time = start;
        const ReplayResult run = run_replay(options, [&] {
            for (int i = 0; i < 4000; ++i) {
                delay(10);
                // at() throws on a draw outside 0-3, where plain indexing would write beyond the
                // array.
                ++draw_counts.at(variant_draw());
            }
        });
        ASSERT_EQ(run.exit_code, 0) << describe(start);
        double chi_square = 0;
        // 4000 draws over four values make 1000 expected for each. Counts of 1050, 950, 1000 and
        // 1000 would give 2.5 + 2.5 + 0 + 0 = 5, well under the limit. A change to the number of
        // draws has to change the 1000 here too.
        for (int count : draw_counts) chi_square += (count - 1000.0) * (count - 1000.0) / 1000.0;
        EXPECT_LT(chi_square, 16.27) << "start " << describe(start) << " counts " << draw_counts[0] << " "
                                     << draw_counts[1] << " " << draw_counts[2] << " " << draw_counts[3];
    }
}

}  // namespace
}  // namespace zyr
