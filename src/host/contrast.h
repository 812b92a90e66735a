// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's contrast, a host's choice: the program draws the same palette indices either way, and the
// host shows them through the standard palette or through one in which every text the lesson draws stands
// out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/types.h"

namespace zyr {

enum class Contrast : std::uint8_t { standard, high };

// Each index keeps its hue, so the figures keep their meaning (the red column, the blue water), and the
// yellow of the paragraphs stays yellow beside the white ones. The lightness of each was chosen against the
// pairs the screens draw their texts in and the lines and shapes that touch (contrast_tour_test); where one
// screen needs a colour light and another dark, each kind of screen has its palette, and the host shows the
// one of the screen it shows. For the pages: texts on black and on their panels, blue axes and thermometer
// glass on black.
inline constexpr Palette high_contrast_palette = {{
    {0x00, 0x00, 0x00},
    {0x35, 0x35, 0xFF},
    {0x00, 0x86, 0x00},
    {0x00, 0x80, 0x80},
    {0xE3, 0x00, 0x00},
    {0xCF, 0x00, 0xCF},
    {0x91, 0x47, 0x00},
    {0xFC, 0xFC, 0xFC},
    {0x56, 0x56, 0x56},
    {0x58, 0x58, 0xFF},
    {0x00, 0x94, 0x00},
    {0x54, 0xFF, 0xFF},
    {0xFF, 0x52, 0x52},
    {0xCF, 0x00, 0xCF},
    {0xFF, 0xFF, 0x60},
    {0xFF, 0xFF, 0xFF},
}};
// One colour of a palette given anew.
struct PaletteChange {
    int index;
    Rgb colour;
};

// The palette with some of its colours given anew: each screen's palette is the pages' one with its changes.
template <std::size_t count>
constexpr Palette changed(Palette palette, const PaletteChange (&changes)[count]) {
    for (const PaletteChange& c : changes) palette[static_cast<std::size_t>(c.index)] = c.colour;
    return palette;
}

// For the menus and the end screen: light blue and red are titles on black, magenta and brown grounds of
// their hatched yellow lines.
inline constexpr Palette high_contrast_menus =
    changed(high_contrast_palette, {
                                       {GREEN, {0x00, 0x83, 0x00}},
                                       {RED, {0xEB, 0x00, 0x00}},
                                       {MAGENTA, {0xC0, 0x00, 0xC0}},
                                       {BROWN, {0xA8, 0x54, 0x00}},
                                       {LIGHTBLUE, {0x62, 0x62, 0xFF}},
                                       {LIGHTGREEN, {0x4F, 0xFF, 0x4F}},
                                   });
// For the title: the menus' colours, its red a hatch under a yellow line and green the Enter button under
// yellow.
inline constexpr Palette high_contrast_title = changed(high_contrast_menus, {{RED, {0xE3, 0x00, 0x00}}});
// For the thermometer pages: the tube dark grey near black, so the columns and the glass stand out against
// it.
inline constexpr Palette high_contrast_thermometers =
    changed(high_contrast_palette, {
                                       {BLUE, {0x3A, 0x3A, 0xFF}},
                                       {BROWN, {0xA8, 0x54, 0x00}},
                                       {DARKGRAY, {0x0A, 0x0A, 0x0A}},
                                       {LIGHTGREEN, {0x4F, 0xFF, 0x4F}},
                                   });
// For the melting page: its panel dark grey near black under the red and blue particles.
inline constexpr Palette high_contrast_melting =
    changed(high_contrast_thermometers, {{BLUE, {0x50, 0x50, 0xFF}}});
// For the specific heat page: red and light blue are formula letters on black and grounds of yellow button
// labels, so its yellow (no paragraph there) is paler.
inline constexpr Palette high_contrast_specific_heat =
    changed(high_contrast_palette, {
                                       {RED, {0xEB, 0x00, 0x00}},
                                       {LIGHTBLUE, {0x5E, 0x5E, 0xFF}},
                                       {YELLOW, {0xFF, 0xFF, 0xD8}},
                                   });
// For the mechanical equivalent page: J = W/Q is red on the blue panel, so the panel stays near black and its
// yellow (no paragraph there) is paler.
inline constexpr Palette high_contrast_mechanical =
    changed(high_contrast_palette, {
                                       {BLUE, {0x00, 0x00, 0x48}},
                                       {RED, {0xE9, 0x00, 0x00}},
                                       {BROWN, {0xA8, 0x54, 0x00}},
                                       {LIGHTBLUE, {0x5D, 0x5D, 0xFF}},
                                       {LIGHTGREEN, {0x4F, 0xFF, 0x4F}},
                                       {YELLOW, {0xFF, 0xFF, 0xC0}},
                                   });
// For the test in text mode: light grey on blue, red and magenta cells.
inline constexpr Palette high_contrast_test =
    changed(high_contrast_palette, {
                                       {MAGENTA, {0xCC, 0x00, 0xCC}},
                                       {BROWN, {0xA8, 0x54, 0x00}},
                                       {LIGHTGREEN, {0x4F, 0xFF, 0x4F}},
                                   });

struct ScreenPalette {
    std::string_view screen;  // as the screen table names it
    const Palette& colours;
};

// Every screen not named here shows high_contrast_palette; the title, before the first screen, shows the
// menus' one, and the end screen follows the main menu.
inline constexpr ScreenPalette high_contrast_screens[] = {
    {"", high_contrast_title},
    {"main_menu", high_contrast_menus},
    {"temperature_menu", high_contrast_menus},
    {"calorimetry_menu", high_contrast_menus},
    {"temperature_page", high_contrast_thermometers},
    {"celsius_page", high_contrast_thermometers},
    {"kelvin_page", high_contrast_thermometers},
    {"fahrenheit_page", high_contrast_thermometers},
    {"melting_page", high_contrast_melting},
    {"specific_heat_page", high_contrast_specific_heat},
    {"mechanical_equivalent_page", high_contrast_mechanical},
    {"test_run", high_contrast_test},
};

// The palette a host shows for a screen ("" before the first one).
constexpr const Palette& palette_for(Contrast contrast, std::string_view screen) {
    if (contrast == Contrast::standard) return palette;
    for (const ScreenPalette& s : high_contrast_screens)
        if (s.screen == screen) return s.colours;
    return high_contrast_palette;
}

// "standard" or "high", as the command lines and the page spell them.
constexpr std::optional<Contrast> contrast_named(std::string_view name) {
    if (name == "standard") return Contrast::standard;
    if (name == "high") return Contrast::high;
    return std::nullopt;
}

}  // namespace zyr
