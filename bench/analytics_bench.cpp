// What analytics cost the game thread: one push through the whole pipeline (common parameters,
// the logging, social, analytics and attribution sinks, each formatting its line for the
// background writer), and a burst of 10,000 pushes with the longest single push in it and the
// frame right after it, while the writer is still busy with the burst.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "app/ClockSetting.h"
#include "app/Driver.h"
#include "app/GameStep.h"
#include "framework/Controllers.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/core/Scene.h"
#include "platform/sdk/AnalyticsFile.h"
#include "platform/store/PlayerPrefs.h"
#include "scene/GameScene.h"
#include "services/ConsentController.h"
#include "services/ServicesController.h"

namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

// The game booted once, headless, on level 1 at rest, with every SDK ready.
struct Game {
    Game() {
        engine::Log::set_printing(false);
        folder =
            fs::temp_directory_path() / ("domino-analytics-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        engine::Application::set_persistentDataPath(folder.string());
        engine::PlayerPrefs::UseFile((folder / engine::PlayerPrefs::kFileName).string());
        engine::Random::InitState(7);
        app::ClockSetting::Parse("2026-01-05T10:00:00Z")->Apply();
        // A measured start is one past the consent screen, as every start after the first.
        Kavro::ConsentController::s_AcceptForTools = true;
        scene.Load(scene::BuildGameScene);
        driver.Handle(R"({"cmd":"settle"})");
        hub = Kavro::Controllers::Get<Kavro::ServicesController>();
    }
    ~Game() {
        engine::sdk::AnalyticsFile::Flush();
        fs::remove_all(folder);
    }
    fs::path folder;
    engine::Scene scene;
    app::Driver driver{scene};
    Kavro::ServicesController* hub = nullptr;
};

Game& TheGame() {
    static Game game;
    return game;
}

// A level event as the game pushes it: the level, a result and a time.
Kavro::EventParams LevelParams() {
    return {{"level", int32_t{7}}, {"result", true}, {"time", int32_t{42}}};
}

void BM_PushThroughAllSinks(benchmark::State& state) {
    Game& g = TheGame();
    for (auto _ : state) {
        Kavro::EventParams params = LevelParams();
        g.hub->PushEvent("game_over", 1.0f, &params);
    }
    engine::sdk::AnalyticsFile::Flush();
}
BENCHMARK(BM_PushThroughAllSinks)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_BurstOf10000ThenAFrame(benchmark::State& state) {
    Game& g = TheGame();
    double longestPush = 0, longestFrame = 0, pending = 0;
    std::vector<double> pushes;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            Kavro::EventParams params = LevelParams();
            const auto start = SteadyClock::now();
            g.hub->PushEvent("game_over", 1.0f, &params);
            pushes.push_back(
                std::chrono::duration<double, std::micro>(SteadyClock::now() - start).count());
            longestPush = std::max(longestPush, pushes.back());
        }
        pending = std::max(pending, static_cast<double>(engine::sdk::AnalyticsFile::Pending()));
        const auto frameStart = SteadyClock::now();
        app::GameStep::Frame(g.scene, app::GameStep::kFrameSeconds);
        longestFrame = std::max(
            longestFrame,
            std::chrono::duration<double, std::milli>(SteadyClock::now() - frameStart).count());
        state.PauseTiming();
        engine::sdk::AnalyticsFile::Flush();
        state.ResumeTiming();
    }
    std::sort(pushes.begin(), pushes.end());
    state.counters["longest_push_us"] = longestPush;
    state.counters["p999_push_us"] = pushes[pushes.size() * 999 / 1000];
    state.counters["median_push_us"] = pushes[pushes.size() / 2];
    state.counters["frame_after_ms"] = longestFrame;
    state.counters["lines_waiting"] = pending;
}
BENCHMARK(BM_BurstOf10000ThenAFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
