// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues built into the program, one per PO file under po/ (po/DOMAIN/LANGUAGE.po).
#pragma once

#include "catalogue/catalogue.h"

namespace zyr {

// po/spoken/pl.po: what a pupil hears for each text the lesson draws or writes. msgctxt is the screen (the
// name its procedure has in the screen table), optionally with "@X,Y" for the one text drawn at that place
// (column,row for the text screen); the entries without msgctxt hold for every screen. An empty msgstr is
// said as nothing.
extern const Catalogue spoken_pl;
inline const Catalogue& spoken_polish = spoken_pl;

// po/drawn/en.po: the lesson in English, each text drawn or written in place of the Polish one (the msgid),
// with the same contexts; "@X,Y " before a msgstr draws it at its own point.
extern const Catalogue drawn_en;

}  // namespace zyr
