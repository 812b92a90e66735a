// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "kit/screen_kit.h"
#include "platform/console.h"
#include "platform/platform.h"

namespace zyr {

// Waits for a key that the current screen accepts and keeps the byte in the shared program state,
// where a page can still test it afterwards.
std::uint8_t& last_key() {
    return platform().program.last_key;
}

std::uint8_t key_loop(std::initializer_list<std::uint8_t> accepted) {
    // An empty accepted list would never end this loop.
    do {
        last_key() = read_key();
    } while (std::find(accepted.begin(), accepted.end(), last_key()) == accepted.end());
    return last_key();
}

}  // namespace zyr
