// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the booklet prints beside its pictures: each stop's caption against the screen its picture shows, and
// the answer key against the question bank and against what the tour's run of the test and the exercise
// showed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "host/headless/answer_key.h"
#include "host/headless/tour.h"
#include "platform/code_page_852.h"
#include "quiz/question_bank.h"
#include "shell/screens.h"
#include "support/replay_log.h"

namespace zyr {
namespace {

// What the tour showed up to each of its shots: the screen, and the events since the shot before.
struct Shown {
    // The screen named by the latest screen event before the shot, which may have come before an
    // earlier shot when several pictures show one screen.
    std::string screen;
    testing::Events since_last_shot;
};

// Cuts the tour's event stream at its shots. Events gather in order, and a shot event closes the
// batch under the current screen. Entry i of the result thus belongs to the i-th shot; whatever
// follows the last shot is not kept.
class ShownSink final : public ReplaySink {
  public:
    void event(std::int64_t ms, std::string_view line) override {
        // The parser takes a whole log line, so the time is put back in front of the event's text.
        testing::LogEvent e = testing::parse_log_line(std::to_string(ms) + " " + std::string(line));
        if (e.kind == "screen") screen_ = e.fields.at(0);
        if (e.kind == "shot") {
            shown.push_back({screen_, std::move(events_)});
            // A moved-from vector has no guaranteed contents, so it is emptied before the next
            // batch starts.
            events_.clear();
            return;
        }
        events_.push_back(std::move(e));
    }
    // The pixels are not needed: the shot event above already marks where each batch ends.
    void shot(const std::string&, const Framebuffer&) override {}
    std::vector<Shown> shown;

