// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The places the screen shows now that stand for keys: kept while what was drawn there stays.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "platform/host.h"

namespace zyr {

class KeyAreas {
  public:
    // More than any screen draws (the main menu has ten lines); past it the oldest area goes.
    static constexpr std::size_t capacity = 16;

    void add(const KeyArea& area) {
        if (count_ == capacity) std::move(areas_.begin() + 1, areas_.end(), areas_.begin()), --count_;
        areas_[count_++] = area;
    }
    // Each returns whether an area went.
    bool drop_holding(Point p) {
        return drop_if([&](const KeyArea& a) {
            return p.x >= a.top_left.x && p.x <= a.bottom_right.x && p.y >= a.top_left.y &&
                   p.y <= a.bottom_right.y;
        });
    }
    bool drop_meeting(Point top_left, Point bottom_right) {
        return drop_if([&](const KeyArea& a) {
            return a.top_left.x <= bottom_right.x && a.bottom_right.x >= top_left.x &&
                   a.top_left.y <= bottom_right.y && a.bottom_right.y >= top_left.y;
        });
    }
    bool clear() {
        return drop_if([](const KeyArea&) { return true; });
    }

    std::span<const KeyArea> shown() const { return {areas_.data(), count_}; }

  private:
    template <typename Predicate>
    bool drop_if(Predicate going) {
        const auto kept = std::remove_if(areas_.begin(), areas_.begin() + count_, going);
        const std::size_t left = static_cast<std::size_t>(kept - areas_.begin());
        const bool dropped = left != count_;
        count_ = left;
        return dropped;
    }

    std::array<KeyArea, capacity> areas_{};
    std::size_t count_ = 0;
};

}  // namespace zyr
