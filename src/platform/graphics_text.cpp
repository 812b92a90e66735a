// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The BGI-style text calls: text style, outtextxy and the text size queries.
#include <algorithm>
#include <optional>
#include <string>

#include "platform/drawn_language.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "platform/primitives.h"
#include "platform/text_metrics.h"

namespace zyr {

namespace {

TextFace current_face() {
    Platform& p = platform();
    const TextStyle& style = p.graphics.text_style;
    if (style.font == DEFAULT_FONT) return {nullptr, style};
    return {p.fonts.get(style.font, p.graphics.directory), style};
}

// Text frame (x along the text, y down from its top) to the screen; vertical text reads upward.
Point to_screen(Point at, Point p, TextDirection direction, int width) {
    if (direction == VERT_DIR) return {at.x + p.y, at.y + width - 1 - p.x};
    return {at.x + p.x, at.y + p.y};
}

}  // namespace

void settextstyle(Font font, TextDirection direction, int size) {
    Platform& p = platform();
    if (static_cast<int>(font) > static_cast<int>(SANS_SERIF_FONT)) font = DEFAULT_FONT;
    if (direction != VERT_DIR) direction = HORIZ_DIR;
    TextStyle style{font, direction, std::clamp(size, 1, 10)};
    // A font file that cannot be loaded leaves the bitmap font at its smallest size.
    if (font != DEFAULT_FONT && p.fonts.get(font, p.graphics.directory) == nullptr)
        style = {DEFAULT_FONT, direction, 1};
    p.graphics.text_style = style;
}

TextStyle gettextstyle() {
    return platform().graphics.text_style;
}

void outtextxy(int x, int y, std::string_view text) {
    require_graphics();
    Platform& p = platform();
    std::optional<TranslatedText> translated;
    if (p.drawn_texts)
        translated = translated_text(*p.drawn_texts, p.screen, TextSurface::graphics, {x, y}, text);
    const Point given{x, y};
    if (translated) {
        x = translated->at.x;
        y = translated->at.y;
    }
    const std::string_view source = translated ? text : std::string_view{};
    if (translated) text = translated->text;
    const GraphicsState& g = p.graphics;
    const Point at{x + g.viewport.area.x1, y + g.viewport.area.y1};
    const int colour = g.colour & 15;
    p.host.on_text({{x, y}, g.text_style, colour, text, source, translated ? given : Point{}});
    TextFace face = current_face();
    LaidOutText& laid = p.text_layout;
    lay_out(face, text, laid);
    const int width = laid.pen.back();
    // Text strokes are always solid and one pixel wide, whatever the line style.
    const Pen pen{static_cast<std::uint8_t>(colour), SOLID_LINE, NORM_WIDTH};
    for (const auto& s : laid.strokes)
        draw_line(p.display.pixels, to_screen(at, s.a, face.style.direction, width),
                  to_screen(at, s.b, face.style.direction, width), pen);
    p.display.touch();
}

// In another language, the width of the text drawn in place of this one (as a screen measures what it draws).
int textwidth(std::string_view text) {
    const Platform& p = platform();
    if (p.drawn_texts) {
        constexpr Point anywhere{-1, -1};  // no "SCREEN@X,Y" entry is meant, only the screen's own
        if (const std::optional<TranslatedText> t =
                translated_text(*p.drawn_texts, p.screen, TextSurface::graphics, anywhere, text))
            return text_width_px(current_face(), t->text);
    }
    return text_width_px(current_face(), text);
}

int textheight(std::string_view) {
    return text_height_px(current_face());
}

}  // namespace zyr
