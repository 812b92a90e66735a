// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The scales the temperature pages put on their thermometers, labels at their screen points.
#pragma once

#include <array>
#include <string_view>

#include "lessons/thermometer.h"

namespace zyr {

// Celsius from 0 to 100, 3 pixels a degree; the temperature page labels its zero "0", the Celsius page " 0".
constexpr std::array<scale_label, 11> celsius_0_100_labels(std::string_view zero) {
    return {{
        {zero, 504, 337},
        {"10", 505, 307},
        {"20", 505, 277},
        {"30", 505, 247},
        {"40", 505, 217},
        {"50", 505, 187},
        {"60", 505, 157},
        {"70", 505, 127},
        {"80", 505, 97},
        {"90", 505, 67},
        {"100", 501, 37},
    }};
}
inline constexpr std::array<scale_label, 11> temperature_page_labels = celsius_0_100_labels("0");
inline constexpr std::array<scale_label, 11> celsius_page_labels = celsius_0_100_labels(" 0");
inline constexpr thermometer_scale celsius_0_100_scale{350, 50, temperature_page_labels};
inline constexpr thermometer_scale celsius_page_scale{350, 50, celsius_page_labels};

// Kelvin from 240 K at y 350, 10 K a mark; 273.15 K stands at y 250.
inline constexpr std::array<scale_label, 11> kelvin_labels{{
    {"240", 501, 337},
    {"250", 501, 307},
    {"260", 501, 277},
    {"270", 501, 247},
    {"280", 501, 217},
    {"290", 501, 187},
    {"300", 501, 157},
    {"310", 501, 127},
    {"320", 501, 97},
    {"330", 501, 67},
    {"340", 501, 37},
}};
inline constexpr thermometer_scale kelvin_scale{350, 50, kelvin_labels};

// Celsius from -30 to 60 on the second thermometer, 60 pixels right; 0 C at y 250. Its zero is " 0" beside
// the Kelvin thermometer and "0" beside the Fahrenheit one.
constexpr std::array<scale_label, 10> celsius_minus_30_60_labels(std::string_view zero) {
    return {{
        {"-30", 562, 327},
        {"-20", 562, 297},
        {"-10", 562, 267},
        {zero, 565, 237},
        {"10", 565, 207},
        {"20", 565, 177},
        {"30", 565, 147},
        {"40", 565, 117},
        {"50", 565, 87},
        {"60", 565, 57},
    }};
}
inline constexpr std::array<scale_label, 10> celsius_beside_kelvin_labels = celsius_minus_30_60_labels(" 0");
inline constexpr std::array<scale_label, 10> celsius_beside_fahrenheit_labels =
    celsius_minus_30_60_labels("0");
inline constexpr thermometer_scale celsius_beside_kelvin_scale{340, 70, celsius_beside_kelvin_labels};
inline constexpr thermometer_scale celsius_beside_fahrenheit_scale{340, 70, celsius_beside_fahrenheit_labels};

// Fahrenheit, one degree a mark, 32 F at y 250; the highest mark (y 40) has no label.
inline constexpr std::array<scale_label, 10> fahrenheit_labels{{
    {"29", 505, 327},
    {"30", 505, 297},
    {"31", 505, 267},
    {"32", 505, 237},
    {"33", 505, 207},
    {"34", 505, 177},
    {"35", 505, 147},
    {"36", 505, 117},
    {"37", 505, 87},
    {"38", 505, 57},
}};
inline constexpr thermometer_scale fahrenheit_scale{340, 40, fahrenheit_labels};

}  // namespace zyr
