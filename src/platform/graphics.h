// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The BGI-style graphics calls the screens draw with. They act on the installed platform.
#pragma once

#include <string_view>

#include "platform/pc_keys.h"
#include "platform/types.h"

namespace zyr {

inline constexpr int DETECT = 0;

void initgraph(int& driver, int& mode, std::string_view directory);
void closegraph();

void setviewport(int x1, int y1, int x2, int y2, int clip);
void clearviewport();

void setcolor(int colour);
int getcolor();
void setfillstyle(FillPattern pattern, int colour);
void setlinestyle(LineStyle style, unsigned pattern, LineWidth width);

void putpixel(int x, int y, int colour);
int getpixel(int x, int y);
void line(int x1, int y1, int x2, int y2);
void rectangle(int x1, int y1, int x2, int y2);
void circle(int x, int y, int radius);
void floodfill(int x, int y, int border);

void settextstyle(Font font, TextDirection direction, int size);
TextStyle gettextstyle();
void outtextxy(int x, int y, std::string_view text);
int textwidth(std::string_view text);
int textheight(std::string_view text);

// Says where a button or a menu line for key was drawn (viewport-relative, like the drawing calls): the host
// may take a tap or a click there for the key until the area is painted over (a fill seeded inside it),
// cleared (clearviewport) or the mode changes. Nothing is drawn.
void key_area(int x1, int y1, int x2, int y2, PcKey key);

// Every drawing call starts with this: with graphics off it reports the error line and ends the program
// with 1.
void require_graphics();

}  // namespace zyr
