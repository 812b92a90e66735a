// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// A paragraph of stroked text: the heat page's twelve lines in TRIPLEX_FONT size 1, laid out and drawn.
#include <benchmark/benchmark.h>

#include "platform/graphics.h"
#include "platform/platform.h"
#include "support/stub_host.h"
#include "support/text_metrics.h"

namespace zyr {
namespace {

// Both benchmarks walk this same array, so their times cover identical text; a line added or
// changed here shifts both results.
constexpr const char* paragraph[] = {
    "   Cieplo i temperatura sa to dwa rozne pojecia, ktorych nie ",
    "nalezy utozsamiac.",
    "  Gdy zetkniemy dwa ciala o roznych temperaturach, to temperatu-",
    "ra ciala zimnego wzrasta, a ciala goracego maleje. Kubek wrzat-",
    "ku stygnac do temperatury pokoju moze oddac wiecej ciepla niz",
    "wiadro wody o temperaturze 30 C.",
    "Ilosc ciepla Q pobrana przy ogrzewaniu jest wprost proporcjo-",
    "nalna do masy m ogrzewanego ciala i do przyrostu temperatury",
    "dt=t-t  , a zalezy tez od rodzaju ciala.",
    "Zaleznosc ta wyraza rownanie: Q = c m(t-t )  w [J-dzulach] ",
    "gdzie : t  - temp. poczatkowa  t - temp.koncowa",
    "          c - cieplo wlasciwe     m - masa ciala ",
};

// The graphics state is filled in directly, with no opening call, and the style is set once. All
// of that stays ahead of the loop, so a pass times only the twelve outtextxy calls.
void BM_StrokedParagraphDrawn(benchmark::State& state) {
    testing::StubHost host;
    PlatformScope scope(host);
    scope.get().graphics.active = true;
    scope.get().graphics.directory = ZYR_TEST_DRIVER_DIRECTORY;
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
    for (auto _ : state) {
        // Starts over in each pass so that the same rows are drawn every time: y grows by 25
        // before each call, putting the first line at 90 and the twelfth at 65 + 12 * 25 = 365.
        int y = 65;
        for (const char* line : paragraph) outtextxy(20, y += 25, line);
        benchmark::DoNotOptimize(scope.get().display.pixels.row(100));
    }
}
BENCHMARK(BM_StrokedParagraphDrawn);

// Measures the same lines in the same font, direction and size without a host or platform scope.
// The metrics object is built once, outside the timing, and x = 20 matches the drawn text.
void BM_StrokedParagraphMeasured(benchmark::State& state) {
    TextMetrics metrics{ZYR_TEST_DRIVER_DIRECTORY};
    for (auto _ : state)
        for (const char* line : paragraph)
            benchmark::DoNotOptimize(metrics.spans({TRIPLEX_FONT, HORIZ_DIR, 1}, {20, 0}, line));
}
BENCHMARK(BM_StrokedParagraphMeasured);

}  // namespace
}  // namespace zyr
