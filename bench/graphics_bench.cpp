// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-screen flood fills and a thousand lines on the 640 x 480 framebuffer.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/framebuffer.h"
#include "platform/primitives.h"

namespace zyr {
namespace {

// The fill covers every pixel: the screen is one region with a white frame round its edge.
Framebuffer framed_screen(std::uint8_t frame) {
    Framebuffer fb(screen_width, screen_height);
    // Both corners are inclusive, so the frame runs through columns 0 and 639 and rows 0 and 479,
    // leaving 638 x 478 pixels inside.
    draw_rectangle(fb, {0, 0}, {screen_width - 1, screen_height - 1}, {frame, SOLID_LINE, NORM_WIDTH});
    return fb;
}

// The frame colour is also the border colour given to flood_fill, so the two must match for the
// frame to bound the fill.
void whole_screen_fill(benchmark::State& state, std::uint8_t frame, Fill fill) {
    const Framebuffer start = framed_screen(frame);
    Framebuffer fb = start;
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass needs the unfilled screen back; the copy is made with the clock stopped so
        // that only the fill is timed.
        fb = start;
        state.ResumeTiming();
        flood_fill(fb, {320, 240}, frame, fill);
        benchmark::DoNotOptimize(fb.row(240));
    }
    // Counts the pixels inside the frame, 638 * 478 = 304964 per pass, whatever the pattern.
    state.SetItemsProcessed(state.iterations() * (screen_width - 2) * (screen_height - 2));
}

void BM_SolidFillWholeScreen(benchmark::State& state) {
    whole_screen_fill(state, WHITE, {SOLID_FILL, BLUE});
}
BENCHMARK(BM_SolidFillWholeScreen)->Unit(benchmark::kMicrosecond);

void BM_XhatchFillWholeScreen(benchmark::State& state) {
    whole_screen_fill(state, WHITE, {XHATCH_FILL, RED});
}
BENCHMARK(BM_XhatchFillWholeScreen)->Unit(benchmark::kMicrosecond);

// The title screen's case: the hatch in the colour of the frame that bounds it.
void BM_XhatchFillInItsBorderColourWholeScreen(benchmark::State& state) {
    whole_screen_fill(state, RED, {XHATCH_FILL, RED});
}
BENCHMARK(BM_XhatchFillInItsBorderColourWholeScreen)->Unit(benchmark::kMicrosecond);

// Returns 2 * count points, each adjacent pair being one line; the fixed seed gives every run the
// same lines.
std::vector<Point> line_ends(int count) {
    std::vector<Point> ends;
    std::uint32_t seed = 12345;
    auto next = [&seed](int n) {
        // Unsigned arithmetic wraps modulo 2^32, which the generator relies on.
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat quickly, so eight are dropped. The first seed
        // becomes 87628868, then 342300, and modulo 640 gives x = 540.
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    // Braces evaluate left to right, so x is always drawn before y.
    for (int i = 0; i < 2 * count; ++i) ends.push_back({next(screen_width), next(screen_height)});
    return ends;
}

void thousand_lines(benchmark::State& state, const Pen& pen) {
    const std::vector<Point> ends = line_ends(1000);
    Framebuffer fb(screen_width, screen_height);
    for (auto _ : state) {
        // The screen is not cleared between passes, so later ones redraw the same pixels.
        for (std::size_t i = 0; i < ends.size(); i += 2) draw_line(fb, ends[i], ends[i + 1], pen);
        benchmark::DoNotOptimize(fb.row(0));
    }
    // The 1000 must match the count passed to line_ends.
    state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_ThousandLines(benchmark::State& state) {
    thousand_lines(state, {WHITE, SOLID_LINE, NORM_WIDTH});
}
BENCHMARK(BM_ThousandLines)->Unit(benchmark::kMicrosecond);

void BM_ThousandThickDashedLines(benchmark::State& state) {
    thousand_lines(state, {WHITE, DASHED_LINE, THICK_WIDTH});
}
BENCHMARK(BM_ThousandThickDashedLines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zyr
