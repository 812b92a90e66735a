// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the lesson is drawn and said in: its own Polish and each translation under po/.
#pragma once

#include <span>
#include <string_view>

#include "catalogue/catalogue.h"

namespace zyr {

struct Language {
    std::string_view code;     // "pl", "en": what --lang and ?lang= name, the catalogues' file names
    const Catalogue* drawn;    // null: the lesson's own Polish texts
    const Catalogue* spoken;   // null: nothing is said
    const Catalogue* booklet;  // the printed booklet's own words; null: its Polish ones
};

inline constexpr std::string_view lesson_language = "pl";

// Made at build time from the catalogues under po/ (tools/po_to_cpp.py --languages): "pl" first.
extern const std::span<const Language> language_table;

std::span<const Language> languages();
// Null for a code no catalogue has.
const Language* find_language(std::string_view code);
// What a language is said from: its own spoken catalogue, else the lesson's Polish one.
const Catalogue& spoken_catalogue(std::string_view code);

}  // namespace zyr
