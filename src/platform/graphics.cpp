// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The BGI-style graphics calls except text: start and close, viewport, colours, styles and the primitives.
#include "platform/graphics.h"

#include "platform/console.h"
#include "platform/platform.h"
#include "platform/primitives.h"

namespace zyr {

namespace {

// What detection reports: the VGA driver in its 640 x 480, 16-colour mode.
constexpr int detected_driver = 9;
constexpr int detected_mode = 9;

// The host hears of every change to the key areas.
void key_areas_changed(bool changed) {
    Platform& p = platform();
    if (changed) p.host.on_key_areas(p.key_areas.shown());
}

void show(DisplayMode mode) {
    Platform& p = platform();
    // Staying in the same mode does nothing, so the key areas are dropped here just when the mode
    // really changes.
    if (p.display.mode == mode) return;
    p.display.mode = mode;
    p.host.on_mode(mode);
    key_areas_changed(p.key_areas.clear());
}

std::uint8_t low_nibble(int colour) {
    // Colours wrap to the 16 of the palette: 17 becomes 1.
    return static_cast<std::uint8_t>(colour & 15);
}

// Where drawing may land: the viewport with clipping on, else the whole screen.
Rect drawing_clip(const GraphicsState& g) {
    return g.viewport.clip ? g.viewport.area : whole_screen;
}

Point on_screen(const GraphicsState& g, int x, int y) {
    // Callers give points relative to the viewport: with its corner at (100, 50), the point (5, 5)
    // lands on (105, 55).
    return {x + g.viewport.area.x1, y + g.viewport.area.y1};
}

Pen current_pen(const GraphicsState& g) {
    return {low_nibble(g.colour), g.line_style, g.line_width};
}

// Tells the host what was drawn, with the styles in force.
void report(Primitive primitive, Point a, Point b, int radius, int colour) {
    // The shape calls pass their points as the caller gave them, before the viewport offset and
    // clipping, so a shape that falls wholly outside is still reported.
    Platform& p = platform();
    const GraphicsState& g = p.graphics;
    p.host.on_draw({primitive, a, b, radius, low_nibble(colour), g.line_style, g.line_width, g.fill_pattern,
                    low_nibble(g.fill_colour)});
}

}  // namespace

void require_graphics() {
    if (platform().graphics.active) return;
    write_line("BGI Error: Graphics not initialized (use InitGraph)");
    end_program(1);
}

void initgraph(int& driver, int& mode, std::string_view directory) {
    Platform& p = platform();
    // A refused driver, or a host that cannot open graphics, leaves driver, mode and the graphics
    // state untouched, as the two results are written at the very end.
    if (driver != DETECT && driver != detected_driver) return;
    // The host is asked to open just when graphics is off; a repeated initgraph resets the state
    // and the picture over the one already open.
    if (!p.graphics.active && !p.host.open_graphics()) return;
    // This puts colours, styles and viewport back to their defaults. It also empties directory and
    // active, so both are set after it.
    p.graphics = GraphicsState{};
    p.graphics.active = true;
    p.graphics.directory = std::string(directory);
    p.display.pixels.fill(BLACK);
    // The areas are cleared here as well as in show, because show returns early when the screen is
    // already in graphics mode.
    key_areas_changed(p.key_areas.clear());
    p.console.cursor_x = 1;
    p.console.cursor_y = 1;
    show(DisplayMode::graphics);
    p.display.touch();
    driver = detected_driver;
    mode = detected_mode;
}

void closegraph() {
    Platform& p = platform();
    if (!p.graphics.active) return;
    // The flag alone goes off; colours, styles and viewport keep their values until the next
    // initgraph resets them. A second closegraph stops at the test above.
    p.graphics.active = false;
    show(DisplayMode::text);
    p.host.close_graphics();
    p.display.touch();
}

// Edges are pixels, so (0, 0, 640, 480) lies one past the screen and is refused like any other misfit.
void setviewport(int x1, int y1, int x2, int y2, int clip) {
    const Rect area{x1, y1, x2, y2};
    // A refused viewport leaves the previous one, with its clipping, in force.
    if (!whole_screen.contains(area)) return;
    platform().graphics.viewport = {area, clip != 0};
}

void clearviewport() {
    require_graphics();
    Platform& p = platform();
    const Rect& v = p.graphics.viewport.area;
    report(Primitive::clearviewport, {v.x1, v.y1}, {v.x2, v.y2}, 0, BLACK);
    // Both edges belong to the viewport, hence <=. The whole area is blanked whether clipping is
    // on or off, and the current fill style is not used.
    for (int y = v.y1; y <= v.y2; ++y) p.display.pixels.fill_span(y, v.x1, v.x2, BLACK);
    p.display.touch();
    key_areas_changed(p.key_areas.drop_meeting({v.x1, v.y1}, {v.x2, v.y2}));
}

void setcolor(int colour) {
    platform().graphics.colour = low_nibble(colour);
}

int getcolor() {
    return platform().graphics.colour;
}

void setfillstyle(FillPattern pattern, int colour) {
    GraphicsState& g = platform().graphics;
    g.fill_pattern = pattern;
    g.fill_colour = low_nibble(colour);
}

// The user pattern is not supported: only the four standard styles exist.
void setlinestyle(LineStyle style, unsigned /*pattern*/, LineWidth width) {
    GraphicsState& g = platform().graphics;
    // A style numbered above DASHED_LINE becomes solid, and a width other than THICK_WIDTH becomes
    // NORM_WIDTH, so the drawing code and the host do not meet those values.
    g.line_style = static_cast<int>(style) <= static_cast<int>(DASHED_LINE) ? style : SOLID_LINE;
    g.line_width = width == THICK_WIDTH ? THICK_WIDTH : NORM_WIDTH;
}

void putpixel(int x, int y, int colour) {
    require_graphics();
    Platform& p = platform();
    const GraphicsState& g = p.graphics;
    const Rect c = drawing_clip(g);
    report(Primitive::putpixel, {x, y}, {x, y}, 0, colour);
    const Point at = on_screen(g, x, y);
    // With a clipped viewport from (100, 100) to (199, 199), the point (150, 0) becomes (250, 100)
    // and is not set; with clipping off it is, as the limit is then the whole screen.
    if (c.contains(at)) p.display.pixels.set(at, low_nibble(colour));
    p.display.touch();
}

int getpixel(int x, int y) {
    require_graphics();
    Platform& p = platform();
    const Point at = on_screen(p.graphics, x, y);
    // Reading ignores viewport clipping. The bounds test is needed because Framebuffer::at does
    // not check its point, unlike set; a point off the screen reads as 0.
    return p.display.pixels.contains(at) ? p.display.pixels.at(at) : 0;
}

void line(int x1, int y1, int x2, int y2) {
    require_graphics();
    Platform& p = platform();
    const GraphicsState& g = p.graphics;
    report(Primitive::line, {x1, y1}, {x2, y2}, 0, g.colour);
    // The pen carries colour, style and width, while both ends are moved to screen coordinates to
    // match the clip rectangle, which is in them too.
    draw_line(p.display.pixels, on_screen(g, x1, y1), on_screen(g, x2, y2), current_pen(g), drawing_clip(g));
    p.display.touch();
}

void rectangle(int x1, int y1, int x2, int y2) {
    require_graphics();
    Platform& p = platform();
    const GraphicsState& g = p.graphics;
    report(Primitive::rectangle, {x1, y1}, {x2, y2}, 0, g.colour);
    draw_rectangle(p.display.pixels, on_screen(g, x1, y1), on_screen(g, x2, y2), current_pen(g),
                   drawing_clip(g));
    p.display.touch();
}

void circle(int x, int y, int radius) {
    require_graphics();
    Platform& p = platform();
    const GraphicsState& g = p.graphics;
    report(Primitive::circle, {x, y}, {x, y}, radius, g.colour);
    // Just the colour is passed on, not a pen, so the line style and width have no part in the
    // drawn outline.
    draw_circle(p.display.pixels, on_screen(g, x, y), radius, low_nibble(g.colour), drawing_clip(g));
    p.display.touch();
}

void floodfill(int x, int y, int border) {
    require_graphics();
    Platform& p = platform();
    const GraphicsState& g = p.graphics;
    report(Primitive::floodfill, {x, y}, {x, y}, 0, border);
    // The border is a colour that stops the fill, not the colour painted; that one comes from
    // setfillstyle together with the pattern.
    p.flood_fill(p.display.pixels, on_screen(g, x, y), low_nibble(border),
                 {g.fill_pattern, low_nibble(g.fill_colour)}, drawing_clip(g));
    p.display.touch();
    key_areas_changed(p.key_areas.drop_holding(on_screen(g, x, y)));  // painted over from inside
}

void key_area(int x1, int y1, int x2, int y2, PcKey key) {
    require_graphics();
    Platform& p = platform();
    // Areas are kept in screen coordinates, so a later setviewport does not move them, and
    // clearviewport and floodfill can compare them with screen points directly. They are not cut
    // to the viewport.
    p.key_areas.add({on_screen(p.graphics, x1, y1), on_screen(p.graphics, x2, y2), key});
    key_areas_changed(true);
}

}  // namespace zyr
