// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The three menus: the main one and the two of topics with pages of their own.
#pragma once

#include "kit/screen_id.h"

namespace zyr {

screen_id main_menu();
screen_id temperature_menu();
screen_id calorimetry_menu();

}  // namespace zyr
