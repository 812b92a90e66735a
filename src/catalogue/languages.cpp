// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/languages.h"

namespace zyr {

// Answers from language_table by exact code; spoken_catalogue searches again for lesson_language
// when the code is unknown or has no spoken catalogue.
std::span<const Language> languages() {
    return language_table;
}

const Language* find_language(std::string_view code) {
    for (const Language& language : language_table)
        if (language.code == code) return &language;
    return nullptr;
}

const Catalogue& spoken_catalogue(std::string_view code) {
    const Language* language = find_language(code);
    if (language == nullptr || language->spoken == nullptr) language = find_language(lesson_language);
    // The table must keep a "pl" row whose spoken is not null.
    return *language->spoken;
}

}  // namespace zyr
