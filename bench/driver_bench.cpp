// What the driver and recordings add to a frame of the real game on level 1: the state checksum
// a recording takes after every frame, a recorded frame against a plain one (over 30 frames, one
// of which holds the player record), and the answer to `state` (which projects and ray-tests
// every tile).
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "app/GameStep.h"
#include "app/Recorder.h"
#include "app/StateDigest.h"

namespace {

using bench::TheGame;

// The checksum of most frames (the scene tree) and of every 30th (with the player record), with
// the hash of today's recordings (xxh3:1) and of format 1 recordings (xxh3:0).
void BM_StateDigestLevelOne(benchmark::State& state) {
    bench::BootedGame& g = TheGame();
    const bool withRecords = state.range(0) != 0;
    const auto hash =
        state.range(1) != 0 ? app::StateDigest::Hash::Xxh3 : app::StateDigest::Hash::Fnv1a;
    for (auto _ : state)
        benchmark::DoNotOptimize(app::StateDigest::Compute(g.scene, hash, withRecords));
}
BENCHMARK(BM_StateDigestLevelOne)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"records", "xxh3"})
    ->Unit(benchmark::kMicrosecond);

void BM_FrameLevelOne(benchmark::State& state) {
    bench::BootedGame& g = TheGame();
    for (auto _ : state) app::GameStep::Frame(g.scene, app::GameStep::kFrameSeconds);
}
BENCHMARK(BM_FrameLevelOne)->Unit(benchmark::kMicrosecond);

void BM_RecordedFrameLevelOne(benchmark::State& state) {
    bench::BootedGame& g = TheGame();
    std::string error;
    const std::string path = (g.folder / "bench.rec").string();
    auto recorder = app::Recorder::Open(path, {"bench", 7, {}, "null", {}}, error);
    recorder->Attach(g.scene);
    for (auto _ : state) app::GameStep::Frame(g.scene, app::GameStep::kFrameSeconds);
    recorder->Finish();
}
BENCHMARK(BM_RecordedFrameLevelOne)->Unit(benchmark::kMicrosecond);

void BM_StateAnswerLevelOne(benchmark::State& state) {
    bench::BootedGame& g = TheGame();
    for (auto _ : state) benchmark::DoNotOptimize(g.driver.Handle(R"({"cmd":"state"})"));
}
BENCHMARK(BM_StateAnswerLevelOne)->Unit(benchmark::kMicrosecond);

}  // namespace
