// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// One whole window frame from the 640 x 480 picture, as an animation step or a resize redraws it: at whole
// multiples and at the largest 4:3 fit, whose edges are mixed.
#include <benchmark/benchmark.h>

#include <vector>

#include "host/sdl/picture_scaling.h"
#include "platform/framebuffer.h"
#include "platform/primitives.h"

namespace zyr {
namespace {

// An edge between two colours every pixel or two: the cross-hatched page background, the worst case.
Framebuffer hatched_screen() {
    Framebuffer fb(screen_width, screen_height);
    draw_rectangle(fb, {0, 0}, {screen_width - 1, screen_height - 1}, {WHITE, SOLID_LINE, NORM_WIDTH});
    flood_fill(fb, {320, 240}, WHITE, {XHATCH_FILL, RED});
    return fb;
}

void whole_frame(benchmark::State& state, PictureFit fit) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const Framebuffer source = hatched_screen();
    std::uint32_t colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = 0x00010101U * static_cast<std::uint32_t>(17 * i);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const PictureRect rect = fit_picture(width, height, fit);
    for (auto _ : state) {
        scale_picture(source, rect, fit, colours, 0, {pixels.data(), width, height, width});
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * rect.width * rect.height);
}

void BM_WholeMultiplesFrame(benchmark::State& state) {
    whole_frame(state, PictureFit::whole_multiples);
}
BENCHMARK(BM_WholeMultiplesFrame)
    ->Args({640, 480})
    ->Args({832, 624})
    ->Args({1280, 960})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);

void BM_LargestFitFrame(benchmark::State& state) {
    whole_frame(state, PictureFit::largest);
}
BENCHMARK(BM_LargestFitFrame)
    ->Args({640, 480})
    ->Args({832, 624})
    ->Args({1280, 960})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zyr
