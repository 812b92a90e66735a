// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page says a screen shows: the topic in the document's title and the canvas's label, in Polish.
#pragma once

#include <string_view>

namespace zyr {

struct ScreenTitle {
    std::string_view screen;  // the screen's name, as the replay log writes it
    std::string_view topic;
    std::string_view label;
};

// The title screen, shown before the first screen procedure starts.
inline constexpr ScreenTitle title_screen{"", "", "Strona tytułowa: Program edukacyjny Zyrkonada"};

// The row for a screen's name; the title screen's for a name the table lacks.
const ScreenTitle& screen_title(std::string_view screen);

}  // namespace zyr
