// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The booklet's own words in the language it is printed in: each Polish phrase looked up in that language's
// booklet catalogue (po/booklet/CODE.po), a c-format one with the numbers and texts printed in its place; the
// test's questions and options as its drawn catalogue writes them. In Polish, and for a phrase without an
// entry, the Polish itself.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/languages.h"

namespace zyr {

class BookletWords {
  public:
    explicit BookletWords(std::string_view language = lesson_language);

    // context: "topic" for a caption's topic, none for the rest.
    std::string operator()(std::string_view polish, std::string_view context = {}) const;
    // One of the question bank's lines (code page 852) as the test writes it, without the blanks that pad it.
    std::string bank_line(std::string_view cp852_text) const;

  private:
    const Catalogue* booklet_ = nullptr;
    const Catalogue* drawn_ = nullptr;
};

}  // namespace zyr
