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

// One colour of a palette given anew.
struct PaletteChange {
    int index;
    Rgb colour;
};

// The palette with some of its colours given anew: each screen's palette is the standard one with its
// changes.
template <std::size_t count>
constexpr Palette changed(Palette colours, const PaletteChange (&changes)[count]) {
    for (const PaletteChange& c : changes) colours[static_cast<std::size_t>(c.index)] = c.colour;
    return colours;
}

// Each screen's colours keep their hue and stay near their standard lightness, so the figures keep their
// meaning (the red column, the blue water) and the yellow paragraphs stay yellow beside the white ones;
// their lightness was found for each screen (contrast_palettes, a tool beside the tests) against the texts
// it draws and the figures that touch, and the projector's wash-out (a channel value or two moved by hand
// where its rounding fell just short). A screen not named below meets all of that in the standard palette.
// The title: its blue field and green Enter button under white and yellow texts.
inline constexpr Palette high_contrast_title = changed(palette, {
                                                                    {BLUE, {0x4F, 0x4F, 0xA6}},
                                                                    {GREEN, {0x29, 0x83, 0x29}},
                                                                });
// The menus: their hatch dark under the yellow lines and the light blue titles.
inline constexpr Palette high_contrast_main_menu = changed(palette, {
                                                                        {BLUE, {0x4F, 0x4F, 0xA6}},
                                                                        {MAGENTA, {0x21, 0x00, 0x40}},
                                                                        {LIGHTBLUE, {0x74, 0x6E, 0xE7}},
                                                                    });
inline constexpr Palette high_contrast_submenus = changed(palette, {
                                                                       {BLUE, {0x4F, 0x4F, 0xA6}},
                                                                       {BROWN, {0x40, 0x1C, 0x00}},
                                                                       {LIGHTBLUE, {0x80, 0x7D, 0xFA}},
                                                                   });
// The pages: the blue glass on black, red buttons under yellow labels.
inline constexpr Palette high_contrast_pages = changed(palette, {
                                                                    {BLUE, {0x4F, 0x4F, 0xA6}},
                                                                    {RED, {0x94, 0x3E, 0x36}},
                                                                });
inline constexpr Palette high_contrast_heat_equation = changed(palette, {{RED, {0x94, 0x3E, 0x36}}});
// The thermometer pages: the dark grey tube near black, so the columns and the glass stand out against it.
inline constexpr Palette high_contrast_thermometer = changed(palette, {
                                                                          {BLUE, {0x4E, 0x4B, 0xE8}},
                                                                          {RED, {0x94, 0x3E, 0x36}},
                                                                          {DARKGRAY, {0x16, 0x16, 0x16}},
                                                                      });
inline constexpr Palette high_contrast_celsius =
    changed(high_contrast_thermometer, {{GREEN, {0x22, 0x89, 0x1D}}});
// The Kelvin and Fahrenheit pages: the light blue tube dark under its white numbers, so the red column and
// the green capillary stand 3 : 1 out of it.
inline constexpr Palette high_contrast_two_scales = changed(palette, {
                                                                         {BLUE, {0x49, 0x49, 0xC8}},
                                                                         {GREEN, {0x22, 0x89, 0x1D}},
                                                                         {RED, {0xDB, 0x2A, 0x2A}},
                                                                         {DARKGRAY, {0x02, 0x02, 0x02}},
                                                                         {LIGHTBLUE, {0x02, 0x02, 0x97}},
                                                                         {YELLOW, {0xFF, 0xFF, 0x66}},
                                                                     });
inline constexpr Palette high_contrast_kelvin =
    changed(high_contrast_two_scales, {{LIGHTMAGENTA, {0xBA, 0x46, 0xB9}}});
// The melting page: the particles' panel black, the red and blue particles light on it.
inline constexpr Palette high_contrast_melting = changed(palette, {
                                                                      {BLUE, {0x63, 0x68, 0xE7}},
                                                                      {RED, {0xB6, 0x03, 0x03}},
                                                                      {DARKGRAY, {0x00, 0x00, 0x00}},
                                                                  });
