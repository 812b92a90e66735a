// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil hears on a whole tour: every text drawn or written said from the catalogue, in Polish with its
// letters, without decorations or pieces of figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogues.h"
#include "file_bytes.h"
#include "platform/code_page_852.h"
#include "quiz/question_bank.h"
#include "replay_log.h"

namespace zyr {
namespace {

std::vector<std::string> said(const ReplayResult& run) {
    std::vector<std::string> lines;
    for (const ReplayResult::TimedLine& t : run.spoken) lines.push_back(t.line.text);
    return lines;
}

const ReplayResult& tour() {
    static const ReplayResult run = testing::replay(testing::file_bytes(ZYR_LESSON_TOUR));
    return run;
}

// A refused number in the exercise and a wrong key in the test.
const ReplayResult& mistakes() {
    static const ReplayResult run = testing::replay(
        "Enter F8 F2 Enter \"0,5\" Enter \"1\" Enter \"20\" Enter \"1\" Enter Enter Enter \"25\" Enter Enter "
        "Esc Esc "
        "F9 Esc \"7\" Enter \"1\" Enter Enter");
    return run;
}

TEST(SpokenTour, EveryTextTheTourDrawsOrWritesHasAnEntry) {
    for (const ReplayResult* run : {&tour(), &mistakes()}) {
        ASSERT_GT(run->spoken.size(), 20u);
        for (const ReplayResult::TimedLine& t : run->spoken)
            EXPECT_EQ(t.line.source, SpokenLine::Source::catalogue)
                << "no entry for \"" << t.line.text << "\"";
    }
}

TEST(SpokenTour, EveryLineOfTheQuestionBankHasAnEntry) {
    const std::array<std::string_view, 1> contexts = {"test_run"};
    for (const BankQuestion& question : question_bank)
        for (const QuestionVariant& variant : question.variants) {
            std::vector<std::string_view> lines = {variant.question.text};
            for (const BankLine& option : variant.options) lines.push_back(option.text);
            for (std::string_view line : lines) {
                const std::string utf8 = cp852_to_utf8(line);
                const std::optional<CatalogueMatch> match = spoken_polish.lookup(contexts, utf8);
                EXPECT_TRUE(match && !match->text.empty()) << utf8;
            }
        }
}

// A few drawn texts of every kind of screen, each with what the live region said before (the drawn text as it
// is) and what is said now.
struct Sample {
    std::string_view drawn;
    std::string_view now;
};

TEST(SpokenTour, SaysEachScreenInPolishWithItsFiguresWhole) {
    const Sample samples[] = {
        {"< ENTER >", "Naciśnij Enter."},                                            // title
        {"Esc - W Y J S C I E", "Esc – Wyjście."},                                   // main menu
        {"F4 -  Cieplo wlasciwe", "F4 – Ciepło właściwe."},                          // main menu
        {"Esc -  WYJSCIE DO MENU GLOWNEGO", "Esc – wyjście do menu głównego."},      // temperature menu
        {"nalezy utozsamiac.", "należy utożsamiać."},                                // heat page
        {"Celsjusza, Kelvina i Farhenheita.", "Celsjusza, Kelvina i Fahrenheita."},  // temperature page
        {"Rozrozniamy trzy rodzje skal :", "Rozróżniamy trzy rodzaje skal:"},
        {"skala term.", "Skala termometru od 0 do 100 stopni."},  // its figure's labels
        {"Temp. w skali Celsjusza oznaczamy np. 45 C.",
         "Temperaturę w skali Celsjusza oznaczamy na przykład 45 °C."},
        {"termometr ze skala Kelvina", "Termometr ze skalą Kelvina od 240 do 340 K, zaznaczone 273,15 K."},
        {"Postawowa jednostka masy w ukladzie SI jest 1kg.",
         "Podstawową jednostką masy w układzie SI jest 1 kg."},
        {"m  t", "c = ΔE / (m·Δt),"},  // the last piece of the specific heat's formula
        {"c  - cieplo wlalciwe", "gdzie c – ciepło właściwe,"},
        {"Cieplo wlasciwe substancji (w temp. 20  C )",
         "Ciepło właściwe substancji w temperaturze 20 °C, w J/(kg·°C)."},
        {"193",
         "Substancja, temperatura topnienia w °C, ciepło topnienia w kJ/kg: alkohol etylowy −114 i 105; rtęć "
         "−39 i "
         "12; lód (woda) 0 i 334; naftalen 80 i 149; ołów 327 i 25; złoto 1063 i 64; żelazo 1535 i 270; "
         "wolfram "
         "3380 i 193."},  // the melting table, said a row at a time where its last number is drawn
        {"w temperaturze topnienia, okreslamy jako cieplo topnienia q .",
         "w temperaturze topnienia, określamy jako ciepło topnienia qₜ."},
        {"m", "q z indeksem w = ΔE / m."},
        {"Q", "J = W / Q."},  // the mechanical equivalent
        {"zyrkonada - \"rachunek zyskow\" i \"strat\" energii",
         "zyrkonadę – „rachunek zysków i strat” energii przez poszczególne ciała."},
        {"m  - masa cila cieplejszego,", "m₁ – masa ciała cieplejszego,"},
        {"2", "Q₁ = Q₂,"},  // the heat equation page's balance
        {"Budowa kalorymetru", "Rysunek: budowa kalorymetru:"},
        {"<wcisnij - ENTER>", "Naciśnij Enter."},
        {"2", "c₁·m₁·(t₁ − t) = c₂·m₂·(t − t₂)."},  // the exercise's formula
        {"1", "Masa wody m₂ = 1 kg."},              // a typed value, with its field
        {"26.7", "Wynik z komputera: temperatura końcowa t = 26,7 °C."},
        {"T  E  S  T", "Test."},
        {"PYTANIE 2", "Pytanie 2."},
        {"1.  -10  C", "1. −10 °C."},
        {"Odpowiedz bledna. Nalezalo wybrac odpowiedz nr 3 !!! - wcisnij ENTER",
         "Odpowiedź błędna. Należało wybrać odpowiedź numer 3. Naciśnij Enter."},
        {"ilosc odpowiedzi prawidliwych......=  5", "Liczba odpowiedzi prawidłowych: 5."},
        {"KONIEC  PROGRAMU", "Koniec programu."},
    };
    const std::vector<std::string> lines = said(tour());
    for (const Sample& s : samples) {
        SCOPED_TRACE(std::string(s.drawn));
        EXPECT_NE(s.drawn, s.now);
        EXPECT_NE(std::find(lines.begin(), lines.end(), s.now), lines.end()) << s.now;
    }
}

TEST(SpokenTour, SaysARefusedNumberAndAWrongKey) {
    const std::vector<std::string> lines = said(mistakes());
    for (std::string_view line : {"Nie przyjęto: 0,5. Wpisz liczbę większą od zera, w granicach zadania, z "
                                  "kropką zamiast przecinka, i "
                                  "naciśnij Enter.",
                                  "Wybrałeś zły klawisz. Musisz wybrać klawisz 1, 2 lub 3."})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

// Nothing of the drawing's own marks reaches the ear: key hints' brackets and stars, spaced letters, padding,
// the exclamation marks, a figure's lone pieces (a degree sign, a subscript), a formula split or said twice.
TEST(SpokenTour, SaysNoDecorationOrPieceOfAFigure) {
    const std::vector<std::string> lines = said(tour());
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        for (std::string_view mark : {"<", ">", "*", "!!!", "  ", "W Y", "T  E", "--"})
            EXPECT_EQ(line.find(mark), std::string::npos) << mark;
        EXPECT_GT(line.size(), 2u);  // "o", "1", "2", "W", "Q" alone
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "c₁·m₁·(t₁ − t) = c₂·m₂·(t − t₂)."), 1);
}

}  // namespace
}  // namespace zyr
