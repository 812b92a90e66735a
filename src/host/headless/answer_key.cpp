// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/answer_key.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "exercise/exercise.h"
#include "host/headless/tour.h"
#include "platform/code_page_852.h"
#include "quiz/question_bank.h"

namespace zyr {

namespace {

std::string number_text(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

void add_questions(std::vector<KeyLine>& key, const BookletWords& words) {
    using enum KeyLine::Kind;
    key.push_back({heading, words("Test: każde pytanie w trzech wariantach")});
    for (std::size_t q = 0; q < question_bank.size(); ++q) {
        const BankQuestion& question = question_bank[q];
        for (std::size_t v = 0; v < question.variants.size(); ++v) {
            const QuestionVariant& variant = question.variants[v];
            // The kind is spelled in full because the local variable question hides the enumerator
            // of that name.
            key.push_back({KeyLine::Kind::question,
                           words("Pytanie " + std::to_string(q + 1) + ", wariant " + std::to_string(v + 1) +
                                 ": " + words.bank_line(variant.question.text))});
            for (std::size_t o = 0; o < variant.options.size(); ++o) {
                // correct_option counts from 1 and o from 0: with correct_option 2, the option at
                // o = 1 is marked.
                const bool right = static_cast<int>(o) + 1 == question.correct_option;
                const std::string text = words.bank_line(variant.options[o].text);
                // The mark is joined on first, so words receives the whole marked line; other
                // options stay as bank_line gave them.
                key.push_back(
                    {right ? right_option : option, right ? words(text + right_option_mark) : text});
            }
        }
    }
}

// The worked exercise, for the numbers the tour types in and the specific heats the exercise assumes.
void add_exercise(std::vector<KeyLine>& key, const BookletWords& words) {
    using enum KeyLine::Kind;
    // Parsed from the tour's own text, so the key follows when those numbers change; stod throws
    // if a text does not start with a number.
    const double m2 = std::stod(std::string(tour_exercise.water_kg));
    const double t2 = std::stod(std::string(tour_exercise.water_celsius));
    const double m1 = std::stod(std::string(tour_exercise.copper_kg));
    const double t1 = t_copper, c1 = heat_copper, c2 = heat_water;
    const auto n = number_text;
    key.push_back({heading, words("Ćwiczenie z kalorymetrem dla liczb wpisanych w tym zeszycie")});
    key.push_back({working, words("Dane: woda m₂ = " + n(m2) + " kg o temperaturze t₂ = " + n(t2) +
                                  " °C, miedź m₁ = " + n(m1) + " kg o temperaturze t₁ = " + n(t1) + " °C;")});
    key.push_back({working, words("ciepło właściwe wody c₂ = " + n(c2) + " J/(kg·°C), miedzi c₁ = " + n(c1) +
                                  " J/(kg·°C).")});
    key.push_back({working, words("Bilans cieplny: ciepło oddane przez miedź = ciepło pobrane przez wodę,")});
    key.push_back({working, words("c₁·m₁·(t₁ − t) = c₂·m₂·(t − t₂),  stąd  t = (c₁·m₁·t₁ + c₂·m₂·t₂) / "
                                  "(c₁·m₁ + c₂·m₂).")});
    // These two are only printed. The result comes from final_temperature, so the formula here and
    // the one there must change together.
    const double above = c1 * m1 * t1 + c2 * m2 * t2, below = c1 * m1 + c2 * m2;
    key.push_back({working, "t = (" + n(c1) + "·" + n(m1) + "·" + n(t1) + " + " + n(c2) + "·" + n(m2) + "·" +
                                n(t2) + ") / (" + n(c1) + "·" + n(m1) + " + " + n(c2) + "·" + n(m2) +
                                ") = " + n(above) + " / " + n(below) + " ≈ " +
                                tenths_text(final_temperature(m2, t2, m1)) + " °C."});
    key.push_back(
        {working, words("Uczeń wpisał " + std::string(tour_exercise.pupil_celsius) +
                        " °C; program obliczył " + tenths_text(final_temperature(m2, t2, m1)) + " °C.")});
}

}  // namespace

// Lines print in list order, so the order of these calls puts the questions before the exercise.
std::vector<KeyLine> answer_key(const BookletWords& words) {
    std::vector<KeyLine> key;
    add_questions(key, words);
    add_exercise(key, words);
    return key;
}

}  // namespace zyr
