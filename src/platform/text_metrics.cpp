// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_metrics.h"

#include <algorithm>
#include <cmath>

#include "platform/bitmap_font.h"
#include "platform/small_glyphs.h"

namespace zyr {

namespace {

// Turns a text and its face into pen positions and line segments in pixels, in the text's own
// frame. lay_out empties the caller's buffer, then picks the bitmap path when the face has no
// stroked font and the stroke path otherwise; both append to the same LaidOutText. Stroked text
// keeps its pen in fractional font units and rounds only where a pixel is needed, and
// text_width_px repeats that sum without making ink. The public functions take an unclamped size,
// while the layout helpers index the ten-entry tables with size - 1 and rely on a clamped one.
constexpr int bitmap_cell = 8;

int clamp_size(int size) {
    return std::clamp(size, 1, 10);
}

// floor(units * scale + 0.5), without a library call: the truncation, one less for a negative fraction.
int to_px(double units, double scale) {
    // The cast drops the fraction towards zero, which is one too high for negatives: -1.6 gives px
    // = -1.1, truncates to -1 and is corrected to -2.
    const double px = units * scale + 0.5;
    const int truncated = static_cast<int>(px);
    return truncated - (px < truncated ? 1 : 0);
}

bool blank_code(unsigned char code) {
    return code < 32;
}

// Clamps for itself because text_width_px passes the style's raw size. The halving is in whole
// units, so a 17-unit space gives a tab of 8.
int blank_units(const StrokeScale& table, int size, char ch) {
    const int space = table.space_units[clamp_size(size) - 1];
    return ch == '\t' ? space / 2 : space;
}

// The pen's move over one character: a blank's advance, or the glyph's plus the size's letter spacing.
double advance_units(const StrokeScale& table, int size, const StrokeGlyph* g, char ch) {
    // The space is tested apart from the null glyph, so its width comes from the table even if the
    // font has a glyph for it.
    if (g == nullptr || ch == ' ') return blank_units(table, size, ch);
    return g->advance() + table.extra_units[clamp_size(size) - 1];
}

int bitmap_advance(int size, char ch) {
    return ch == '\t' ? bitmap_cell * size / 2 : bitmap_cell * size;
}

void lay_out_bitmap(int size, std::string_view text, LaidOutText& out) {
    int pen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Recorded before the advance, so pen[i] is where character i starts; the push after the
        // loop adds the end position, also for an empty text.
        out.pen.push_back(pen);
        auto code = static_cast<unsigned char>(text[i]);
        if (!blank_code(code)) {
            const auto& rows = default_glyph(code);
            for (int r = 0; r < bitmap_cell; ++r) {
                // One segment per run of set bits, repeated size times down.
                for (int c = 0; c < bitmap_cell;) {
                    if (!(rows[r] & (0x80 >> c))) {
                        ++c;
                        continue;
                    }
                    int run = c;
                    while (run < bitmap_cell && (rows[r] & (0x80 >> run))) ++run;
                    for (int dy = 0; dy < size; ++dy) {
                        int y = r * size + dy;
                        // Both ends are inclusive, hence the - 1. At size 2, bits 2 to 4 give c =
                        // 2 and run = 5, so the segment covers pen + 4 to pen + 9: three bits, six
                        // pixels.
                        out.strokes.push_back({i, {pen + c * size, y}, {pen + run * size - 1, y}});
                    }
                    c = run;
                }
            }
        }
        pen += bitmap_advance(size, text[i]);
    }
    out.pen.push_back(pen);
}

// Adds the pen in font units before scaling, so each point is rounded once and not on top of an
// already rounded pen. Strokes must hold at least one point, as front() is read unchecked; a
// single point becomes a zero-length segment.
void append_hershey_ink(const StrokeGlyph& g, std::size_t index, double pen_units, double sx, double sy,
                        LaidOutText& out) {
    auto place = [&](Point v) {
        return Point{to_px(pen_units + v.x - g.left, sx), to_px(v.y - top_units, sy)};
    };
    for (const auto& stroke : g.strokes) {
        Point prev = place(stroke.front());
        if (stroke.size() == 1) out.strokes.push_back({index, prev, prev});
        for (std::size_t k = 1; k < stroke.size(); ++k) {
            Point next = place(stroke[k]);
            out.strokes.push_back({index, prev, next});
            prev = next;
        }
    }
}

// A grid glyph's width in grid steps, whether a stroke stands on its middle column, and whether its tail
// below the baseline hangs left of everything above it (a "j", a comma).
struct GridWidth {
    int steps = 0;
    bool middle = false;
    bool tail_left = false;
};

// A glyph is a string of digit pairs, column then row, with blanks between strokes. Digits must
// come in whole pairs, since the character after each column digit is read as its row.
GridWidth grid_width(std::string_view glyph) {
    auto each_point = [glyph](auto&& use) {
        for (std::size_t i = 0; i < glyph.size(); i += glyph[i] == ' ' ? 1 : 2)
            if (glyph[i] != ' ') use(glyph[i] - '0', glyph[i + 1] - '0');
    };
    GridWidth w;
    // 9 stands for "no point seen"; without a point on or above the baseline left of column 9,
    // tail_left stays false.
    int body_left = 9, tail_leftmost = 9;
    each_point([&](int x, int y) {
        w.steps = std::max(w.steps, x);
        int& leftmost = y > grid_baseline ? tail_leftmost : body_left;
        leftmost = std::min(leftmost, x);
    });
    // Needs a second pass because the middle depends on the final width: with 4 steps it is column
    // 2, and an odd width has none.
    each_point([&w](int x, int) { w.middle |= w.steps > 0 && 2 * x == w.steps; });
    w.tail_left = tail_leftmost < body_left && body_left < 9;
    return w;
}

// The glyph's width in pixel steps: its grid width at the size's scale, at most two short of the advance so
// a blank column stays between letters, and even when a stroke stands on the middle column.
int grid_span(GridWidth w, double x_px_per_step, int cell_px) {
    const double ideal = w.steps * x_px_per_step;
    const int most = std::max(0, cell_px - 2);
    int span = std::min(to_px(w.steps, x_px_per_step), most);
    // An even span lets the middle column fall halfway. With 4 steps at 1.25 the ideal is 5: in a
    // 10-pixel cell the span grows to 6, as ties go wider, but in a 7-pixel cell the limit is 5
    // and it drops to 4.
    if (w.middle && span % 2 == 1)
        span += span + 1 <= most && span + 1 - ideal <= ideal - (span - 1) ? 1 : -1;
    return std::max(span, 0);
}

void append_grid_ink(std::string_view glyph, std::size_t index, int pen_px, int cell_px, int size,
                     LaidOutText& out) {
    const double kx = small_grid.x_px_per_step[size - 1], ky = small_grid.y_px_per_step[size - 1];
    const int baseline = to_px(baseline_units - top_units, small_scale.y_px_per_unit[size - 1]);
    const GridWidth width = grid_width(glyph);
    const int span = grid_span(width, kx, cell_px);
    // Centred in the advance; a glyph with its tail to the left starts at the pen, so its stem keeps to the
    // letter before it as closely as other letters do.
    const int left = width.tail_left ? pen_px : pen_px + std::max(0, (cell_px - span - 1) / 2);
    auto place = [&](char x, char y) {
        // A glyph of zero width, such as a single upright, must skip the division by steps.
        // Otherwise x is scaled by span / steps, so the last column lands exactly on span.
        const int dx = width.steps == 0 ? 0 : to_px((x - '0') * span, 1.0 / width.steps);
        return Point{left + dx, baseline + to_px(y - '0' - grid_baseline, ky)};
    };
    std::size_t i = 0;
    while (i < glyph.size()) {
        if (glyph[i] == ' ') {
            ++i;
            continue;
        }
        Point prev = place(glyph[i], glyph[i + 1]);
        i += 2;
        if (i >= glyph.size() || glyph[i] == ' ') out.strokes.push_back({index, prev, prev});
        for (; i < glyph.size() && glyph[i] != ' '; i += 2) {
            Point next = place(glyph[i], glyph[i + 1]);
            out.strokes.push_back({index, prev, next});
            prev = next;
        }
    }
}

// Expects size already clamped to 1-10. Advances come from the stroked font for every face, while
// the small font takes its ink from the grid glyphs.
void lay_out_strokes(const StrokeFont& font, Font which, int size, std::string_view text, LaidOutText& out) {
    const StrokeScale& table = stroke_scale(which);
    const double sx = table.x_px_per_unit[size - 1];
    const double sy = table.y_px_per_unit[size - 1];
    double pen_units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out.pen.push_back(to_px(pen_units, sx));
        const auto code = static_cast<unsigned char>(text[i]);
        const StrokeGlyph* g = font.glyph(code);
        const double advance = advance_units(table, size, g, text[i]);
        if (g != nullptr && text[i] != ' ') {
            // The cell width is rounded down so the ink never counts on a pixel the rounded pen
            // may not give: an advance of 7.7 pixels moves the pen by 7 or 8. The 1e-9 keeps a
            // product meant to be whole from losing a pixel to floating-point error.
            if (which == SMALL_FONT)
                append_grid_ink(small_glyph(code, size), i, out.pen.back(),
                                static_cast<int>(std::floor(advance * sx + 1e-9)), size, out);
            else
                append_hershey_ink(*g, i, pen_units, sx, sy, out);
        }
        pen_units += advance;
    }
    out.pen.push_back(to_px(pen_units, sx));
}

}  // namespace

