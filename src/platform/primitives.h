// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing on a framebuffer: lines with style and width, rectangles, circles, flood fill with patterns.
// These are pure functions of the framebuffer, so tests run them on tiny ones.
#pragma once

#include <cstdint>
#include <vector>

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

// A clip is the Rect of pixels drawing may touch: the viewport when clipping is on, else the framebuffer;
// always cut down to the framebuffer itself.
Rect whole_of(const Framebuffer& fb);

// The 16-bit dash pattern of a line style, bit 15 first from the line's first end point.
std::uint16_t dash_bits(LineStyle style);

void draw_line(Framebuffer& fb, Point a, Point b, const Pen& pen);
void draw_rectangle(Framebuffer& fb, Point a, Point b, const Pen& pen);
void draw_circle(Framebuffer& fb, Point centre, int radius, std::uint8_t colour);
void flood_fill(Framebuffer& fb, Point seed, std::uint8_t border, const Fill& fill);

void draw_line(Framebuffer& fb, Point a, Point b, const Pen& pen, const Rect& clip);
void draw_rectangle(Framebuffer& fb, Point a, Point b, const Pen& pen, const Rect& clip);
void draw_circle(Framebuffer& fb, Point centre, int radius, std::uint8_t colour, const Rect& clip);
void flood_fill(Framebuffer& fb, Point seed, std::uint8_t border, const Fill& fill, const Rect& clip);

// The flood fill as an object that keeps its working memory from one fill to the next, so that once it has
// run a fill allocates nothing: the map of pixels painted, clean again after each fill, and the stack of
// spans still to look at.
class FloodFill {
  public:
    // A run of row y still to look at, found next to row y - dy (dy 0: the seed, which looks both ways).
    struct Span {
        int y, x1, x2, dy;
    };

    void operator()(Framebuffer& fb, Point seed, std::uint8_t border, const Fill& fill, const Rect& clip);

  private:
    std::vector<std::uint8_t> done_;
    std::vector<Span> todo_;
};

}  // namespace zyr
