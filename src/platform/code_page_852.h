// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 852, the console's character set: its bytes 128-255 as Unicode, and UTF-8 text turned into it
// and back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zyr {

inline constexpr std::array<char32_t, 128> cp852_high = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x016F, 0x0107, 0x00E7, 0x0142, 0x00EB, 0x0150, 0x0151, 0x00EE,
    0x0179, 0x00C4, 0x0106, 0x00C9, 0x0139, 0x013A, 0x00F4, 0x00F6, 0x013D, 0x013E, 0x015A, 0x015B, 0x00D6,
    0x00DC, 0x0164, 0x0165, 0x0141, 0x00D7, 0x010D, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x0104, 0x0105, 0x017D,
    0x017E, 0x0118, 0x0119, 0x00AC, 0x017A, 0x010C, 0x015F, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x011A, 0x015E, 0x2563, 0x2551, 0x2557, 0x255D, 0x017B, 0x017C, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x0102, 0x0103, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x0111, 0x0110, 0x010E, 0x00CB, 0x010F, 0x0147, 0x00CD, 0x00CE, 0x011B, 0x2518, 0x250C,
    0x2588, 0x2584, 0x0162, 0x016E, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x0143, 0x0144, 0x0148, 0x0160, 0x0161,
    0x0154, 0x00DA, 0x0155, 0x0170, 0x00FD, 0x00DD, 0x0163, 0x00B4, 0x00AD, 0x02DD, 0x02DB, 0x02C7, 0x02D8,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x02D9, 0x0171, 0x0158, 0x0159, 0x25A0, 0x00A0,
};

// The byte that shows code point cp: printable ASCII as itself, the rest through the table.
constexpr std::optional<std::uint8_t> cp852_byte(char32_t cp) {
    if (cp >= 32 && cp < 127) return static_cast<std::uint8_t>(cp);
    for (std::size_t b = 0; b < cp852_high.size(); ++b)
        if (cp852_high[b] == cp) return static_cast<std::uint8_t>(0x80 + b);
    return std::nullopt;
}

enum class Utf8Fault : std::uint8_t { none, stray_byte, cut_short, overlong, surrogate, past_unicode };

// One strictly decoded UTF-8 sequence; on a fault, code_point is 0 and length 1 (the lead byte alone).
struct Utf8Decoded {
    char32_t code_point = 0;
    int length = 1;
    Utf8Fault fault = Utf8Fault::none;
};

// Decodes the sequence at text[i]: overlong forms, surrogates and code points past U+10FFFF are faults.
constexpr Utf8Decoded decode_utf8(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return {lead, 1, Utf8Fault::none};
    const int length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0) return {0, 1, Utf8Fault::stray_byte};
    char32_t cp = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return {0, 1, Utf8Fault::cut_short};
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    constexpr char32_t shortest_from[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < shortest_from[length]) return {0, 1, Utf8Fault::overlong};
    if (cp >= 0xD800 && cp <= 0xDFFF) return {0, 1, Utf8Fault::surrogate};
    if (cp > 0x10FFFF) return {0, 1, Utf8Fault::past_unicode};
    return {cp, length, Utf8Fault::none};
}

// Decodes one UTF-8 sequence at text[i], advancing i; a malformed byte gives U+FFFD.
constexpr char32_t next_code_point(std::string_view text, std::size_t& i) {
    const Utf8Decoded d = decode_utf8(text, i);
    i += static_cast<std::size_t>(d.length);
    return d.fault == Utf8Fault::none ? d.code_point : 0xFFFD;
}

// UTF-8 text as code page 852 bytes; characters the code page lacks are dropped.
inline std::string utf8_to_cp852(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();)
        if (auto byte = cp852_byte(next_code_point(utf8, i))) out.push_back(static_cast<char>(*byte));
    return out;
}

// Code page 852 bytes as UTF-8 text, for pages and logs that show it.
inline std::string cp852_to_utf8(std::string_view bytes) {
    std::string out;
    for (char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        const char32_t cp = byte < 0x80 ? byte : cp852_high[byte - 0x80];
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace zyr
