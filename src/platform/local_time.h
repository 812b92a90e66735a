// The machine's local time of day, as a real host gives it to the random source's seed.
#pragma once

#include "platform/types.h"

namespace zyr {

TimeOfDay local_time_of_day();

}  // namespace zyr
