// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/catalogues.h"

namespace zyr {
namespace {

struct FormatCase {
    std::string_view format;
    std::string_view text;
    std::string_view msgstr;
    std::optional<std::string_view> filled;
};

TEST(CatalogueFormat, DirectivesTakeTheDrawnNumbersAndWords) {
    const FormatCase cases[] = {
        {"PYTANIE %d", "PYTANIE 10", "Pytanie %d.", "Pytanie 10."},
        {"PYTANIE %d", "PYTANIE -3", "Pytanie %d.", "Pytanie -3."},
        {"PYTANIE %d", "PYTANIE x", "Pytanie %d.", std::nullopt},
        {"PYTANIE %d", "PYTANIE 1 ", "Pytanie %d.", std::nullopt},        // nothing may follow the number
        {"punktow...= %d", "punktow...=  5", "%d punktów", "5 punktów"},  // the blanks of its width
        {"%d", "1.5", "%d", std::nullopt},
        {"%g", "26.7", "t = %g °C", "t = 26,7 °C"},  // the catalogue's decimal separator
        {"%g", "100", "%g", "100"},
        {"%g", "1.", "%g", std::nullopt},
        {"rejected: %s", "rejected: 0,5", "Nie przyjęto: %s.", "Nie przyjęto: 0,5."},
        {"%s i %s", "a i b i c", "%s / %s", "a / b i c"},  // the shortest first word that lets the rest match
        {"%d z %d", "3 z 10", "%2$d, %1$d", "10, 3"},      // msgstr takes them by number
        {"100%% %d", "100% 7", "%d%%", "7%"},
        {"100%% %d", "100%% 7", "%d", std::nullopt},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " / " + std::string(c.text));
        const std::optional<std::string> filled = fill_format(c.format, c.text, c.msgstr, ',');
        ASSERT_EQ(filled.has_value(), c.filled.has_value());
        if (filled) {
            EXPECT_EQ(*filled, *c.filled);
        }
    }
}

// Sorted by context, then msgid, as the generator writes them.
constexpr CatalogueEntry sample_entries[] = {
    {"", "Esc", "Wyjście", EntryForm::literal},
    {"", "strona", "", EntryForm::literal},
    {"menu", "%d", "liczba %d", EntryForm::c_format},
    {"menu", "1", "jeden", EntryForm::literal},
    {"menu", "Esc", "Wyjście z menu", EntryForm::literal},
    {"menu@5,7", "1", "indeks jeden", EntryForm::literal},
};
constexpr Catalogue sample{sample_entries, "pl", ','};

TEST(CatalogueLookup, TheMostParticularContextFirstAndInItTheLiteralEntry) {
    struct Case {
        std::array<std::string_view, 3> contexts;
        std::string_view text;
        std::optional<std::string_view> said;
    };
    const Case cases[] = {
        {{"menu@5,7", "menu", ""}, "1", "indeks jeden"},
        {{"menu@6,7", "menu", ""}, "1", "jeden"},       // no entry for that place: the screen's
        {{"menu@6,7", "menu", ""}, "42", "liczba 42"},  // the screen's format after its literal entries
        {{"menu@6,7", "menu", ""}, "Esc", "Wyjście z menu"},
        {{"main@1,1", "main", ""}, "Esc", "Wyjście"},  // the entry for every screen
        {{"main@1,1", "main", ""}, "strona", ""},      // found, said as nothing
        {{"main@1,1", "main", ""}, "42", std::nullopt},
        {{"main@1,1", "main", ""}, "Menu", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.contexts[1]) + " / " + std::string(c.text));
        const std::optional<CatalogueMatch> match = sample.lookup(c.contexts, c.text);
        ASSERT_EQ(match.has_value(), c.said.has_value());
        if (match) {
            EXPECT_EQ(match->text, *c.said);
        }
    }
    EXPECT_EQ(sample.find("menu", "%d")->text, "liczba %d");
    EXPECT_EQ(sample.find("menu", "2"), nullptr);
}

// The generator's order must be the lookup's: each entry of the built catalogue is found where it stands.
TEST(SpokenCatalogue, EveryEntryIsFoundByItsContextAndMsgid) {
    ASSERT_GT(spoken_polish.entries().size(), 300u);
    for (const CatalogueEntry& e : spoken_polish.entries()) {
        SCOPED_TRACE(std::string(e.context) + " / " + std::string(e.id));
        EXPECT_EQ(spoken_polish.find(e.context, e.id), &e);
    }
    EXPECT_EQ(spoken_polish.language(), "pl");
}

}  // namespace
}  // namespace zyr
