// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// A rectangle of palette indices: the 640 x 480 screen, or a tiny one in tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/types.h"

namespace zyr {

inline constexpr int screen_width = 640;
inline constexpr int screen_height = 480;
inline constexpr Rect whole_screen{0, 0, screen_width - 1, screen_height - 1};

class Framebuffer {
  public:
    Framebuffer(int width, int height) : width_(width), height_(height), pixels_(width * height, 0) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_; }

    std::uint8_t at(Point p) const { return pixels_[p.y * width_ + p.x]; }
    // Writes outside the rectangle are dropped: clipping at the edge is the framebuffer's job.
    void set(Point p, std::uint8_t colour) {
        if (contains(p)) pixels_[p.y * width_ + p.x] = colour & 15;
    }
    void fill(std::uint8_t colour) { pixels_.assign(pixels_.size(), colour & 15); }
    // Pixels x1..x2 of row y, cut to the rectangle: one row fill.
    void fill_span(int y, int x1, int x2, std::uint8_t colour) {
        x1 = std::max(x1, 0);
        x2 = std::min(x2, width_ - 1);
        if (y < 0 || y >= height_ || x1 > x2) return;
        std::memset(row(y) + x1, colour & 15, static_cast<std::size_t>(x2 - x1 + 1));
    }

    std::uint8_t* row(int y) { return pixels_.data() + y * width_; }
    const std::uint8_t* row(int y) const { return pixels_.data() + y * width_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace zyr
