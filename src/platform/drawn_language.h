// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson drawn in another language than its own Polish: each text a screen draws or writes is looked up
// in a catalogue of drawn texts (po/drawn/LANGUAGE.po) and the translation is drawn in its place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "platform/types.h"

namespace zyr {

enum class TextSurface : std::uint8_t { graphics, console };

// What is drawn instead: at the point given (a graphics text may have its own), the translation within the
// blanks that stood around the Polish text; on the console padded with blanks to the Polish text's length, so
// that it covers the same cells.
struct TranslatedText {
    Point at;
    std::string text;
};

// Looked up as the spoken catalogue is: msgctxt "SCREEN@X,Y" (COLUMN,ROW on the console), then "SCREEN", then
// none; the msgid is the text without the blanks and tabs around it, UTF-8 (the console's bytes are code page
// 852). A msgstr beginning "@X,Y " draws at that point instead. Nothing for a text without a letter (numbers,
// dashes, the figures' symbols) or without an entry: it is drawn as the screen gave it.
std::optional<TranslatedText> translated_text(const Catalogue& catalogue, std::string_view screen,
                                              TextSurface surface, Point at, std::string_view text);

}  // namespace zyr
