// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/event_log.h"

#include <cstdio>
#include <initializer_list>

#include "host/headless/script.h"

namespace zyr {

// Builds the event part of the replay log's lines as plain strings, without the time in front.
// Fields are parted by single spaces, so texts, which may hold blanks, go through quote_text,
// while numbers and enum values are written in decimal. Nothing here keeps state: each line
// depends on its arguments alone.
std::string quote_text(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Unsigned first: where char is signed, a byte such as 0x9C would be negative and fail the
        // range test and the hex format.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte > 0x7E) {
            // Room for the backslash, the x, two digits and the closing null: byte 0x0A gives
            // \x0A.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::string text_event(const TextEvent& e) {
    return "text " + std::to_string(e.at.x) + " " + std::to_string(e.at.y) + " " +
           std::to_string(static_cast<int>(e.style.font)) + " " +
           std::to_string(static_cast<int>(e.style.direction)) + " " + std::to_string(e.style.size) + " " +
           std::to_string(e.colour) + " " + quote_text(e.text);
}

namespace {

// Each number brings its own leading space, so the result joins straight on to the call's name:
// {5, 7} gives " 5 7".
std::string numbers(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += " " + std::to_string(v);
    return out;
}

}  // namespace

std::string draw_event(const DrawEvent& e, int run) {
    const int style = static_cast<int>(e.line_style);
    const int width = static_cast<int>(e.line_width);
    switch (e.primitive) {
        case Primitive::putpixel:
            return "draw putpixel" + numbers({e.a.x, e.a.y, e.colour, run});
        case Primitive::line:
            return "draw line" + numbers({e.a.x, e.a.y, e.b.x, e.b.y, e.colour, style, width});
        case Primitive::rectangle:
            return "draw rectangle" + numbers({e.a.x, e.a.y, e.b.x, e.b.y, e.colour, style, width});
        case Primitive::circle:
            return "draw circle" + numbers({e.a.x, e.a.y, e.radius, e.colour});
        case Primitive::floodfill:
            return "draw floodfill" +
                   numbers({e.a.x, e.a.y, e.colour, static_cast<int>(e.fill_pattern), e.fill_colour});
        case Primitive::clearviewport:
            return "draw clearviewport" + numbers({e.a.x, e.a.y, e.b.x, e.b.y});
    }
    // Reached just by a value outside the cases above.
    return "draw";
}

std::string write_event(const WriteEvent& e) {
    return "write " + std::to_string(e.column) + " " + std::to_string(e.row) + " " +
           std::to_string(e.foreground) + " " + std::to_string(e.background) + " " + quote_text(e.text);
}

std::string key_event(std::string_view bytes) {
    std::string out = "key";
    // Unsigned, so that codes from 128 up are not written as negative numbers; an extended key of
    // 0 and 72 gives "key 0 72".
    for (char b : bytes) out += " " + std::to_string(static_cast<unsigned char>(b));
    return out;
}

std::string mode_event(DisplayMode mode) {
    return mode == DisplayMode::text ? "mode text" : "mode graphics";
}

std::string tone_event(int hz) {
    return hz == 0 ? "silence" : "tone " + std::to_string(hz);
}

std::string key_areas_event(std::span<const KeyArea> areas) {
    std::string event = "key_areas " + std::to_string(areas.size());
    for (const KeyArea& a : areas) {
        // Five fields for each area, the key's name and two corners, so a reader can split the
        // line by the count in front.
        event += " " + std::string(key_name(a.key));
        for (int v : {a.top_left.x, a.top_left.y, a.bottom_right.x, a.bottom_right.y})
            event += " " + std::to_string(v);
    }
    return event;
}

}  // namespace zyr
