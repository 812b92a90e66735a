// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/languages.h"

#include <array>

#include "catalogue/catalogues.h"

namespace zyr {

namespace {

const std::array<Language, 2> table{{
    {"pl", nullptr, &spoken_polish},
    {"en", &drawn_english, nullptr},
}};

}  // namespace

std::span<const Language> languages() {
    return table;
}

const Language* find_language(std::string_view code) {
    for (const Language& language : table)
        if (language.code == code) return &language;
    return nullptr;
}

}  // namespace zyr
