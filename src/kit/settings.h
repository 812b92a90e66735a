// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Settings fixed when the lesson is built.
#pragma once

namespace zyr {

inline constexpr const char* driver_directory = ZYR_DRIVER_DIRECTORY;
inline constexpr const char* credit_line_1 = ZYR_CREDIT_LINE_1;
inline constexpr const char* credit_line_2 = ZYR_CREDIT_LINE_2;

}  // namespace zyr
