// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The ten questions of the knowledge test, three variants each, with the number of the correct option.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zyr {

// Written padded with blanks to its width, which wipes out the previous question's longer line.
struct BankLine {
    // Views a string literal, which lives as long as the program, so the table owns no memory. One
    // byte takes one screen cell. Where a hex escape is followed by a letter that is also a hex
    // digit, the literal must be split, as in "Wielko\x98" "cia": unsplit, the c would be read as
    // part of the escape.
    std::string_view text;
    // Total length in bytes after padding, not the number of blanks to add. The first question's
    // 23 characters with width 60 get 37 blanks, while the third variant of question 9 is exactly
    // 78 long and gets none. Keep it at least as large as the text, since padded() does not
    // shorten a longer line.
    int width;
};

// One wording of a question with its own three options. The variants of a question can ask quite
// different things, so the options belong to the variant and cannot be mixed between variants.
struct QuestionVariant {
    BankLine question;
    // The option's number is typed into its text, so order matters: options[0] starts with "1.",
    // options[1] with "2." and options[2] with "3.". Swapping two entries means changing the
    // printed numbers too, and correct_option if the right answer moves.
    std::array<BankLine, 3> options;
};

struct BankQuestion {
    // Counts from 1, like the printed option numbers, so the matching entry is
    // options[correct_option - 1]. Question 1 holds 3, which picks "3.  J" in its first variant
    // and "3.  Dwa rozne pojecia." in its second. Moving the right answer in one variant alone
    // would make this number wrong for that variant, so all three must move together.
    int correct_option;  // the same position in every variant
    // Give all three variants in full. An aggregate with too few entries still compiles, and the
    // rest become empty lines of width 0 that show up only when that variant is drawn.
    std::array<QuestionVariant, 3> variants;
};

