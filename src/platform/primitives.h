// Drawing on a framebuffer: lines with style and width, rectangles, circles, flood fill with patterns.
// These are pure functions of the framebuffer, so tests run them on tiny ones.
#pragma once

#include <cstdint>

#include "platform/framebuffer.h"
#include "platform/types.h"

namespace zyr {

struct Pen {
    std::uint8_t colour = WHITE;
    LineStyle style = SOLID_LINE;
    LineWidth width = NORM_WIDTH;
};

struct Fill {
    FillPattern pattern = SOLID_FILL;
    std::uint8_t colour = WHITE;
};

void draw_line(Framebuffer& fb, Point a, Point b, const Pen& pen);
void draw_rectangle(Framebuffer& fb, Point a, Point b, const Pen& pen);
void draw_circle(Framebuffer& fb, Point centre, int radius, std::uint8_t colour);
void flood_fill(Framebuffer& fb, Point seed, std::uint8_t border, const Fill& fill);

}  // namespace zyr
