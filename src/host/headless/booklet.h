// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The printable booklet: the tour's pictures in an A4 PDF, with a title page and a contents list by topic.
#pragma once

#include <functional>
#include <string>

#include "host/headless/replay.h"

namespace zyr {

// A4 in PDF points, and the pictures' scale: 0.75 pt a pixel, so each pixel is one dot at 96 dpi.
inline constexpr double a4_width_pt = 595.276;
inline constexpr double a4_height_pt = 841.89;
inline constexpr double booklet_pt_per_pixel = 0.75;
inline constexpr int booklet_pictures_per_page = 2;

// Runs program along the tour and writes the booklet; throws std::runtime_error when the file cannot be
// written, StoppedBySignal (host/stop_signals.h) on a stop signal, and leaves no part of the file either way.
ReplayEnd write_booklet(const std::string& path, const std::function<void()>& program);

}  // namespace zyr
