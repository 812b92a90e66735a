// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's local time of day, as a real host gives it to the random source's seed.
#pragma once

#include "platform/types.h"

namespace zyr {

TimeOfDay local_time_of_day();

}  // namespace zyr
