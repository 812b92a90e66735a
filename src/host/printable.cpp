// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/printable.h"

#include <cstdio>

#include "platform/code_page_852.h"

namespace zyr {

std::string printable(std::string_view bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size();) {
        const Utf8Decoded d = decode_utf8(bytes, i);
        const bool shown = d.fault == Utf8Fault::none &&
                           (d.code_point >= 0xA0 || (d.code_point >= 0x20 && d.code_point < 0x7F));
        if (shown) {
            out += bytes.substr(i, static_cast<std::size_t>(d.length));
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(bytes[i]));
            out += hex;
        }
        i += static_cast<std::size_t>(d.length);
    }
    return out;
}

}  // namespace zyr
