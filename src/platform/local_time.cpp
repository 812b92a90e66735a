// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/local_time.h"

#include <chrono>
#include <ctime>

namespace zyr {

// Takes one reading of the system clock and splits it into local hours, minutes, seconds and
// hundredths, so the four fields describe the same instant.
TimeOfDay local_time_of_day() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // Milliseconds within the second are cut, not rounded: 567 gives 56.
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms / 10)};
}

}  // namespace zyr