  private:
    // Stands until the first screen event arrives, so a picture taken before it counts as the
    // title screen.
    std::string screen_ = "title";
    testing::Events events_;
};

// The tour runs once, on the first call, and every later call gets the same result by reference.
// The tests that use it therefore must not depend on running it afresh.
const std::vector<Shown>& tour_shown() {
    static const std::vector<Shown> shown = [] {
        ShownSink sink;
        run_tour(program_main, sink);
        return sink.shown;
    }();
    return shown;
}

// Looks for the part inside single drawn texts, then inside single console writes, so a phrase
// split over two of them is not found. The writes are compared unconverted, in code page 852, so a
// part with Polish letters in UTF-8 would not match them.
bool drew_text_with(const testing::Events& events, std::string_view part) {
    for (const testing::DrawnText& t : testing::texts(events))
        if (t.text.find(part) != std::string::npos) return true;
    for (const testing::Written& w : testing::writes(events))
        if (w.text.find(part) != std::string::npos) return true;
    return false;
}

// The screen each caption names, by the caption's first words, as the lesson's topics are called.
struct CaptionScreen {
    // Matched as a prefix of the caption, not as the whole of it.
    std::string_view step_starts;
    std::string_view screen;
};
// The search takes the first prefix that fits, so a longer prefix must stay ahead of a shorter one
// it begins with. The comma in "Ciepło," keeps that row from also taking "Ciepło właściwe".
constexpr CaptionScreen caption_screens[] = {
    {"Ekran tytułowy", "title"},
    {"Menu główne po teście", "main_menu"},
    {"Menu główne", "main_menu"},
    {"Ciepło właściwe", "specific_heat_page"},
    {"Tabela ciepła właściwego", "specific_heat_table_page"},
    {"Ciepło,", "heat_page"},
    {"Temperatura i termometr", "temperature_page"},
    {"Menu skal temperatury", "temperature_menu"},
    {"Skala Celsjusza", "celsius_page"},
    {"Skala Kelvina", "kelvin_page"},
    {"Skala Fahrenheita", "fahrenheit_page"},
    {"Masa i ciężar ciała", "mass_page"},
    {"Topnienie", "melting_page"},
    {"Tabela topnienia", "melting_table_page"},
    {"Parowanie i wrzenie", "vaporisation_page"},
    {"Tabela parowania", "vaporisation_table_page"},
    {"Cieplny równoważnik pracy", "mechanical_equivalent_page"},
    {"Menu Zyrkonady", "calorimetry_menu"},
    {"Wymiana ciepła", "heat_exchange_page"},
    {"Równanie bilansu cieplnego", "heat_equation_page"},
    {"Kalorymetr", "calorimeter_page"},
    {"Zadanie", "calorimeter_exercise"},
    {"Masa wody", "calorimeter_exercise"},
    {"Temperatura wody", "calorimeter_exercise"},
    {"Masa miedzi", "calorimeter_exercise"},
    {"Dane zadania", "calorimeter_exercise"},
    {"Przyjęte ciepła właściwe", "calorimeter_exercise"},
    {"Wzór i pole na wynik ucznia", "calorimeter_exercise"},
    {"Wynik ucznia", "calorimeter_exercise"},
    {"Wynik obliczony", "calorimeter_exercise"},
    {"Strona tytułowa testu", "test_run"},
    {"Pytanie", "test_run"},
    {"Wynik testu", "test_run"},
};

// Within one screen the steps differ by what was drawn last: the text each step's picture was waiting with.
struct CaptionText {
    // Compared with the whole caption, unlike the prefixes above.
    std::string_view step;
    std::string_view drawn;
};
constexpr CaptionText caption_texts[] = {
    {"Masa wody", "Podaj mase wody"},
    {"Temperatura wody", "Podaj temp.  poczatkowa wody"},
    {"Masa miedzi", "Podaj mase miedzi"},
    {"Dane zadania", "100.0"},
    {"Przyjęte ciepła właściwe", "przyjeto cieplo wl. miedzi"},
    {"Wzór i pole na wynik ucznia", "Wpisz wynik w stopniach Celsjusza"},
    {"Wynik ucznia", "25"},
    {"Wynik obliczony", "26.7"},
    {"Wynik testu", "ilosc uzyskanych punktow"},
};

TEST(BookletCaptions, EachStopsPictureShowsTheScreenAndStepItsCaptionNames) {
    const std::vector<Shown>& shown = tour_shown();
    const std::span<const TourStop> stops = tour_stops();
    // Fatal, because the loop indexes both lists by the same i. The end screen's picture comes
    // last and has no stop of its own.
    ASSERT_EQ(shown.size(), stops.size() + 1) << "every stop and the end screen";
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const std::string_view step = stops[i].step;
        const auto named = std::ranges::find_if(
            caption_screens, [&](const CaptionScreen& c) { return step.starts_with(c.step_starts); });
        // Fatal, because the next check dereferences the row found.
        ASSERT_NE(named, std::end(caption_screens)) << "no screen for the caption " << step;
        EXPECT_EQ(shown[i].screen, named->screen) << "stop " << i + 1 << ", " << step;
        for (const CaptionText& c : caption_texts) {
            if (step != c.step) continue;
            EXPECT_TRUE(drew_text_with(shown[i].since_last_shot, c.drawn))
                << "stop " << i + 1 << ", " << step << ": \"" << c.drawn << "\" not drawn before its picture";
        }
        // For a caption such as "Pytanie 3" the eight bytes of "Pytanie " are cut off and "PYTANIE
        // 3" is looked for. A caption with a comma carries more than the number and is passed over
        // here; its screen has been checked above.
        if (step.starts_with("Pytanie ") && step.find(',') == std::string_view::npos) {
            const std::string number(step.substr(8));
            EXPECT_TRUE(drew_text_with(shown[i].since_last_shot, "PYTANIE " + number))
                << "stop " << i + 1 << ", " << step << " shows no question " << number;
        }
    }
}

// A bank line as the key prints it: trailing padding cut, then converted to UTF-8. For a blank
// line the search gives npos, npos + 1 wraps to 0, and the result is empty.
std::string bank_text(std::string_view line) {
    const std::size_t end = line.find_last_not_of(' ');
    return cp852_to_utf8(line.substr(0, end + 1));
}

// Every variant of every question, each option in its place, the bank's right one marked and no other.
TEST(BookletAnswerKey, HoldsEveryVariantOfTheBankWithItsRightOptionMarked) {
    const std::vector<KeyLine> key = answer_key();
    int variants = 0;
    for (std::size_t q = 0; q < question_bank.size(); ++q)
        for (std::size_t v = 0; v < 3; ++v) {
            const QuestionVariant& variant = question_bank[q].variants[v];
            const std::string title = "Pytanie " + std::to_string(q + 1) + ", wariant " +
                                      std::to_string(v + 1) + ": " + bank_text(variant.question.text);
            const auto at = std::ranges::find_if(key, [&](const KeyLine& l) { return l.text == title; });
            ASSERT_NE(at, key.end()) << title;
            // The title and its three options take four lines, so at[1 + o] stays inside the key
            // up to at[3].
            ASSERT_GE(key.end() - at, 4) << title;
            ++variants;
            for (int o = 0; o < 3; ++o) {
                const KeyLine& line = at[1 + o];
                // The bank counts options from 1 and the loop from 0: correct_option 3 is o = 2.
                const bool right = o + 1 == question_bank[q].correct_option;
                // A prefix check, since the right option's line goes on with its mark after the
                // text.
                EXPECT_TRUE(line.text.starts_with(bank_text(variant.options[o].text)))
                    << title << ": " << line.text;
                EXPECT_EQ(line.text.ends_with(right_option_mark), right) << title << ": " << line.text;
                EXPECT_EQ(line.kind == KeyLine::Kind::right_option, right) << title << ": " << line.text;
            }
        }
    // Ten questions of three variants each; the count fails if the bank shrinks and the loops
    // check less.
    EXPECT_EQ(variants, 30);
}

// The ten questions the tour answers with 1: where that is wrong the test names the right option, the one the
// key marks; where it is right, the key marks option 1.
TEST(BookletAnswerKey, MarksTheOptionTheTestItselfCallsRight) {
    const std::vector<KeyLine> key = answer_key();
    const std::vector<Shown>& shown = tour_shown();
    int judged = 0;
    // The verdict on a question comes after its picture, so it is read from the next shot's
    // events. The last shot has no successor and serves only as a verdict.
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
        const std::vector<testing::Written> asked = testing::writes(shown[i].since_last_shot);
        const std::vector<testing::Written> verdict = testing::writes(shown[i + 1].since_last_shot);
        for (const KeyLine& line : key) {
            if (line.kind != KeyLine::Kind::question) continue;
            // Cuts "Pytanie 3, wariant 2: " off the title, leaving the question as the bank words
            // it.
            const std::string question = line.text.substr(line.text.find(": ") + 2);
            const bool was_asked = std::ranges::any_of(asked, [&](const testing::Written& w) {
                return cp852_to_utf8(w.text).find(question) != std::string::npos;
            });
            if (!was_asked) continue;
            // Holds when the verdict names no other option, which means the tour's answer 1 was
            // right.
            int right = 1;
            for (const testing::Written& w : verdict)
                if (const std::size_t nr = w.text.find("odpowiedz nr "); nr != std::string::npos)
                    right = w.text[nr + 13] - '0';
            // Finds the line again by its address, to get an iterator from which the options can
            // be counted: at[1] is the first option, so at[right] is the one the test named.
            const auto at = std::ranges::find_if(key, [&](const KeyLine& l) { return &l == &line; });
            EXPECT_EQ(at[right].kind, KeyLine::Kind::right_option)
                << line.text << ": the test calls " << right << " right";
            ++judged;
            // One question per picture, so a shot adds at most one to the count.
            break;
        }
    }
    EXPECT_EQ(judged, 10);
}

