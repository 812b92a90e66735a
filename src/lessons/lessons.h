// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson pages.
#pragma once

#include "kit/screen_id.h"

namespace zyr {

// A page takes no arguments and returns a screen_id, the screen to go to next. Moving between
// pages is thus left to the caller, and a page need not call another.
screen_id heat_page();
screen_id temperature_page();
screen_id celsius_page();
screen_id kelvin_page();
screen_id fahrenheit_page();
screen_id mass_page();
screen_id specific_heat_page();
screen_id specific_heat_table_page();
screen_id melting_page();
screen_id melting_table_page();
screen_id vaporisation_page();
screen_id vaporisation_table_page();
screen_id mechanical_equivalent_page();
screen_id heat_exchange_page();
screen_id heat_equation_page();
screen_id calorimeter_page();

}  // namespace zyr
