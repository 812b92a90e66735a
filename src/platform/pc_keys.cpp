// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pc_keys.h"

#include <array>

namespace zyr {

namespace {

// What the BIOS puts in the key buffer: below 256 a character code, from 256 up 0 and the scan code.
constexpr std::uint16_t ext(std::uint16_t scan) {
    return 256 + scan;
}

struct KeyCodes {
    std::uint16_t plain, shift, ctrl, alt;
};

// One row per PcKey, in its order: the key alone, with Shift, with Ctrl, with Alt.
constexpr std::array<KeyCodes, 26> key_codes = {{
    {ext(59), ext(84), ext(94), ext(104)},     // F1
    {ext(60), ext(85), ext(95), ext(105)},     // F2
    {ext(61), ext(86), ext(96), ext(106)},     // F3
    {ext(62), ext(87), ext(97), ext(107)},     // F4
    {ext(63), ext(88), ext(98), ext(108)},     // F5
    {ext(64), ext(89), ext(99), ext(109)},     // F6
    {ext(65), ext(90), ext(100), ext(110)},    // F7
    {ext(66), ext(91), ext(101), ext(111)},    // F8
    {ext(67), ext(92), ext(102), ext(112)},    // F9
    {ext(68), ext(93), ext(103), ext(113)},    // F10
    {ext(133), ext(135), ext(137), ext(139)},  // F11
    {ext(134), ext(136), ext(138), ext(140)},  // F12
    {ext(71), ext(71), ext(119), ext(151)},    // Home
    {ext(72), ext(72), ext(141), ext(152)},    // Up
    {ext(73), ext(73), ext(132), ext(153)},    // PgUp
    {ext(75), ext(75), ext(115), ext(155)},    // Left
    {ext(77), ext(77), ext(116), ext(157)},    // Right
    {ext(79), ext(79), ext(117), ext(159)},    // End
    {ext(80), ext(80), ext(145), ext(160)},    // Down
    {ext(81), ext(81), ext(118), ext(161)},    // PgDn
    {ext(82), ext(82), ext(146), ext(162)},    // Ins
    {ext(83), ext(83), ext(147), ext(163)},    // Del
    {13, 13, 10, ext(28)},                     // Enter
    {27, 27, 27, ext(1)},                      // Esc
    {8, 8, 127, ext(14)},                      // Backspace
    {9, ext(15), ext(148), ext(165)},          // Tab
}};
static_assert(key_codes.size() == static_cast<std::size_t>(PcKey::tab) + 1, "one row per PcKey");

// Scan codes of the letter keys A..Z, which Alt with a letter types.
constexpr std::array<std::uint8_t, 26> letter_scans = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                       49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

constexpr TranslatedKey bytes_of(std::uint16_t code) {
    if (code >= 256) return {KeyAction::bytes, 2, {0, static_cast<std::uint8_t>(code - 256)}};
    return one_byte(static_cast<std::uint8_t>(code));
}

// The letter's place in the alphabet, 0..25, either case; -1 for anything else.
constexpr int letter_index(char32_t letter) {
    if (letter >= 'A' && letter <= 'Z') return static_cast<int>(letter - 'A');
    if (letter >= 'a' && letter <= 'z') return static_cast<int>(letter - 'a');
    return -1;
}

}  // namespace

TranslatedKey pc_key_bytes(PcKey key, KeyModifiers mods) {
    const KeyCodes& codes = key_codes[static_cast<std::size_t>(key)];
    if (holds(mods, KeyModifiers::alt)) return bytes_of(codes.alt);
    if (holds(mods, KeyModifiers::ctrl)) return bytes_of(codes.ctrl);
    return bytes_of(holds(mods, KeyModifiers::shift) ? codes.shift : codes.plain);
}

TranslatedKey ctrl_letter_bytes(char32_t letter) {
    const int index = letter_index(letter);
    if (index < 0) return {};
    return one_byte(static_cast<std::uint8_t>(index + 1));
}

TranslatedKey alt_letter_bytes(char32_t letter) {
    const int index = letter_index(letter);
    if (index < 0) return {};
    return bytes_of(ext(letter_scans[static_cast<std::size_t>(index)]));
}

}  // namespace zyr
