// What the driver and recordings add to a frame of the real game on level 1: the state checksum
// a recording takes after every frame, a recorded frame against a plain one (over 30 frames, one
// of which holds the player record), and the answer to `state` (which projects and ray-tests
// every tile).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/ClockSetting.h"
#include "app/Driver.h"
#include "app/GameStep.h"
#include "app/Recorder.h"
#include "app/StateDigest.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/core/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "scene/GameScene.h"

namespace {

namespace fs = std::filesystem;

// The game booted once, headless, with level 1 open and at rest.
struct Game {
    Game() {
        engine::Log::set_printing(false);
        folder = fs::temp_directory_path() / ("domino-driver-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        engine::Application::set_persistentDataPath(folder.string());
        engine::PlayerPrefs::UseFile((folder / engine::PlayerPrefs::kFileName).string());
        engine::Random::InitState(7);
        app::ClockSetting::Parse("2026-01-05T10:00:00Z")->Apply();
        scene.Load(scene::BuildGameScene);
        driver.Handle(R"({"cmd":"settle"})");
    }
    ~Game() { fs::remove_all(folder); }
    fs::path folder;
    engine::Scene scene;
    app::Driver driver{scene};
};

Game& TheGame() {
    static Game game;
    return game;
}

// The checksum of most frames (the scene tree) and of every 30th (with the player record).
void BM_StateDigestLevelOne(benchmark::State& state) {
    Game& g = TheGame();
    const bool withRecords = state.range(0) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(app::StateDigest::Compute(g.scene, withRecords));
}
BENCHMARK(BM_StateDigestLevelOne)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FrameLevelOne(benchmark::State& state) {
    Game& g = TheGame();
    for (auto _ : state) app::GameStep::Frame(g.scene, app::GameStep::kFrameSeconds);
}
BENCHMARK(BM_FrameLevelOne)->Unit(benchmark::kMicrosecond);

void BM_RecordedFrameLevelOne(benchmark::State& state) {
    Game& g = TheGame();
    std::string error;
    const std::string path = (g.folder / "bench.rec").string();
    auto recorder = app::Recorder::Open(path, {"bench", 7, {}, "null", {}}, error);
    recorder->Attach(g.scene);
    for (auto _ : state) app::GameStep::Frame(g.scene, app::GameStep::kFrameSeconds);
    recorder->Finish();
}
BENCHMARK(BM_RecordedFrameLevelOne)->Unit(benchmark::kMicrosecond);

void BM_StateAnswerLevelOne(benchmark::State& state) {
    Game& g = TheGame();
    for (auto _ : state) benchmark::DoNotOptimize(g.driver.Handle(R"({"cmd":"state"})"));
}
BENCHMARK(BM_StateAnswerLevelOne)->Unit(benchmark::kMicrosecond);

}  // namespace
