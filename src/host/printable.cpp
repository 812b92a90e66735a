// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/printable.h"

#include <cstdio>
#include <string>

#include "platform/code_page_852.h"

namespace zyr {

std::string printable(std::string_view bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size();) {
        const Utf8Decoded d = decode_utf8(bytes, i);
        // DEL (0x7F) and the C1 controls (0x80 to 0x9F) decode without a fault yet are not shown
        // as they are.
        const bool shown = d.fault == Utf8Fault::none &&
                           (d.code_point >= 0xA0 || (d.code_point >= 0x20 && d.code_point < 0x7F));
        if (shown) {
            out += bytes.substr(i, static_cast<std::size_t>(d.length));
        } else {
            char hex[5];
            // Without the cast a byte such as 0xC5 could be sign-extended and print as FFFFFFC5;
            // four characters and the NUL fill hex.
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(bytes[i]));
            out += hex;
        }
        i += static_cast<std::size_t>(d.length);
    }
    return out;
}

std::string printable_token(std::string_view bytes) {
    constexpr std::size_t most_shown = 200;
    if (bytes.size() <= most_shown) return "'" + printable(bytes) + "'";
    // bytes[cut] is the first byte left out: with a two-byte character at 199 and 200, cut falls
    // to 199.
    std::size_t cut = most_shown;
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    return "'" + printable(bytes.substr(0, cut)) + "...' (" + std::to_string(bytes.size()) + " bytes)";
}

}  // namespace zyr
