// The start-up cost of the icons' outlines: one 128-pixel icon grown by the outline's width,
// which every icon pays once when it is first drawn.
#include <benchmark/benchmark.h>

#include <cmath>

#include "art/IconOutline.h"

namespace {

void BM_IconOutline(benchmark::State& state) {
    // A gear-sized white disc: most of the picture is edge or clear, the slow part of the grow.
    engine::PixelBuffer icon(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            if (std::hypot(x - 63.5, y - 63.5) < 52)
                for (int c = 0; c < 4; ++c) icon.At(x, y)[c] = 255;
    for (auto _ : state) {
        engine::PixelBuffer out = art::IconOutline::Around(icon, art::IconOutline::Ink(), 6);
        benchmark::DoNotOptimize(out.rgba.data());
    }
}
BENCHMARK(BM_IconOutline)->Unit(benchmark::kMicrosecond);

}  // namespace
