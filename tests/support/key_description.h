// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// A translated key as one short line ("bytes 0 59", "fullscreen"), for tables of expected translations.
#pragma once

#include <string>

#include "platform/pc_keys.h"

namespace zyr {

inline std::string describe(const TranslatedKey& k) {
    switch (k.action) {
        case KeyAction::none:
            return "none";
        case KeyAction::toggle_fullscreen:
            return "fullscreen";
        case KeyAction::request_break:
            return "break";
        case KeyAction::bytes:
            break;
    }
    std::string s = "bytes";
    for (int i = 0; i < k.count; ++i) s += " " + std::to_string(k.bytes[i]);
    return s;
}

}  // namespace zyr
