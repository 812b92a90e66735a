// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The question bank as the test writes it: widths, option numbers, the one 8-bit letter, correct options.
#include <gtest/gtest.h>

#include <string>

#include "quiz/question_bank.h"
#include "quiz/quiz_run.h"

namespace zyr {
namespace {

// Builds the label that failure messages carry, so a failing check inside nested loops can be
// traced to its line: where(4, 2, "option 1") gives "question 4 variant 2 option 1".
std::string where(int question, int variant, std::string_view line) {
    return "question " + std::to_string(question) + " variant " + std::to_string(variant) + " " +
           std::string(line);
}

// The general width is 67, and the exceptions are 60 for question 1 variant 1, 78 for question 9
// variant 3 and 77 for the three variants of question 10. The conditions don't overlap, so their
// order is free. Changing a width in the bank means changing it here as well.
int expected_question_width(int question, int variant) {
    if (question == 1 && variant == 1) return 60;
    if (question == 9 && variant == 3) return 78;
    if (question == 10) return 77;
    return 67;
}

// Options share one width per question, whatever the variant or option number: 65 for question 10
// and 66 for the others.
int expected_option_width(int question) {
    return question == 10 ? 65 : 66;
}

// A bank line keeps its text without trailing blanks and its width apart, and padded() makes up
// the difference. "Jednostka ciepla jest ?" has 23 characters and width 60, so padded() must
// return 60 characters that begin with those 23. What padded() adds after the text is checked here
// by its length alone.
void expect_line(const BankLine& line, int width, const std::string& context) {
    EXPECT_EQ(line.width, width) << context;
    EXPECT_LE(line.text.size(), static_cast<std::size_t>(width)) << context << ": text longer than its width";
    EXPECT_FALSE(line.text.empty()) << context;
    // EXPECT_FALSE above records a failure but lets the function go on, and back() on an empty
    // string is undefined, hence the guard.
    if (!line.text.empty()) {
        EXPECT_NE(line.text.back(), ' ') << context << ": trailing blanks belong to the width";
    }
    EXPECT_EQ(padded(line).size(), static_cast<std::size_t>(width)) << context;
    EXPECT_EQ(padded(line).substr(0, line.text.size()), line.text) << context;
}

// Walks all 30 variants, 4 lines each. Questions, variants and options are counted from 1 in the
// bank's interface and in the messages.
TEST(QuestionBank, EveryLineIsWrittenToItsWidth) {
    for (int q = 1; q <= 10; ++q) {
        for (int v = 1; v <= 3; ++v) {
            const QuestionVariant& variant = bank_variant(q, v);
            expect_line(variant.question, expected_question_width(q, v), where(q, v, "question line"));
            for (int k = 1; k <= 3; ++k) {
                // k is the option number shown on the screen and the array starts at 0, so option
                // 1 is options[0].
                const BankLine& option = variant.options[k - 1];
                const std::string context = where(q, v, "option " + std::to_string(k));
                expect_line(option, expected_option_width(q), context);
                // The number is part of the option's own text: a digit, a dot and two blanks, so
                // option 2 must begin with "2.  ". Further blanks, as in "2.   273,15 K", belong
                // to the wording.
                EXPECT_EQ(option.text.substr(0, 4), std::to_string(k) + ".  ") << context;
            }
        }
    }
}

// Every variant of every question, its question line and options as the lesson quotes them (trailing blanks
// left out): the bank's texts against a reference of their own.
TEST(QuestionBank, QuotedVariantsReadAsWritten) {
    // The views point at string literals, which live as long as the program. In the table below,
    // words with the 8-bit letter are split into two literals because a hex escape takes in as
    // many hex digits as follow: written in one piece, the "c" of "cia" would become part of the
    // escape.
    struct Quoted {
        int question, variant;
        std::string_view lines[4];  // the question, then options 1-3
    };
    // clang-format off
    const Quoted quoted[] = {
        {1, 1, {"Jednostka ciepla jest ?", "1.  C", "2.  K", "3.  J"}},
        {1, 2, {"Cieplo i temperatura sa to ?", "1.  Dokladnie takie same pojecia.",
                "2.  W pewnych przypadkach moga byc to takie same pojecia.", "3.  Dwa rozne pojecia."}},
        {1, 3, {"Ilosc ciepla wyraza sie wzorem ?", "1.  Q = c * m", "2.  Q = c(t-to)",
                "3.  Q = c * m(t-to)"}},
        {2, 1, {"Temperatura topnienia lodu to ?", "1.  -10  C", "2.   273,15 K", "3.   10  C"}},
        {2, 2, {"Temperatura wrzenia wody to ?", "1.   276,15 K", "2.   373,15 K", "3.   0 K"}},
        {2, 3, {"Temperatura 50 C jest rownowazna temperaturze ?", "1.   50 K", "2.   323,15 K",
                "3.   150 K"}},
        {3, 1, {"Ciezar i masa ciala sa to ?", "1.  Dwa rozne pojecia.",
                "2.  W pewnych przypadkach moga byc to takie same pojecia.",
                "3.  Dokladnie takie same pojecia."}},
        {3, 2, {"Jednostka masy jest ?", "1.  kg", "2.  N", "3.  Nm"}},
        {3, 3, {"Mase ciala m mozna wyrazic wzorem ?", "1.  m = F/g   gdzie:  F-ciezar,  g-przysp. ziemskie",
                "2.  m = F     gdzie:  F-ciezar,", "3.  m = F*g   gdzie:  F-ciezar,  g-przysp. ziemskie"}},
        {4, 1, {"Jednostka ciepla wlasciwego jest ?", "1.  J", "2.  J/kg*  C", "3.  K"}},
        {4, 2, {"Cieplo wlasciwe jest ?", "1.  Wielko\x98" "cia jednakowa dla wszystkich substancji.",
                "2.  Wielko\x98" "cia charakterystyczna dla danej substancji.",
                "3.  W niektorych przypadkach jednakowa dla wszystkich substancji."}},
        {4, 3, {"Cieplo wla\x98" "ciwe wody wynosi ?", "1.  4186 J", "2.  4186 J/kg * C", "3.  4186 J/kg"}},
        {5, 1, {"Jak zmienia sie temp. w trakcie topnienia bryly lodu?",
                "1.  Jest stala az do stopienia calej bryly lodu.",
                "2.  Rosnie az do stopienia calej bryly lodu.",
                "3.  Maleje az do stopienia calej bryly lodu."}},
        {5, 2, {"Topnienie polega na ?", "1.  Zniszczeniu regularnej sieci krystalicznej ciala.",
                "2.  Krystalizacji ciala.", "3.  Czesciowej krystalizacji ciala."}},
        {5, 3, {"Na co jest zuzywana energia, dostarczona w procesie topnienia?",
                "1.  Powoduje zmiane sposobu ustawienia czasteczek.", "2.  Powoduje obnizenie temperwtury.",
                "3.  Powoduje wzrost temperatury."}},
        {6, 1, {"Jednostka ciepla topnienia jest ?", "1.  C", "2.  K", "3.  kJ/kg"}},
        {6, 2, {"Cieplo topnienia lodu wynosi ?", "1.  334 J/kg * C", "2.  334 J", "3.  334 kJ/kg"}},
        {6, 3, {"Cieplo topnienia zlota wynosi ?", "1.  64 K", "2.  64 J", "3.  64 kJ/kg"}},
        {7, 1, {"Jak zmienia sie temp. w trakcie wrzenia cieczy ?",
                "1.  Pozostaje stala, dopoki cala ciecz nie wyparuje", "2.  Rosnie", "3.  Maleje"}},
        {7, 2, {"Parowanie polega na ?", "1.  Wzroscie odleglosci pomiedzy czasteczkami cieczy.",
                "2.  Zmniejszeniu odleglosci pomiedzy czasteczkami cieczy.",
                "3.  Utrzymaniu odleglosci pomiedzy czasteczkami cieczy."}},
        {7, 3, {"Na co jest zuzywana energia, dostarczona w procesie wrzenia ?",
                "1.  Powoduje zmiane sposobu ustawienia czasteczek.", "2.  Powoduje obnizenie temperatury.",
                "3.  Powoduje wzrost temperatury."}},
        {8, 1, {"Zyrkonada nazywamy ?", "1.  Wykaz temperatur topnienia dla roznych substancji.",
                "2.  Rachunek zyskow i strat energii, przez poszczegolne ciala.",
                "3.  Stosunek ciezaru ciala do jego masy."}},
        {8, 2, {"Zyrkonada mozna wyrazic wzorem ?", "1.  c2*m1(t1-t)=c1*m2(t-t2)",
                "2.  c1*m1(t1-t)=c2*m2(t-t2)", "3.  c1*m2(t1-t)=c1*m2(t-t2)"}},
        {8, 3, {"Czy w zyrkonada nalezy uwzglednic wszystkie straty ciepla ?", "1.  Nie", "2.  Tak",
                "3.  Nie ma to zadnego znaczenia."}},
        {9, 1, {"Kalorymetr sluzy do ?", "1.  Pomiaru temperatury.", "2.  Pomiaru ciepla wlasciwego.",
                "3.  Przeprowadzenia tzw. ZYRKONADA."}},
        {9, 2, {"Warstwa powietrza pomiedzy naczyniami kalorymetru ma za zadanie ?",
                "1.  Zmniejszyc ciezar kalorymetru.", "2.  Zwiekszyc wymiane ciepla z otoczeniem.",
                "3.  Izolowac od wymiany ciepla z otoczeniem."}},
        {9, 3, {"Podkladki, na ktorych spoczywa naczynie wewnetrzne kalorymetru wykonane sa z ?",
                "1.  Materialu, ktorego przewodnosc cieplna nie ma znaczenia.",
                "2.  Materialu - dobrego przewodnika cieplnego.",
                "3.  Materialu - dobrego izolatora cieplnego."}},
        {10, 1, {"Mechaniczny rownowaznik pracy wyraza sie wzorem ?",
                "1.  J=Q/W  gdzie:  Q - cieplo , W - praca", "2.  J=W*Q  gdzie:  Q - cieplo , W - praca",
                "3.  J=W/Q  gdzie:  Q - cieplo , W - praca"}},
        {10, 2, {"Cieplo i prace wyraza sie w ?", "1.  J*C", "2.  J*kg", "3.  J"}},
        {10, 3, {"Wykonywanie pracy mechanicznej powoduje, ze ?",
                "1.  Energia wewnetrzna ciala nie ulega zmianie.", "2.  Energia wewnetrzna ciala maleje.",
                "3.  Energia wewnetrzna ciala wzrasta."}},
    };
    // clang-format on
    for (const Quoted& q : quoted) {
        const QuestionVariant& variant = bank_variant(q.question, q.variant);
        // Lines up the bank's texts in the order of Quoted::lines, the question at 0 and options
        // 1-3 after it, so the index l below is also the line number in the failure message.
        const std::string_view bank[4] = {variant.question.text, variant.options[0].text,
                                          variant.options[1].text, variant.options[2].text};
        for (int l = 0; l < 4; ++l)
            EXPECT_EQ(bank[l], q.lines[l]) << where(q.question, q.variant, "line " + std::to_string(l));
    }
}

// The question screen writes this line from column 3, so 78 characters end at column 3 + 78 - 1 =
// 80, the last one. With text and width equal, padded() has nothing to add and must return the
// text unchanged.
TEST(QuestionBank, LongestQuestionFillsTheRowToColumn80WithoutBlanks) {
    const BankLine& line = bank_variant(9, 3).question;
    EXPECT_EQ(line.text.size(), 78u);
    EXPECT_EQ(padded(line), line.text);
}

// correct_option() takes no variant, so the right answer has to stand at the same number in all
// three variants of a question. For question 4 that is option 2 whichever variant is drawn;
// reordering the options of a single variant would break this.
TEST(QuestionBank, CorrectOptionPerQuestion) {
    constexpr int expected[10] = {3, 2, 1, 2, 1, 3, 1, 2, 3, 3};
    for (int q = 1; q <= 10; ++q) EXPECT_EQ(correct_option(q), expected[q - 1]) << "question " << q;
}

// Only the three lines of question 4 hold the code page 852 letter; everything else is printable ASCII.
TEST(QuestionBank, OnlyThreeLinesHoldTheEightBitLetter) {
    // One line expected to hold the letter, and the word it has to stand in.
    struct Place {
        int question, variant, line;  // line 0 is the question, 1-3 the options
        std::string_view word;
    };
    // clang-format off
    const Place holders[] = {{4, 2, 1, "Wielko\x98" "cia"}, {4, 2, 2, "Wielko\x98" "cia"}, {4, 3, 0, "wla\x98" "ciwe"}};
    // clang-format on
    for (int q = 1; q <= 10; ++q) {
        for (int v = 1; v <= 3; ++v) {
            for (int l = 0; l <= 3; ++l) {
                const QuestionVariant& variant = bank_variant(q, v);
                const std::string_view text = l == 0 ? variant.question.text : variant.options[l - 1].text;
                const std::string context = where(q, v, "line " + std::to_string(l));
                // Stays null for a line not listed in holders. Otherwise it points into that
                // array, which outlives the loops.
                const Place* holder = nullptr;
                for (const Place& p : holders) {
                    if (p.question == q && p.variant == v && p.line == l) holder = &p;
                }
                int eight_bit = 0;
                // The bytes are read as unsigned char because plain char may be signed; 0x98 would
                // then be negative and would not equal the constant below.
                for (unsigned char ch : text) {
                    if (ch == 0x98) {
                        ++eight_bit;
                    } else {
                        // Accepts 0x20 (blank) to 0x7e, so control characters such as tabs fail,
                        // and so does another byte above 0x7f.
                        EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << context << ": byte " << int(ch);
                    }
                }
                // A listed line must hold the letter exactly once and an unlisted one not at all,
                // so both a lost letter and a stray one are caught.
                EXPECT_EQ(eight_bit, holder ? 1 : 0) << context;
                if (holder) {
                    // The count alone would pass with the letter in the wrong place; finding the
                    // whole word pins its position.
                    EXPECT_NE(text.find(holder->word), std::string_view::npos) << context;
                }
            }
        }
    }
}

// Four draws map onto three variants, with 0 and 1 both giving variant 1. When the draws are
// equally likely, variant 1 comes up in two cases of four and variants 2 and 3 in one each.
TEST(VariantDraw, DrawsZeroAndOneShowTheFirstVariant) {
    constexpr int expected[4] = {1, 1, 2, 3};
    for (int draw = 0; draw < 4; ++draw) EXPECT_EQ(variant_for_draw(draw), expected[draw]) << "draw " << draw;
}

}  // namespace
}  // namespace zyr
