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
// the hash of each recording format (1 FNV-1a, 2 XXH3, 3 XXH3 over the objects' kept shares). The
// kept shares are used as a recorded frame finds them: after a frame of the game has run.
void BM_StateDigestLevelOne(benchmark::State& state) {
    bench::BootedGame& g = TheGame();
    const bool withRecords = state.range(0) != 0;
    const auto hash = app::StateDigest::OfFormat(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        app::GameStep::Frame(g.scene, app::GameStep::kFrameSeconds);
        state.ResumeTiming();
        benchmark::DoNotOptimize(app::StateDigest::Compute(g.scene, hash, withRecords));
    }
}
BENCHMARK(BM_StateDigestLevelOne)
    ->ArgsProduct({{0, 1}, {1, 2, 3}})
    ->ArgNames({"records", "format"})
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
