// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own icon: the desktop icon of this size, drawn by make_icon at build time
// (the build writes generated/window_icon.cpp).
#pragma once

#include <array>
#include <cstdint>

namespace zyr {

inline constexpr int window_icon_size_px = 48;

// 0xAARRGGBB, row by row from the top-left corner.
extern const std::array<std::uint32_t, window_icon_size_px * window_icon_size_px> window_icon_argb;

}  // namespace zyr
