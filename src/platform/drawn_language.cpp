// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/drawn_language.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <tuple>
#include <utility>

#include "platform/code_page_852.h"

namespace zyr {

namespace {

bool has_letter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Setting bit 0x20 folds capitals onto small letters: 'A' (0x41) becomes 0x61, while '@'
        // gives 0x60 and '[' gives 0x7B, just outside the range. Bytes from 0x80 up all count as
        // letters, which covers accented ones in both UTF-8 and code page 852.
        return byte >= 0x80 || ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'z');
    });
}

// "@X,Y " at the start of a msgstr: the point, and the text after it.
std::optional<std::pair<Point, std::string_view>> own_point(std::string_view msgstr) {
    if (!msgstr.starts_with('@')) return std::nullopt;
    Point at;
    const char* end = msgstr.data() + msgstr.size();
    auto [after_x, x_error] = std::from_chars(msgstr.data() + 1, end, at.x);
    // The end is tested before the byte is read, as the number may be the last thing in the text.
    // Any misfit, such as a blank after the comma, means there is no point, and the msgstr is then
    // drawn whole.
    if (x_error != std::errc{} || after_x == end || *after_x != ',') return std::nullopt;
    auto [after_y, y_error] = std::from_chars(after_x + 1, end, at.y);
    if (y_error != std::errc{} || after_y == end || *after_y != ' ') return std::nullopt;
    return std::pair{at, msgstr.substr(static_cast<std::size_t>(after_y + 1 - msgstr.data()))};
}

}  // namespace

std::optional<TranslatedText> translated_text(const Catalogue& catalogue, std::string_view screen,
                                              TextSurface surface, Point at, std::string_view text) {
    // A letter is neither a blank nor a tab, so past this test first and last are real positions.
    // An empty text leaves here too.
    if (!has_letter(text)) return std::nullopt;
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    const std::string_view core = text.substr(first, last - first + 1);
    // For screen "heat" at 10,3 this is "heat@10,3". It needs a name of its own because contexts
    // holds a view of it during the lookup.
    const std::string place = std::string(screen) + "@" + std::to_string(at.x) + "," + std::to_string(at.y);
    const std::array<std::string_view, 3> contexts{place, screen, ""};
    const std::string id = surface == TextSurface::console ? cp852_to_utf8(core) : std::string(core);
    std::optional<CatalogueMatch> match = catalogue.lookup(contexts, id, FilledArguments::as_drawn);
    if (!match) return std::nullopt;

    TranslatedText out{at, {}};
    std::string_view translation = match->text;
    if (surface == TextSurface::graphics) {
        // Both the point and the shortened text are replaced together. The console does not look
        // for a point, so its text stays at the cell it was written to.
        if (const auto moved = own_point(translation)) std::tie(out.at, translation) = *moved;
    }
    out.text.reserve(text.size());
    out.text.append(text.substr(0, first)).append(translation);
    if (surface == TextSurface::graphics) {
        out.text.append(text.substr(last + 1));
    } else if (out.text.size() < text.size()) {
        // The trailing blanks are not copied on the console but made up by length: "  Masa  " has
        // 8 bytes, "  Mass" has 6 and gets 2 blanks. A longer translation is not cut and runs past
        // the original cells.
        out.text.resize(text.size(), ' ');
    }
    return out;
}

}  // namespace zyr
