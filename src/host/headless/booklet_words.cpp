// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/booklet_words.h"

#include <array>
#include <optional>
#include <span>

#include "platform/code_page_852.h"
#include "platform/drawn_language.h"

namespace zyr {

// Gives the booklet's phrases and the test's lines in one language. The constructor looks that
// language up once and keeps pointers to its two catalogues, one for the booklet's own phrases and
// one for the drawn texts. An unknown language leaves both null, and both methods then fall back
// to the Polish they were given.
BookletWords::BookletWords(std::string_view language) {
    if (const Language* l = find_language(language)) {
        booklet_ = l->booklet;
        drawn_ = l->drawn;
    }
}

std::string BookletWords::operator()(std::string_view polish, std::string_view context) const {
    if (!booklet_) return std::string(polish);
    const std::array<std::string_view, 2> contexts{context, ""};
    // Without a context, subspan(1) leaves just the empty one, so that it is not tried twice.
    const std::span<const std::string_view> tried =
        context.empty() ? std::span<const std::string_view>(contexts).subspan(1) : contexts;
    const std::optional<CatalogueMatch> match = booklet_->lookup(tried, polish);
    return match && !match->text.empty() ? match->text : std::string(polish);
}

std::string BookletWords::bank_line(std::string_view cp852_text) const {
    std::string_view text = cp852_text;
    if (drawn_) {
        // As the test writes it at its place on the text screen; the contexts of its lines are the screen's.
        if (const std::optional<TranslatedText> t =
                translated_text(*drawn_, "test_run", TextSurface::console, {3, 9}, cp852_text)) {
            const std::size_t end = t->text.find_last_not_of(' ');
            return t->text.substr(0, end == std::string::npos ? 0 : end + 1);
        }
    }
    // Blanks alone give npos, and so an empty string.
    const std::size_t end = text.find_last_not_of(' ');
    return cp852_to_utf8(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

}  // namespace zyr
