// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken catalogues of the translated languages against the Polish one: the same entries (each text the
// lesson draws is said in every language), said in that language's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalogue/catalogues.h"
#include "catalogue/languages.h"

namespace zyr {
namespace {

TEST(SpokenLanguages, EveryPolishEntryIsSaidInEachLanguage) {
    const Language* polish = find_language(lesson_language);
    ASSERT_NE(polish, nullptr);
    ASSERT_NE(polish->spoken, nullptr);
    int languages_checked = 0;
    for (const Language& language : languages()) {
        if (language.code == lesson_language || !language.spoken) continue;
        ++languages_checked;
        SCOPED_TRACE(std::string(language.code));
        for (const CatalogueEntry& e : polish->spoken->entries()) {
            const CatalogueEntry* said = language.spoken->find(e.context, e.id);
            if (!said) {
                ADD_FAILURE() << "no entry for \"" << e.id << "\" in context \"" << e.context << "\"";
                continue;
            }
            EXPECT_EQ(said->form, e.form) << e.id;
            // Said as nothing where Polish says nothing (a figure's piece, a decoration), and the reverse.
            EXPECT_EQ(said->text.empty(), e.text.empty())
                << e.context << " \"" << e.id << "\": \"" << said->text << "\"";
        }
        EXPECT_EQ(language.spoken->entries().size(), polish->spoken->entries().size());
    }
    EXPECT_GE(languages_checked, 1);
}

// A language is said from its own catalogue; one without a spoken catalogue, and an unknown code, from
// Polish.
TEST(SpokenLanguages, EachLanguageIsSaidFromItsOwnCatalogue) {
    EXPECT_EQ(spoken_catalogue("en").language(), "en");
    EXPECT_EQ(spoken_catalogue("pl").language(), "pl");
    EXPECT_EQ(spoken_catalogue("xx").language(), "pl");
}

// English words only: no Polish letter is left in what an English voice says.
TEST(SpokenLanguages, EnglishSaysNoPolishLetter) {
    const Language* english = find_language("en");
    ASSERT_NE(english, nullptr);
    ASSERT_NE(english->spoken, nullptr);
    for (const CatalogueEntry& e : english->spoken->entries()) {
        for (std::string_view letter : {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Ł", "Ś", "Ż"})
            EXPECT_EQ(std::string_view(e.text).find(letter), std::string_view::npos)
                << e.id << ": " << e.text;
    }
}

}  // namespace
}  // namespace zyr
