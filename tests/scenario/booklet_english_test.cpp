// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The booklet printed in English: its answer key holds every variant of every question as the English test
// writes it (the catalogue's own msgstr), the right option marked in English, and not one Polish letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/languages.h"
#include "host/headless/answer_key.h"
#include "platform/code_page_852.h"
#include "quiz/question_bank.h"

namespace zyr {
namespace {

// The English line the catalogue gives for a bank line: its msgstr for the line without its padding.
std::string english_line(const BankLine& line) {
    const Catalogue& drawn = *find_language("en")->drawn;
    const std::string id = cp852_to_utf8(line.text);
    const CatalogueEntry* entry = drawn.find("test_run", id);
    return entry ? std::string(entry->text) : "(no entry for " + id + ")";
}

TEST(EnglishBooklet, AnswerKeyHoldsEveryVariantInEnglish) {
    const std::vector<KeyLine> key = answer_key(BookletWords("en"));
    int variants = 0;
    for (std::size_t q = 0; q < question_bank.size(); ++q) {
        for (std::size_t v = 0; v < 3; ++v) {
            const QuestionVariant& variant = question_bank[q].variants[v];
            const std::string title = "Question " + std::to_string(q + 1) + ", variant " +
                                      std::to_string(v + 1) + ": " + english_line(variant.question);
            const auto at = std::ranges::find_if(key, [&](const KeyLine& l) { return l.text == title; });
            ASSERT_NE(at, key.end()) << title;
            ASSERT_GE(key.end() - at, 4) << title;
            ++variants;
            for (int o = 0; o < 3; ++o) {
                const bool right = o + 1 == question_bank[q].correct_option;
                const std::string option = english_line(variant.options[o]);
                EXPECT_EQ(at[1 + o].text, right ? option + "  \u2190 the right answer" : option) << title;
            }
        }
    }
    EXPECT_EQ(variants, 30);
    for (const KeyLine& line : key) {
        for (std::string_view letter : {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Ł", "Ś", "Ż", "Ć"})
            EXPECT_EQ(line.text.find(letter), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace zyr