// Byte 0x98 is the letter s-acute of code page 852.
// clang-format off
inline constexpr std::array<BankQuestion, 10> question_bank = {{
    // Question 1
    {3, {{
        {{"Jednostka ciepla jest ?", 60},
         {{{"1.  C", 66},
           {"2.  K", 66},
           {"3.  J", 66}}}},
        {{"Cieplo i temperatura sa to ?", 67},
         {{{"1.  Dokladnie takie same pojecia.", 66},
           {"2.  W pewnych przypadkach moga byc to takie same pojecia.", 66},
           {"3.  Dwa rozne pojecia.", 66}}}},
        {{"Ilosc ciepla wyraza sie wzorem ?", 67},
         {{{"1.  Q = c * m", 66},
           {"2.  Q = c(t-to)", 66},
           {"3.  Q = c * m(t-to)", 66}}}},
    }}},
    // Question 2
    {2, {{
        {{"Temperatura topnienia lodu to ?", 67},
         {{{"1.  -10  C", 66},
           {"2.   273,15 K", 66},
           {"3.   10  C", 66}}}},
        {{"Temperatura wrzenia wody to ?", 67},
         {{{"1.   276,15 K", 66},
           {"2.   373,15 K", 66},
           {"3.   0 K", 66}}}},
        {{"Temperatura 50 C jest rownowazna temperaturze ?", 67},
         {{{"1.   50 K", 66},
           {"2.   323,15 K", 66},
           {"3.   150 K", 66}}}},
    }}},
    // Question 3
    {1, {{
        {{"Ciezar i masa ciala sa to ?", 67},
         {{{"1.  Dwa rozne pojecia.", 66},
           {"2.  W pewnych przypadkach moga byc to takie same pojecia.", 66},
           {"3.  Dokladnie takie same pojecia.", 66}}}},
        {{"Jednostka masy jest ?", 67},
         {{{"1.  kg", 66},
           {"2.  N", 66},
           {"3.  Nm", 66}}}},
        {{"Mase ciala m mozna wyrazic wzorem ?", 67},
         {{{"1.  m = F/g   gdzie:  F-ciezar,  g-przysp. ziemskie", 66},
           {"2.  m = F     gdzie:  F-ciezar,", 66},
           {"3.  m = F*g   gdzie:  F-ciezar,  g-przysp. ziemskie", 66}}}},
    }}},
    // Question 4
    {2, {{
        {{"Jednostka ciepla wlasciwego jest ?", 67},
         {{{"1.  J", 66},
           {"2.  J/kg*  C", 66},
           {"3.  K", 66}}}},
        {{"Cieplo wlasciwe jest ?", 67},
         {{{"1.  Wielko\x98" "cia jednakowa dla wszystkich substancji.", 66},
           {"2.  Wielko\x98" "cia charakterystyczna dla danej substancji.", 66},
           {"3.  W niektorych przypadkach jednakowa dla wszystkich substancji.", 66}}}},
        {{"Cieplo wla\x98" "ciwe wody wynosi ?", 67},
         {{{"1.  4186 J", 66},
           {"2.  4186 J/kg * C", 66},
           {"3.  4186 J/kg", 66}}}},
    }}},
    // Question 5
    {1, {{
        {{"Jak zmienia sie temp. w trakcie topnienia bryly lodu?", 67},
         {{{"1.  Jest stala az do stopienia calej bryly lodu.", 66},
           {"2.  Rosnie az do stopienia calej bryly lodu.", 66},
           {"3.  Maleje az do stopienia calej bryly lodu.", 66}}}},
        {{"Topnienie polega na ?", 67},
         {{{"1.  Zniszczeniu regularnej sieci krystalicznej ciala.", 66},
           {"2.  Krystalizacji ciala.", 66},
           {"3.  Czesciowej krystalizacji ciala.", 66}}}},
        {{"Na co jest zuzywana energia, dostarczona w procesie topnienia?", 67},
         {{{"1.  Powoduje zmiane sposobu ustawienia czasteczek.", 66},
           {"2.  Powoduje obnizenie temperwtury.", 66},
           {"3.  Powoduje wzrost temperatury.", 66}}}},
    }}},
    // Question 6
    {3, {{
        {{"Jednostka ciepla topnienia jest ?", 67},
         {{{"1.  C", 66},
           {"2.  K", 66},
           {"3.  kJ/kg", 66}}}},
        {{"Cieplo topnienia lodu wynosi ?", 67},
         {{{"1.  334 J/kg * C", 66},
           {"2.  334 J", 66},
           {"3.  334 kJ/kg", 66}}}},
        {{"Cieplo topnienia zlota wynosi ?", 67},
         {{{"1.  64 K", 66},
           {"2.  64 J", 66},
           {"3.  64 kJ/kg", 66}}}},
    }}},
    // Question 7
    {1, {{
        {{"Jak zmienia sie temp. w trakcie wrzenia cieczy ?", 67},
         {{{"1.  Pozostaje stala, dopoki cala ciecz nie wyparuje", 66},
           {"2.  Rosnie", 66},
           {"3.  Maleje", 66}}}},
        {{"Parowanie polega na ?", 67},
         {{{"1.  Wzroscie odleglosci pomiedzy czasteczkami cieczy.", 66},
           {"2.  Zmniejszeniu odleglosci pomiedzy czasteczkami cieczy.", 66},
           {"3.  Utrzymaniu odleglosci pomiedzy czasteczkami cieczy.", 66}}}},
        {{"Na co jest zuzywana energia, dostarczona w procesie wrzenia ?", 67},
         {{{"1.  Powoduje zmiane sposobu ustawienia czasteczek.", 66},
           {"2.  Powoduje obnizenie temperatury.", 66},
           {"3.  Powoduje wzrost temperatury.", 66}}}},
    }}},
    // Question 8
    {2, {{
        {{"Zyrkonada nazywamy ?", 67},
         {{{"1.  Wykaz temperatur topnienia dla roznych substancji.", 66},
           {"2.  Rachunek zyskow i strat energii, przez poszczegolne ciala.", 66},
           {"3.  Stosunek ciezaru ciala do jego masy.", 66}}}},
        {{"Zyrkonada mozna wyrazic wzorem ?", 67},
         {{{"1.  c2*m1(t1-t)=c1*m2(t-t2)", 66},
           {"2.  c1*m1(t1-t)=c2*m2(t-t2)", 66},
           {"3.  c1*m2(t1-t)=c1*m2(t-t2)", 66}}}},
        {{"Czy w zyrkonada nalezy uwzglednic wszystkie straty ciepla ?", 67},
         {{{"1.  Nie", 66},
           {"2.  Tak", 66},
           {"3.  Nie ma to zadnego znaczenia.", 66}}}},
    }}},
    // Question 9
    {3, {{
        {{"Kalorymetr sluzy do ?", 67},
         {{{"1.  Pomiaru temperatury.", 66},
           {"2.  Pomiaru ciepla wlasciwego.", 66},
           {"3.  Przeprowadzenia tzw. ZYRKONADA.", 66}}}},
        {{"Warstwa powietrza pomiedzy naczyniami kalorymetru ma za zadanie ?", 67},
         {{{"1.  Zmniejszyc ciezar kalorymetru.", 66},
           {"2.  Zwiekszyc wymiane ciepla z otoczeniem.", 66},
           {"3.  Izolowac od wymiany ciepla z otoczeniem.", 66}}}},
        {{"Podkladki, na ktorych spoczywa naczynie wewnetrzne kalorymetru wykonane sa z ?", 78},
         {{{"1.  Materialu, ktorego przewodnosc cieplna nie ma znaczenia.", 66},
           {"2.  Materialu - dobrego przewodnika cieplnego.", 66},
           {"3.  Materialu - dobrego izolatora cieplnego.", 66}}}},
    }}},
    // Question 10
    {3, {{
        {{"Mechaniczny rownowaznik pracy wyraza sie wzorem ?", 77},
         {{{"1.  J=Q/W  gdzie:  Q - cieplo , W - praca", 65},
           {"2.  J=W*Q  gdzie:  Q - cieplo , W - praca", 65},
           {"3.  J=W/Q  gdzie:  Q - cieplo , W - praca", 65}}}},
        {{"Cieplo i prace wyraza sie w ?", 77},
         {{{"1.  J*C", 65},
           {"2.  J*kg", 65},
           {"3.  J", 65}}}},
        {{"Wykonywanie pracy mechanicznej powoduje, ze ?", 77},
         {{{"1.  Energia wewnetrzna ciala nie ulega zmianie.", 65},
           {"2.  Energia wewnetrzna ciala maleje.", 65},
           {"3.  Energia wewnetrzna ciala wzrasta.", 65}}}},
    }}},
}};
// clang-format on

