// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the BGI-style calls remember between calls: colours, styles, viewport.
#pragma once

#include <string>

#include "platform/framebuffer.h"
#include "platform/types.h"

namespace zyr {

struct Viewport {
    Rect area = whole_screen;
    bool clip = true;
};

struct GraphicsState {
    bool active = false;
    std::string directory;  // from initgraph: where the stroked fonts are looked for first
    int colour = WHITE;
    FillPattern fill_pattern = SOLID_FILL;
    int fill_colour = WHITE;
    LineStyle line_style = SOLID_LINE;
    LineWidth line_width = NORM_WIDTH;
    TextStyle text_style;
    Viewport viewport;
};

}  // namespace zyr