// The exercise worked for the tour's numbers: water 1 kg at 20 C, copper 1 kg at 100 C, 4186 and 385 J/(kg
// C).
TEST(BookletAnswerKey, WorksTheExerciseForTheToursNumbersToTheResultItShowed) {
    // The heat balance solved for t: 122220 / 4571 = 26.738..., which prints as 26.7.
    const double t = (385.0 * 1 * 100 + 4186.0 * 1 * 20) / (385.0 * 1 + 4186.0 * 1);
    char expected[16];
    std::snprintf(expected, sizeof expected, "%.1f", t);
    ASSERT_STREQ(expected, "26.7");
    const std::vector<Shown>& shown = tour_shown();
    EXPECT_TRUE(std::ranges::any_of(
        shown, [&](const Shown& s) { return drew_text_with(s.since_last_shot, expected); }))
        << "the exercise showed no " << expected;
    // The lines are joined with line breaks, so each part looked for must stand within one line of
    // the working.
    std::string worked;
    for (const KeyLine& line : answer_key())
        if (line.kind == KeyLine::Kind::working) worked += line.text + "\n";
    for (const std::string& part : std::vector<std::string>{
             "c₁·m₁·(t₁ − t) = c₂·m₂·(t − t₂)", "(385·1·100 + 4186·1·20) / (385·1 + 4186·1)", "122220 / 4571",
             std::string("≈ ") + expected + " °C", "Uczeń wpisał 25 °C"})
        EXPECT_NE(worked.find(part), std::string::npos) << part << " not in:\n" << worked;
    // The numbers the tour types are the ones the key works with.
    std::vector<std::string> typed;
    // Collects the non-empty typed lines in the order of the tour; an empty entry would shift the
    // four positions compared below.
    for (const Shown& s : shown)
        for (const testing::LogEvent& e : s.since_last_shot)
            if (e.kind == "line" && e.text && !e.text->empty()) typed.push_back(*e.text);
    ASSERT_GE(typed.size(), 4u);
    EXPECT_EQ(typed[0], tour_exercise.water_kg);
    EXPECT_EQ(typed[1], tour_exercise.water_celsius);
    EXPECT_EQ(typed[2], tour_exercise.copper_kg);
    EXPECT_EQ(typed[3], tour_exercise.pupil_celsius);
}

}  // namespace
}  // namespace zyr
