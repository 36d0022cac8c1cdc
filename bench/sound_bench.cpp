// Start-up cost of synthesizing every sound effect and the background music.
#include <benchmark/benchmark.h>

#include "ui/SoundBank.h"

namespace {

void BM_SynthesizeAllEffects(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Kavro::SoundBank::BuildEffects());
}
BENCHMARK(BM_SynthesizeAllEffects)->Unit(benchmark::kMillisecond);

void BM_SynthesizeMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Kavro::SoundBank::BuildMusic());
}
BENCHMARK(BM_SynthesizeMusic)->Unit(benchmark::kMillisecond);

}  // namespace
