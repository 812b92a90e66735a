// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Lines, rectangles, circles and flood fill on tiny framebuffers, pixel by pixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ascii_picture.h"
#include "platform/fill_patterns.h"
#include "platform/primitives.h"

namespace zyr {
namespace {

using testing::ascii;
using testing::picture;

// Draws lines, rectangles, circles and flood fills into small framebuffers and checks the pixels
// they leave. The table tests draw each case into a framebuffer of its own and compare the whole
// of it as text, through ascii(), where a dot is colour 0 and a hex digit any other colour;
// picture() goes the other way and builds the starting framebuffers. The sweeping tests run
// through many slopes, radii or border positions, mostly checking a property such as "the fill
// does not leak" instead of a drawn picture. Lines and circles are tested together with fills
// because a fill relies on their outlines being closed.
std::string where(Point a, Point b) {
    return "(" + std::to_string(a.x) + "," + std::to_string(a.y) + ")-(" + std::to_string(b.x) + "," +
           std::to_string(b.y) + ")";
}

// The framebuffer has the size given here, so expected must hold height rows of width characters.
// The order of a and b matters: a dash pattern starts at a.
struct LineCase {
    const char* what;
    int width, height;
    Point a, b;
    Pen pen;
    std::string expected;
};

TEST(GraphicsPrimitives, LinesInEachStyleAndWidth) {
    const Pen solid{1, SOLID_LINE, NORM_WIDTH};
    // The rows of the first case come from y = 3x/11 rounded: x = 1 gives 0.27 and stays in row 0,
    // x = 2 gives 0.55 and goes to row 1, x = 6 gives 1.64 and goes to row 2, x = 10 gives 2.73
    // and goes to row 3. In the colour case 0x1C is 28, and its low four bits are 12, drawn as
    // "c". The center style is 7 on, 3 off, 3 on, 3 off, which makes its 16.
    const std::vector<LineCase> cases = {
        {"shallow slope: one pixel a column, rounded to the nearest row",
         12,
         5,
         {0, 0},
         {11, 3},
         solid,
         ascii({"11..........", "..1111......", "......1111..", "..........11", "............"})},
        {"the same line drawn from its other end",
         12,
         5,
         {11, 3},
         {0, 0},
         solid,
         ascii({"11..........", "..1111......", "......1111..", "..........11", "............"})},
        {"a single point", 3, 3, {1, 1}, {1, 1}, solid, ascii({"...", ".1.", "..."})},
        {"level line drawn from right to left", 7, 1, {5, 0}, {1, 0}, solid, ascii({".11111."})},
        {"colour above 15 keeps its low four bits",
         4,
         1,
         {0, 0},
         {3, 0},
         {0x1C, SOLID_LINE, NORM_WIDTH},
         ascii({"cccc"})},
        {"dotted: two on, two off",
         12,
         1,
         {0, 0},
         {11, 0},
         {1, DOTTED_LINE, NORM_WIDTH},
         ascii({"11..11..11.."})},
        {"dotted from the right: the dashes start at the first end point",
         12,
         1,
         {11, 0},
         {0, 0},
         {1, DOTTED_LINE, NORM_WIDTH},
         ascii({"..11..11..11"})},
        {"center: long dash, short dash, repeating every 16",
         20,
         1,
         {0, 0},
         {19, 0},
         {1, CENTER_LINE, NORM_WIDTH},
         ascii({"1111111...111...1111"})},
        {"dashed: twelve on, four off",
         20,
         1,
         {0, 0},
         {19, 0},
         {1, DASHED_LINE, NORM_WIDTH},
         ascii({"111111111111....1111"})},
        {"dotted along a steep line counts steps, not columns",
         1,
         8,
         {0, 0},
         {0, 7},
         {1, DOTTED_LINE, NORM_WIDTH},
         ascii({"1", "1", ".", ".", "1", "1", ".", "."})},
        {"thick flat line: one row above and below",
         12,
         5,
         {1, 2},
         {10, 2},
         {1, SOLID_LINE, THICK_WIDTH},
         ascii({"............", ".1111111111.", ".1111111111.", ".1111111111.", "............"})},
        {"thick steep line: one column left and right",
         5,
         4,
         {2, 0},
         {2, 3},
         {1, SOLID_LINE, THICK_WIDTH},
         ascii({".111.", ".111.", ".111.", ".111."})},
        {"thick diagonal counts as flat: thickened up and down",
         6,
         5,
         {0, 0},
         {4, 4},
         {1, SOLID_LINE, THICK_WIDTH},
         ascii({"11....", "111...", ".111..", "..111.", "...11."})},
        {"thick dotted: the dashes are three pixels tall",
         8,
         3,
         {0, 1},
         {7, 1},
         {1, DOTTED_LINE, THICK_WIDTH},
         ascii({"11..11..", "11..11..", "11..11.."})},
        {"thick line along the top edge: the row above is clipped",
         6,
         3,
         {-3, 0},
         {9, 0},
         {1, SOLID_LINE, THICK_WIDTH},
         ascii({"111111", "111111", "......"})},
        {"line wholly beyond the left edge draws nothing",
         4,
         2,
         {-9, 0},
         {-1, 1},
         solid,
         ascii({"....", "...."})},
    };
    // A new framebuffer for each case, so that no pixel of an earlier line can show up in a later
    // picture.
    for (const LineCase& c : cases) {
        Framebuffer fb(c.width, c.height);
        draw_line(fb, c.a, c.b, c.pen);
        EXPECT_EQ(ascii(fb), c.expected) << c.what << " " << where(c.a, c.b);
    }
}

// Clipping must neither move the line nor restart its dashes. If the clipped line were computed
// afresh from where it enters the framebuffer, its rounding and its dash phase could both differ
// from those of the whole line.
TEST(GraphicsPrimitives, ClippedLineKeepsThePixelsOfTheWholeLine) {
    // The same line on a large framebuffer, shifted so the small one is a window into it.
    const Point a{-20, -7}, b{30, 12};
    // The shift puts the line at (0,3)-(50,22), wholly inside 60 x 30 even with the extra row of a
    // thick pen, so nothing of the large drawing is clipped.
    const Point shift{20, 10};
    // The dashed pen shows the phase: column 0 of the small framebuffer is step 20 of the line,
    // which is step 4 of the 16-step pattern. Columns 0 to 7 are therefore drawn and 8 to 11 left
    // blank, while a pattern restarted at the edge would draw all twelve.
    for (const Pen& pen : {Pen{1, SOLID_LINE, NORM_WIDTH}, Pen{1, DASHED_LINE, THICK_WIDTH}}) {
        Framebuffer small(12, 5);
        draw_line(small, a, b, pen);
        Framebuffer large(60, 30);
        draw_line(large, {a.x + shift.x, a.y + shift.y}, {b.x + shift.x, b.y + shift.y}, pen);
        // Cut the part of the large drawing that the small framebuffer stands for: columns 20 to
        // 31, rows 10 to 14.
        Framebuffer window(12, 5);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 12; ++x) window.set({x, y}, large.at({x + shift.x, y + shift.y}));
        EXPECT_EQ(ascii(small), ascii(window)) << "width " << static_cast<int>(pen.width);
    }
}

TEST(GraphicsPrimitives, LineStopsAtAClipRectangle) {
    Framebuffer fb(12, 3);
    // The thick line covers rows 0 to 2. The clip includes both its corners, so columns 3 to 8 of
    // rows 1 and 2 remain, and row 0 is cut although it lies on the framebuffer.
    draw_line(fb, {0, 1}, {11, 1}, {1, SOLID_LINE, THICK_WIDTH}, Rect{3, 1, 8, 2});
    EXPECT_EQ(ascii(fb), ascii({"............", "...111111...", "...111111..."}));
}

// A fill on one side of a line that crosses the whole framebuffer must not reach the other side: the line's
// diagonal steps must leave no 4-connected gap.
TEST(GraphicsPrimitives, EveryOnePixelLineClosesAFourConnectedFill) {
    // Both ends run over all 16 positions of two opposite edges, flat and steep, in both
    // directions: 16 x 16 x 2 x 2 = 1024 lines, from level to fully diagonal.
    constexpr int n = 16;
    const Fill fill{SOLID_FILL, 2};
    for (int from = 0; from < n; ++from) {
        for (int to = 0; to < n; ++to) {
            for (bool steep : {false, true}) {
                for (bool reversed : {false, true}) {
                    // A steep line is the flat one with x and y exchanged, so it joins the top and
                    // bottom edges instead of the left and right ones.
                    Point a = steep ? Point{from, 0} : Point{0, from};
                    Point b = steep ? Point{to, n - 1} : Point{n - 1, to};
                    // The ends are swapped because rounding could depend on the direction of
                    // drawing, and a gap might then appear one way only.
                    if (reversed) std::swap(a, b);
                    Framebuffer fb(n, n);
                    draw_line(fb, a, b, {1, SOLID_LINE, NORM_WIDTH});
                    // Seed in the first free pixel of the top row (flat) or the left column (steep).
                    Point seed{-1, -1};
                    // The first free pixel lies above a flat line or left of a steep one, even
                    // when the line itself begins in that row or column. For (0,0)-(15,3) the line
                    // takes the first pixels of row 0 and the seed comes right after them.
                    for (int i = 0; i < n && seed.x < 0; ++i) {
                        const Point p = steep ? Point{0, i} : Point{i, 0};
                        if (fb.at(p) == 0) seed = p;
                    }
                    // No free pixel is found only when the line covers the whole top row or left
                    // column, from = to = 0. It then has no near side to fill.
                    if (seed.x < 0) continue;
                    flood_fill(fb, seed, 1, fill);
                    // Past the line's pixel in each column (row, for steep lines) nothing is painted.
                    bool leaked = false;
                    for (int i = 0; i < n; ++i) {
                        // Each column (or row) is walked away from the seed's side, so colour 2 is
                        // expected before the line's pixel and is a leak after it. The flag starts
                        // again for each one because the line crosses each at its own height.
                        bool past = false;
                        for (int j = 0; j < n; ++j) {
                            const Point p = steep ? Point{j, i} : Point{i, j};
                            if (fb.at(p) == 1) past = true;
                            if (past && fb.at(p) == 2) leaked = true;
                        }
                    }
                    EXPECT_FALSE(leaked) << where(a, b) << "\n" << ascii(fb);
                }
            }
        }
    }
}

// The two points are opposite corners in either order, and both lie on the drawn edges.
struct RectangleCase {
    const char* what;
    int width, height;
    Point a, b;
    Pen pen;
    std::string expected;
};

TEST(GraphicsPrimitives, Rectangles) {
    // Shared by two cases, so that swapping the corners has to give the very same picture.
    const std::string one_pixel = ascii({"........", ".111111.", ".1....1.", ".111111.", "........"});
    // In the thick case each edge grows by one pixel to both sides: the left edge at x = 1 covers
    // columns 0 to 2 and the right one at x = 8 covers 7 to 9. That leaves columns 3 to 6 of rows
    // 3 to 5 blank.
    const std::vector<RectangleCase> cases = {
        {"one pixel wide, edges on both corners",
         8,
         5,
         {1, 1},
         {6, 3},
         {1, SOLID_LINE, NORM_WIDTH},
         one_pixel},
        {"corners given the other way round", 8, 5, {6, 3}, {1, 1}, {1, SOLID_LINE, NORM_WIDTH}, one_pixel},
        {"thick: three pixels wide with square outer corners",
         10,
         9,
         {1, 1},
         {8, 7},
         {1, SOLID_LINE, THICK_WIDTH},
         ascii({"1111111111", "1111111111", "1111111111", "111....111", "111....111", "111....111",
                "1111111111", "1111111111", "1111111111"})},
        {"a flat rectangle is one line",
         6,
         3,
         {1, 1},
         {4, 1},
         {1, SOLID_LINE, NORM_WIDTH},
         ascii({"......", ".1111.", "......"})},
    };
    for (const RectangleCase& c : cases) {
        Framebuffer fb(c.width, c.height);
        draw_rectangle(fb, c.a, c.b, c.pen);
        EXPECT_EQ(ascii(fb), c.expected) << c.what << " " << where(c.a, c.b);
    }
}

// The framebuffer is a square of size x size, and the outline is drawn in colour 1.
struct CircleCase {
    const char* what;
    int size;
    Point centre;
    int radius;
    std::string expected;
};

TEST(GraphicsPrimitives, SmallCircles) {
    // The clipped case is the lower right quarter of the radius 3 circle. Its offsets from the
    // centre are (3,0), (3,1), (2,2), (1,3) and (0,3), and the other three quarters fall off the
    // framebuffer.
    const std::vector<CircleCase> cases = {
        {"radius 0 is its centre", 3, {1, 1}, 0, ascii({"...", ".1.", "..."})},
        {"radius 1 (the multiplication dot)", 3, {1, 1}, 1, ascii({".1.", "1.1", ".1."})},
        {"radius 3",
         7,
         {3, 3},
         3,
         ascii({"..111..", ".1...1.", "1.....1", "1.....1", "1.....1", ".1...1.", "..111.."})},
        {"clipped at the top-left corner",
         5,
         {0, 0},
         3,
         ascii({"...1.", "...1.", "..1..", "11...", "....."})},
        {"a negative radius draws nothing", 3, {1, 1}, -1, ascii({"...", "...", "..."})},
    };
    for (const CircleCase& c : cases) {
        Framebuffer fb(c.size, c.size);
        draw_circle(fb, c.centre, c.radius, 1);
        EXPECT_EQ(ascii(fb), c.expected) << c.what;
    }
}

// For each radius: exactly r across and r down from the centre, and a closed outline for a 4-connected fill
// from inside and from outside.
TEST(GraphicsPrimitives, EveryCircleSpansItsRadiusAndClosesAFill) {
    // The largest circle, radius 45 about (50,50), spans 5 to 95. The margin left around it keeps
    // (0,0) outside each circle and lets the outer fill pass all the way round.
    constexpr int size = 101;
    const Point c{50, 50};
    for (int r = 0; r <= 45; ++r) {
        Framebuffer fb(size, size);
        draw_circle(fb, c, r, 1);
        // The bounds start inverted, so a circle that draws nothing leaves x1 = 101 and x2 = -1
        // and fails the checks below.
        int x1 = size, x2 = -1, y1 = size, y2 = -1;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (fb.at({x, y}) == 1) {
                    x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
                }
        EXPECT_EQ(x1, c.x - r) << "radius " << r;
        EXPECT_EQ(x2, c.x + r) << "radius " << r;
        EXPECT_EQ(y1, c.y - r) << "radius " << r;
        EXPECT_EQ(y2, c.y + r) << "radius " << r;
        // Radius 0 is just the centre pixel, which has no inside: a fill seeded there would start
        // on the border and paint nothing.
        if (r == 0) continue;

        // Each fill works on its own copy of the bare outline, otherwise the second would meet the
        // pixels painted by the first.
        Framebuffer inside = fb;
        flood_fill(inside, c, 1, {SOLID_FILL, 2});
        // The centre being painted shows that the fill did run; without this the leak check on the
        // corner would also pass for a fill that does nothing.
        EXPECT_EQ(inside.at(c), 2) << "radius " << r;
        EXPECT_EQ(inside.at({0, 0}), 0) << "fill from the centre leaked, radius " << r;
        Framebuffer outside = fb;
        flood_fill(outside, {0, 0}, 1, {SOLID_FILL, 2});
        EXPECT_EQ(outside.at(c), 0) << "fill from outside leaked in, radius " << r;
    }
}

// The fill is bounded by pixels of the border colour alone; whatever other colours before holds
// are open to it.
struct FillCase {
    const char* what;
    Framebuffer before;
    Point seed;
    std::uint8_t border;
    Fill fill;
    std::string expected;
};

TEST(GraphicsPrimitives, FloodFill) {
    const Framebuffer box = picture({"........", ".111111.", ".1....1.", ".111111.", "........"});
    const Fill red{SOLID_FILL, 2};
    // With border 3 the box's own outline of 1 is no obstacle, so the whole framebuffer is
    // painted. In the refill case the region already holds colour 2, so the colour cannot tell
    // visited pixels from unvisited ones. The close dots set columns 2, 4 and 6 of row 2, and the
    // old colour 5 between them becomes 0. The last seed, x = 8, is one past the final column.
    const std::vector<FillCase> cases = {
        {"inside a rectangle",
         box,
         {3, 2},
         1,
         red,
         ascii({"........", ".111111.", ".122221.", ".111111.", "........"})},
        {"outside the same rectangle: all around it, not in it",
         box,
         {0, 0},
         1,
         red,
         ascii({"22222222", "21111112", "21....12", "21111112", "22222222"})},
        {"seed on the border: nothing", box, {1, 1}, 1, red, ascii(box)},
        {"a border of another colour does not bound it",
         box,
         {3, 2},
         3,
         red,
         ascii({"22222222", "22222222", "22222222", "22222222", "22222222"})},
        {"a diagonal border closes the corner: no way through its diagonal steps",
         picture({"...1....", "..1.....", ".1......", "1......."}),
         {0, 0},
         1,
         red,
         ascii({"2221....", "221.....", "21......", "1......."})},
        {"other colours inside are painted over",
         picture({"11111111", "1.5.7..1", "1.....e1", "11111111"}),
         {1, 1},
         1,
         red,
         ascii({"11111111", "12222221", "12222221", "11111111"})},
        {"a winding region: down, across, up and down again",
         picture({"1111111111", "1..1.....1", "1..1.111.1", "1..1.1.1.1", "1....1...1", "1111111111"}),
         {1, 1},
         1,
         red,
         ascii({"1111111111", "1221222221", "1221211121", "1221212121", "1222212221", "1111111111"})},
        {"refilling a region already in the fill colour ends",
         picture({"1111", "1221", "1221", "1111"}),
         {1, 1},
         1,
         red,
         ascii({"1111", "1221", "1221", "1111"})},
        {"close dots: set bits in the colour, clear bits colour 0, aligned to the screen",
         picture({"11111111", "15555551", "15555551", "15555551", "11111111"}),
         {3, 2},
         1,
         {CLOSE_DOT_FILL, 2},
         ascii({"11111111", "1......1", "1.2.2.21", "1......1", "11111111"})},
        {"empty fill paints colour 0",
         picture({"111", "151", "111"}),
         {1, 1},
         1,
         {EMPTY_FILL, 2},
         ascii({"111", "1.1", "111"})},
        {"seed outside the framebuffer: nothing", box, {8, 2}, 1, red, ascii(box)},
    };
    for (const FillCase& c : cases) {
        // A copy, because the case is const and the expected pictures assume an untouched start.
        Framebuffer fb = c.before;
        flood_fill(fb, c.seed, c.border, c.fill);
        EXPECT_EQ(ascii(fb), c.expected) << c.what;
    }
}

// The title screen and every menu: XHATCH in colour 4 inside a colour-4 frame. The fill's own colour-4
// pixels must not split the region.
TEST(GraphicsPrimitives, PatternFillInTheBorderColourFillsTheWholeRegion) {
    Framebuffer fb(12, 10);
    // The frame runs along the outermost pixels, which leaves columns 1 to 10 of rows 1 to 8 to
    // the fill.
    draw_rectangle(fb, {0, 0}, {11, 9}, {RED, SOLID_LINE, NORM_WIDTH});
    // Border and fill share one colour, so the fill has to tell pixels it painted from the real
    // border. The hatch repeats every eight columns: row 1 gets columns 1, 6 and 9. Taken as
    // border, such pixels would close off the cell around the seed and leave the rest blank.
    flood_fill(fb, {5, 5}, RED, {XHATCH_FILL, RED});
    EXPECT_EQ(ascii(fb),
              ascii({"444444444444", "44....4..4.4", "4.4..4....44", "4..44......4", "4..44......4",
                     "4.4..4....44", "44....4..4.4", "4......44..4", "4......44..4", "444444444444"}));
}

TEST(GraphicsPrimitives, FillStaysInsideAClipRectangle) {
    Framebuffer fb(8, 4);
    // There is no pixel of border colour 1 here, so the clip alone bounds the fill, to columns 2
    // to 5 of rows 1 and 2.
    flood_fill(fb, {3, 1}, 1, {SOLID_FILL, 2}, Rect{2, 1, 5, 2});
    EXPECT_EQ(ascii(fb), ascii({"........", "..2222..", "..2222..", "........"}));
    Framebuffer untouched(8, 4);
    // The seed is on the framebuffer but outside the clip, and the fill must not move it to the
    // nearest pixel inside.
    flood_fill(untouched, {0, 0}, 1, {SOLID_FILL, 2}, Rect{2, 1, 5, 2});
    EXPECT_EQ(ascii(untouched), ascii(Framebuffer(8, 4))) << "seed outside the clip rectangle";
}

// A run is followed to the first border pixel wherever it stands: within the first eight pixels, past them,
// in the middle of a word of eight.
TEST(GraphicsPrimitives, FillRunsStopAtTheFirstBorderPixelOfALongRow) {
    // Starts at 1, since a border at 0 would lie under the seed. Up to 23 it takes each place in
    // three groups of eight pixels.
    for (int border_x = 1; border_x < 24; ++border_x) {
        Framebuffer fb(24, 1);
        fb.set({border_x, 0}, 1);
        flood_fill(fb, {0, 0}, 1, {SOLID_FILL, 2});
        std::string expected(24, '.');
        // With the border at 9, for example, the row is nine 2s, one 1 and 14 dots: nothing beyond
        // the border is painted.
        for (int x = 0; x < border_x; ++x) expected[x] = '2';
        expected[border_x] = '1';
        EXPECT_EQ(ascii(fb), expected + "\n") << "border at " << border_x;
    }
}

// One FloodFill kept for many fills, as the graphics calls keep it: each fill paints what a fresh one
// would, whatever the fills before it painted, on framebuffers of any size.
TEST(GraphicsPrimitives, AFloodFillKeptFromFillToFillPaintsAsAFreshOne) {
    // The steps depend on their order: each runs after the fills before it have left their traces
    // in the kept object, though each starts from its own picture.
    struct Step {
        const char* what;
        Framebuffer before;
        Point seed;
        std::uint8_t border;
        Fill fill;
    };
    const Framebuffer ring =
        picture({"........", ".111111.", ".1....1.", ".1....1.", ".111111.", "........"});
    // The sizes go from 8 x 6 down to 5 x 3, up to 20 x 9 and back to 8 x 6, so state sized or
    // marked for one framebuffer would show on the next.
    const Step steps[] = {
        {"inside the ring, hatched", ring, {3, 2}, 1, {XHATCH_FILL, 4}},
        {"then outside it: the inside's pixels are open again", ring, {0, 0}, 1, {SOLID_FILL, 2}},
        {"then inside again, across the first fill's rows", ring, {2, 3}, 1, {CLOSE_DOT_FILL, 5}},
        {"a smaller framebuffer", picture({"..1..", ".1.1.", "..1.."}), {0, 0}, 1, {SOLID_FILL, 3}},
        {"a larger one, filled whole", Framebuffer(20, 9), {10, 4}, 1, {FillPattern::interleave, 6}},
        {"and the ring once more", ring, {5, 3}, 1, {SOLID_FILL, 7}},
    };
    // Declared outside the loop on purpose: inside it, each step would get a new object and the
    // test would compare nothing of interest.
    FloodFill kept;
    for (const Step& step : steps) {
        Framebuffer fresh = step.before;
        flood_fill(fresh, step.seed, step.border, step.fill);
        Framebuffer reused = step.before;
        // The kept object is given its clip explicitly; the whole framebuffer matches the call
        // above, which passes none.
        kept(reused, step.seed, step.border, step.fill, whole_of(reused));
        EXPECT_EQ(ascii(reused), ascii(fresh)) << step.what;
    }
}

TEST(GraphicsPrimitives, NamedPatternsHaveTheirStandardNumbers) {
    // A pattern number past the table paints solid rather than reading beyond it.
    EXPECT_EQ(pattern_bits(static_cast<FillPattern>(12)), fill_patterns[1]);
    // One byte stands for a row of eight pixels, a set bit taking the fill colour, so all bits set
    // is solid.
    EXPECT_EQ(pattern_bits(SOLID_FILL), (PatternBits{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(pattern_bits(EMPTY_FILL), PatternBits{});
    // The numbers are pinned because a change in the order of the patterns would otherwise pass
    // unnoticed by code that uses the names alone.
    EXPECT_EQ(static_cast<int>(XHATCH_FILL), 8);
    EXPECT_EQ(static_cast<int>(CLOSE_DOT_FILL), 11);
}

}  // namespace
}  // namespace zyr