// The specific heat page: red and light blue formula letters on black and grounds of yellow labels.
inline constexpr Palette high_contrast_specific_heat = changed(palette, {
                                                                            {RED, {0xE0, 0x28, 0x27}},
                                                                            {MAGENTA, {0xCC, 0x0E, 0xCC}},
                                                                            {LIGHTBLUE, {0x65, 0x65, 0xE1}},
                                                                            {YELLOW, {0xFF, 0xFF, 0xBD}},
                                                                        });
inline constexpr Palette high_contrast_specific_heat_table = changed(palette, {{CYAN, {0x28, 0x83, 0x83}}});
// The mechanical equivalent page: red J = W/Q on the blue panel, which stays dark.
inline constexpr Palette high_contrast_mechanical = changed(palette, {
                                                                         {BLUE, {0x00, 0x00, 0x40}},
                                                                         {RED, {0xE9, 0x09, 0x09}},
                                                                         {YELLOW, {0xFF, 0xFF, 0xBE}},
                                                                     });
// The exercise: white texts on its light magenta and green fields.
inline constexpr Palette high_contrast_exercise = changed(palette, {
                                                                       {BLUE, {0x4F, 0x4F, 0xA6}},
                                                                       {GREEN, {0x22, 0x89, 0x1D}},
                                                                       {RED, {0x94, 0x3E, 0x36}},
                                                                       {LIGHTGREEN, {0x21, 0x9A, 0x21}},
                                                                       {LIGHTMAGENTA, {0xBA, 0x46, 0xB9}},
                                                                   });
// The end screen: its light blue hatch dark under red KONIEC and yellow KONIEC PROGRAMU.
inline constexpr Palette high_contrast_end = changed(palette, {
                                                                  {BLUE, {0x4F, 0x4F, 0xA6}},
                                                                  {RED, {0xFF, 0x55, 0x55}},
                                                                  {LIGHTBLUE, {0x0E, 0x0E, 0x90}},
                                                              });
// The test in text mode: light grey on blue, red and magenta cells.
inline constexpr Palette high_contrast_test = changed(palette, {
                                                                   {BLUE, {0x4F, 0x4F, 0xA6}},
                                                                   {RED, {0x94, 0x3E, 0x36}},
                                                                   {MAGENTA, {0x96, 0x26, 0x94}},
                                                                   {LIGHTGRAY, {0xD1, 0xD1, 0xD1}},
                                                               });

// The end screen's name where a host looks up its palette, as the screen table names end_of_program.
inline constexpr std::string_view end_screen_name = "end_of_program";

struct ScreenPalette {
    std::string_view screen;  // as the screen table names it
    const Palette& colours;
};

// The title, before the first screen, is "".
inline constexpr ScreenPalette high_contrast_screens[] = {
    {"", high_contrast_title},
    {"main_menu", high_contrast_main_menu},
    {"temperature_menu", high_contrast_submenus},
    {"calorimetry_menu", high_contrast_submenus},
    {"calorimeter_page", high_contrast_pages},
    {"vaporisation_page", high_contrast_pages},
    {"heat_equation_page", high_contrast_heat_equation},
    {"temperature_page", high_contrast_thermometer},
    {"celsius_page", high_contrast_celsius},
    {"kelvin_page", high_contrast_kelvin},
    {"fahrenheit_page", high_contrast_two_scales},
    {"melting_page", high_contrast_melting},
    {"specific_heat_page", high_contrast_specific_heat},
    {"specific_heat_table_page", high_contrast_specific_heat_table},
    {"mechanical_equivalent_page", high_contrast_mechanical},
    {"calorimeter_exercise", high_contrast_exercise},
    {"test_run", high_contrast_test},
    {end_screen_name, high_contrast_end},
};

// The palette a host shows for a screen ("" before the first one).
constexpr const Palette& palette_for(Contrast contrast, std::string_view screen) {
    if (contrast == Contrast::standard) return palette;
    for (const ScreenPalette& s : high_contrast_screens)
        if (s.screen == screen) return s.colours;
    return palette;
}

// "standard" or "high", as the command lines and the page spell them.
constexpr std::optional<Contrast> contrast_named(std::string_view name) {
    if (name == "standard") return Contrast::standard;
    if (name == "high") return Contrast::high;
    return std::nullopt;
}

}  // namespace zyr