// Question 1 to 10, variant 1 to 3.
constexpr const QuestionVariant& bank_variant(int question, int variant) {
    // Both numbers count from 1, so bank_variant(4, 2) reads question_bank[3].variants[1]. at()
    // checks the range: a 0 turns into -1, then into a huge unsigned index, and throws
    // std::out_of_range, or stops compilation in a constant expression. The reference points into
    // the constant table and stays valid for the whole program.
    return question_bank.at(question - 1).variants.at(variant - 1);
}

// Needs no variant, because the position is shared by all variants of a question. The result
// counts from 1: correct_option(4) is 2. A question number outside 1 to 10 throws, as in
// bank_variant.
constexpr int correct_option(int question) {
    return question_bank.at(question - 1).correct_option;
}

// The text with its trailing blanks, as it is written on the screen.
inline std::string padded(const BankLine& line) {
    // Copies the text, since the view points at constant characters that cannot be extended in
    // place.
    std::string out(line.text);
    // Only ever lengthens: a text already at or over its width is returned whole, not cut. The
    // cast makes the comparison unsigned on both sides, so width must not be negative; a negative
    // one would become a huge size and make resize throw. For "1.  C" with width 66, 61 blanks are
    // appended.
    if (out.size() < static_cast<std::size_t>(line.width)) out.resize(line.width, ' ');
    return out;
}

}  // namespace zyr
