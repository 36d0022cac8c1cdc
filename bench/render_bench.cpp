// The world pass's own work on a 150-tile table: gathering, sorting, culling and projecting
// every face, without drawing.
#include <benchmark/benchmark.h>

#include "art/DemoBoard.h"
#include "platform/core/Scene.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/WorldPass.h"

namespace {

void BM_WorldPass150Tiles(benchmark::State& state) {
    engine::Scene scene;
    art::DemoBoard::Build(scene, 150);
    engine::NullRenderer r;
    for (auto _ : state) {
        r.BeginFrame(engine::Color::black());
        engine::WorldPass::Draw(scene, r);
        benchmark::DoNotOptimize(r.drawn().size());
    }
    state.counters["quads"] = double(r.drawn().size());
}
BENCHMARK(BM_WorldPass150Tiles)->Unit(benchmark::kMicrosecond);

}  // namespace
