// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// A gettext catalogue compiled into the program (tools/po_to_cpp.py writes one from a PO file at build time,
// so nothing is read at run time): msgctxt, msgid and msgstr of each entry, looked up by the drawn text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zyr {

// A c_format msgid stands for many drawn texts: its %d, %s, %f directives match the numbers and words drawn
// in their places, and msgstr's own directives take them in the same order (or as %N$d, by number).
enum class EntryForm : std::uint8_t { literal, c_format };

struct CatalogueEntry {
    std::string_view context;  // msgctxt, empty when the entry has none
    std::string_view id;       // msgid, UTF-8
    std::string_view text;     // msgstr, UTF-8; empty is a meaning of its catalogue's own
    EntryForm form = EntryForm::literal;
};

// How a directive's number or word goes into msgstr: without the blanks of its width (to be said), or as it
// was drawn, blanks and all (to be drawn in its place).
enum class FilledArguments : std::uint8_t { trimmed, as_drawn };

struct CatalogueMatch {
    const CatalogueEntry* entry = nullptr;
    std::string text;  // msgstr, its directives filled in from the drawn text
};

class Catalogue {
  public:
    // entries sorted by context, then id, bytewise, as the generator writes them
    constexpr Catalogue(std::span<const CatalogueEntry> entries, std::string_view language,
                        char decimal_separator)
        : entries_(entries), language_(language), decimal_separator_(decimal_separator) {}

    // The entry of exactly this context and msgid, or null.
    const CatalogueEntry* find(std::string_view context, std::string_view id) const;

    // What the catalogue gives for a drawn text, trying the contexts in the order given (the most particular
    // first): in each, the literal entry of that msgid, then its c_format entries matched against the text.
    std::optional<CatalogueMatch> lookup(std::span<const std::string_view> contexts, std::string_view text,
                                         FilledArguments arguments = FilledArguments::trimmed) const;

    std::span<const CatalogueEntry> entries() const { return entries_; }
    std::string_view language() const { return language_; }

  private:
    std::span<const CatalogueEntry> entries_;
    std::string_view language_;
    char decimal_separator_;
};

// One c_format msgid matched against a text: the text its directives took, in order, or nothing.
std::optional<std::string> fill_format(std::string_view format, std::string_view text,
                                       std::string_view msgstr, char decimal_separator,
                                       FilledArguments arguments = FilledArguments::trimmed);

}  // namespace zyr
