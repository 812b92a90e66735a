// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pc_keys.h"

#include <array>

namespace zyr {

namespace {

// Scan codes of F1..F12: plain, Shift, Ctrl, Alt.
struct FunctionScan {
    std::uint8_t plain, shift, ctrl, alt;
};
constexpr std::array<FunctionScan, 12> function_scans = {{
    {59, 84, 94, 104},
    {60, 85, 95, 105},
    {61, 86, 96, 106},
    {62, 87, 97, 107},
    {63, 88, 98, 108},
    {64, 89, 99, 109},
    {65, 90, 100, 110},
    {66, 91, 101, 111},
    {67, 92, 102, 112},
    {68, 93, 103, 113},
    {133, 135, 137, 139},
    {134, 136, 138, 140},
}};

// Home .. Del, in the order of PcKey.
constexpr std::array<std::uint8_t, 10> cursor_scans = {71, 72, 73, 75, 77, 79, 80, 81, 82, 83};

// Enter .. Tab, in the order of PcKey.
constexpr std::array<std::uint8_t, 4> key_bytes = {13, 27, 8, 9};

constexpr TranslatedKey scan(std::uint8_t code) {
    return {KeyAction::bytes, 2, {0, code}};
}

// When several modifiers are held, Alt wins over Ctrl and Ctrl over Shift: F1 with Ctrl and Shift
// gives 94. Meta has no column, so alone it leaves the plain code.
std::uint8_t function_scan(const FunctionScan& f, KeyModifiers mods) {
    if (holds(mods, KeyModifiers::alt)) return f.alt;
    if (holds(mods, KeyModifiers::ctrl)) return f.ctrl;
    return holds(mods, KeyModifiers::shift) ? f.shift : f.plain;
}

}  // namespace

TranslatedKey pc_key_bytes(PcKey key, KeyModifiers mods) {
    // The enumerator's value serves as a table index, so reordering PcKey means reordering the
    // tables with it.
    const auto index = static_cast<std::size_t>(key);
    if (key <= PcKey::f12) return scan(function_scan(function_scans[index], mods));
    // Testing the ranges in enumerator order lets each subtraction start its table at 0: left is
    // 15 and home 12, so entry 3 gives 75.
    if (key <= PcKey::del) return scan(cursor_scans[index - static_cast<std::size_t>(PcKey::home)]);
    return one_byte(key_bytes[index - static_cast<std::size_t>(PcKey::enter)]);
}

TranslatedKey ctrl_letter_bytes(char32_t letter) {
    // Folding to lower case first makes 'C' and 'c' both give 3.
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    if (letter < 'a' || letter > 'z') return {};
    return one_byte(static_cast<std::uint8_t>(letter - 'a' + 1));
}

}  // namespace zyr