// The default branch serves triplex and also any other value, so a stroked face marked
// default_font is measured as triplex.
const StrokeScale& stroke_scale(Font f) {
    switch (f) {
        case SMALL_FONT:
            return small_scale;
        case SANS_SERIF_FONT:
            return sans_scale;
        default:
            return triplex_scale;
    }
}

LaidOutText lay_out(const TextFace& face, std::string_view text) {
    LaidOutText out;
    lay_out(face, text, out);
    return out;
}

void lay_out(const TextFace& face, std::string_view text, LaidOutText& out) {
    // Clearing keeps the vectors' capacity, so a reused buffer need not allocate again; pen needs
    // one entry more than the text has bytes.
    out.pen.clear();
    out.strokes.clear();
    out.pen.reserve(text.size() + 1);
    if (face.stroke == nullptr)
        lay_out_bitmap(clamp_size(face.style.size), text, out);
    else
        lay_out_strokes(*face.stroke, face.style.font, clamp_size(face.style.size), text, out);
}

int text_width_px(const TextFace& face, std::string_view text) {
    if (face.stroke == nullptr)
        return bitmap_cell * clamp_size(face.style.size) * static_cast<int>(text.size());
    const StrokeScale& table = stroke_scale(face.style.font);
    // Same sum and single rounding as lay_out_strokes, so a stroked width equals the last pen
    // entry. Adding up rounded advances would drift from it.
    double units = 0;
    for (char ch : text)
        units +=
            advance_units(table, face.style.size, face.stroke->glyph(static_cast<unsigned char>(ch)), ch);
    return to_px(units, table.x_px_per_unit[clamp_size(face.style.size) - 1]);
}

int text_height_px(const TextFace& face) {
    if (face.stroke == nullptr) return bitmap_cell * clamp_size(face.style.size);
    // The box is 36 units high whatever the text holds; triplex at size 4 gives 36 * 1.15 = 41.4,
    // so 41 pixels.
    return to_px(bottom_units - top_units,
                 stroke_scale(face.style.font).y_px_per_unit[clamp_size(face.style.size) - 1]);
}

}  // namespace zyr
