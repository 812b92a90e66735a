// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/primitives.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/fill_patterns.h"

namespace zyr {

namespace {

// Dash patterns by line style; bit 15 is the first pixel.
constexpr std::uint16_t dash_table[] = {
    0xFFFF,  // SOLID_LINE
    0xCCCC,  // DOTTED_LINE: two on, two off
    0xFE38,  // CENTER_LINE: long dash, short dash
    0xFFF0,  // DASHED_LINE: twelve on, four off
};

void plot(Framebuffer& fb, const Rect& c, int x, int y, std::uint8_t colour) {
    if (c.contains(x, y)) fb.row(y)[x] = colour;
}

// Both ends beyond one edge: nothing of the line (or its thick sides) can show.
bool wholly_outside(const Rect& c, Point a, Point b, int margin) {
    return (a.x < c.x1 - margin && b.x < c.x1 - margin) || (a.x > c.x2 + margin && b.x > c.x2 + margin) ||
           (a.y < c.y1 - margin && b.y < c.y1 - margin) || (a.y > c.y2 + margin && b.y > c.y2 + margin);
}

}  // namespace

Rect whole_of(const Framebuffer& fb) {
    return {0, 0, fb.width() - 1, fb.height() - 1};
}

std::uint16_t dash_bits(LineStyle style) {
    const auto n = static_cast<std::size_t>(style);
    return n < std::size(dash_table) ? dash_table[n] : dash_table[0];
}

namespace {

// Bresenham with single steps in x and y, so successive pixels always touch at least at a corner: a
// 4-connected fill cannot slip between two pixels that meet only diagonally. put(x, y) for each pixel the
// dashes leave on.
template <typename Put>
void walk_line(Point a, Point b, std::uint16_t dashes, Put&& put) {
    const long long dx = std::llabs(static_cast<long long>(b.x) - a.x);
    const long long dy = -std::llabs(static_cast<long long>(b.y) - a.y);
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    long long err = dx + dy;
    int x = a.x;
    int y = a.y;
    for (unsigned step = 0;; ++step) {
        if ((dashes >> (15 - step % 16)) & 1) put(x, y);
        if (x == b.x && y == b.y) break;
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

}  // namespace

void draw_line(Framebuffer& fb, Point a, Point b, const Pen& pen, const Rect& clip_rect) {
    const Rect clip = clip_rect.intersected(whole_of(fb));
    const bool thick = pen.width == THICK_WIDTH;
    if (clip.is_empty() || wholly_outside(clip, a, b, thick ? 1 : 0)) return;
    const std::uint16_t dashes = dash_bits(pen.style);
    const std::uint8_t colour = pen.colour & 15;
    // A solid level line is a row fill, three rows for a thick one, cut to the clip rectangle.
    if (a.y == b.y && dashes == 0xFFFF) {
        const int x1 = std::max(std::min(a.x, b.x), clip.x1);
        const int x2 = std::min(std::max(a.x, b.x), clip.x2);
        const int reach = thick ? 1 : 0;
        for (int y = std::max(a.y - reach, clip.y1); y <= std::min(a.y + reach, clip.y2); ++y)
            fb.fill_span(y, x1, x2, colour);
        return;
    }
    // Thickness goes across the main direction: up and down for a flat line, left and right for a steep one.
    const bool flat =
        std::llabs(static_cast<long long>(b.x) - a.x) >= std::llabs(static_cast<long long>(b.y) - a.y);
    const int across_x = thick && !flat ? 1 : 0;
    const int across_y = thick && flat ? 1 : 0;
    walk_line(a, b, dashes, [&](int x, int y) {
        plot(fb, clip, x, y, colour);
        if (!thick) return;
        plot(fb, clip, x - across_x, y - across_y, colour);
        plot(fb, clip, x + across_x, y + across_y, colour);
    });
}

void draw_line(Framebuffer& fb, Point a, Point b, const Pen& pen) {
    draw_line(fb, a, b, pen, whole_of(fb));
}

void draw_rectangle(Framebuffer& fb, Point a, Point b, const Pen& pen, const Rect& clip) {
    // A thick frame's top and bottom reach one pixel further, so its outer corners are square.
    const int reach = pen.width == THICK_WIDTH ? 1 : 0;
    const int left = std::min(a.x, b.x) - reach;
    const int right = std::max(a.x, b.x) + reach;
    draw_line(fb, {left, a.y}, {right, a.y}, pen, clip);
    draw_line(fb, {b.x, a.y}, {b.x, b.y}, pen, clip);
    draw_line(fb, {right, b.y}, {left, b.y}, pen, clip);
    draw_line(fb, {a.x, b.y}, {a.x, a.y}, pen, clip);
}

void draw_rectangle(Framebuffer& fb, Point a, Point b, const Pen& pen) {
    draw_rectangle(fb, a, b, pen, whole_of(fb));
}

// Midpoint circle: each octant steps one pixel along and at most one across, and neighbouring octants meet
// at a shared or diagonally touching pixel, so the outline closes a 4-connected region.
void draw_circle(Framebuffer& fb, Point c, int radius, std::uint8_t colour, const Rect& clip_rect) {
    if (radius < 0) return;
    const Rect clip = clip_rect.intersected(whole_of(fb));
    const std::uint8_t ink = colour & 15;
    int x = 0;
    int y = radius;
    int d = 1 - radius;
    while (x <= y) {
        const Point octants[8] = {{x, y}, {y, x}, {-x, y}, {-y, x}, {x, -y}, {y, -x}, {-x, -y}, {-y, -x}};
        for (Point o : octants) plot(fb, clip, c.x + o.x, c.y + o.y, ink);
        if (d < 0) {
            d += 2 * x + 3;
        } else {
            d += 2 * (x - y) + 5;
            --y;
        }
        ++x;
    }
}

void draw_circle(Framebuffer& fb, Point centre, int radius, std::uint8_t colour) {
    draw_circle(fb, centre, radius, colour, whole_of(fb));
}

namespace {

using Span = FloodFill::Span;

// One row of a fill pattern as eight pixels, twice over, so that any eight in a row start at x & 7.
struct PatternRow {
    std::array<std::uint8_t, 16> ink{};
    bool solid = true;  // all eight the same
};

PatternRow pattern_row(const PatternBits& bits, int y, std::uint8_t colour) {
    PatternRow r;
    for (int x = 0; x < 16; ++x) r.ink[x] = pattern_bit_set(bits, {x, y}) ? colour : 0;
    r.solid = bits[y & 7] == 0 || bits[y & 7] == 0xFF;
    return r;
}

// The region is decided on the picture before the fill: a pixel already painted is never looked at again
// (done), so the fill's own colour, even the border colour, neither stops nor restarts it. The done map
// comes clean and is left clean: the rows painted are cleared at the end.
class SpanFill {
  public:
    SpanFill(Framebuffer& fb, std::uint8_t border, const Fill& fill, const Rect& clip,
             std::vector<std::uint8_t>& done, std::vector<Span>& todo)
        : fb_(fb),
          border_(border),
          clip_(clip),
          bits_(pattern_bits(fill.pattern)),
          colour_(fill.colour & 15),
          done_(done),
          todo_(todo) {
        const std::size_t size = static_cast<std::size_t>(fb.width()) * fb.height();
        if (done_.size() != size) done_.assign(size, 0);
        todo_.clear();
    }
    ~SpanFill() {
        for (int y = first_row_; y <= last_row_; ++y)
            std::memset(done_.data() + static_cast<std::size_t>(y) * fb_.width(), 0,
                        static_cast<std::size_t>(fb_.width()));
    }
    SpanFill(const SpanFill&) = delete;
    SpanFill& operator=(const SpanFill&) = delete;

    void run(Point seed) {
        todo_.push_back({seed.y, seed.x, seed.x, 0});
        while (!todo_.empty()) {
            const Span s = todo_.back();
            todo_.pop_back();
            scan(s);
        }
    }

  private:
    bool open(const std::uint8_t* row, const std::uint8_t* done, int x) const {
        return !done[x] && row[x] != border_;
    }

    // The last open pixel of the run from x (open itself) before a painted or border pixel, at most last:
    // eight pixels at a time while all eight are open.
    int open_run_end(const std::uint8_t* row, const std::uint8_t* done, int x, int last) const {
        constexpr std::uint64_t ones = 0x0101010101010101ULL;
        const std::uint64_t borders = ones * border_;
        for (; x + 8 <= last; x += 8) {
            std::uint64_t pixels, painted;
            std::memcpy(&pixels, row + x + 1, 8);
            std::memcpy(&painted, done + x + 1, 8);
            const std::uint64_t apart = pixels ^ borders;  // a zero byte where a pixel is the border colour
            if (painted != 0 || ((apart - ones) & ~apart & (ones << 7)) != 0) break;
        }
        while (x < last && open(row, done, x + 1)) ++x;
        return x;
    }

    void scan(const Span& s) {
        if (s.y < clip_.y1 || s.y > clip_.y2) return;
        const int width = fb_.width();
        std::uint8_t* row = fb_.row(s.y);
        std::uint8_t* done = done_.data() + static_cast<std::size_t>(s.y) * width;
        int x = std::max(s.x1, clip_.x1);
        const int last = std::min(s.x2, clip_.x2);
        bool first = true;
        while (x <= last) {
            while (x <= last && !open(row, done, x)) ++x;
            if (x > last) break;
            int start = x;
            // Only a run through the span's left end can reach further left than the span.
            if (first && x == std::max(s.x1, clip_.x1))
                while (start > clip_.x1 && open(row, done, start - 1)) --start;
            const int end = open_run_end(row, done, x, clip_.x2);
            paint(row, done, s.y, start, end);
            follow(s, start, end);
            x = end + 2;
            first = false;
        }
    }

    // A row fill for a solid row of the pattern, else eight pixels at a time in the pattern's phase.
    void paint(std::uint8_t* row, std::uint8_t* done, int y, int start, int end) {
        const std::size_t n = static_cast<std::size_t>(end - start + 1);
        std::memset(done + start, 1, n);
        first_row_ = std::min(first_row_, y);
        last_row_ = std::max(last_row_, y);
        const PatternRow ink = pattern_row(bits_, y, colour_);
        if (ink.solid) {
            std::memset(row + start, ink.ink[0], n);
            return;
        }
        int x = start;
        for (; x + 7 <= end; x += 8) std::memcpy(row + x, ink.ink.data() + (x & 7), 8);
        for (; x <= end; ++x) row[x] = ink.ink[x & 7];
    }

    // The rows next to a painted run: onward, and back where the run sticks out past the span it came from.
    void follow(const Span& s, int start, int end) {
        if (s.dy == 0) {
            todo_.push_back({s.y + 1, start, end, 1});
            todo_.push_back({s.y - 1, start, end, -1});
            return;
        }
        todo_.push_back({s.y + s.dy, start, end, s.dy});
        if (start < s.x1) todo_.push_back({s.y - s.dy, start, s.x1 - 1, -s.dy});
        if (end > s.x2) todo_.push_back({s.y - s.dy, s.x2 + 1, end, -s.dy});
    }

    Framebuffer& fb_;
    std::uint8_t border_;
    Rect clip_;
    const PatternBits& bits_;
    std::uint8_t colour_;
    std::vector<std::uint8_t>& done_;
    std::vector<Span>& todo_;
    int first_row_ = 1 << 30;
    int last_row_ = -1;
};

}  // namespace

void FloodFill::operator()(Framebuffer& fb, Point seed, std::uint8_t border, const Fill& fill,
                           const Rect& clip_rect) {
    const Rect clip = clip_rect.intersected(whole_of(fb));
    border &= 15;
    if (!clip.contains(seed) || fb.at(seed) == border) return;
    SpanFill(fb, border, fill, clip, done_, todo_).run(seed);
}

void flood_fill(Framebuffer& fb, Point seed, std::uint8_t border, const Fill& fill, const Rect& clip) {
    FloodFill()(fb, seed, border, fill, clip);
}

void flood_fill(Framebuffer& fb, Point seed, std::uint8_t border, const Fill& fill) {
    flood_fill(fb, seed, border, fill, whole_of(fb));
}

}  // namespace zyr
