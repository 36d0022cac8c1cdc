// What analytics cost the game thread: one push through the whole pipeline (common parameters,
// the logging, social, analytics and attribution sinks, each formatting its line for the
// background writer), and a burst of 10,000 pushes with the longest single push in it and the
// frame right after it, while the writer is still busy with the burst.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchGame.h"
#include "framework/Controllers.h"
#include "platform/sdk/AnalyticsFile.h"
#include "services/ServicesController.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// The game booted once, headless, on level 1 at rest, with every SDK ready.
Kavro::ServicesController* Hub() {
    bench::TheGame();
    return Kavro::Controllers::Get<Kavro::ServicesController>();
}

// A level event as the game pushes it: the level, a result and a time.
Kavro::EventParams LevelParams() {
    return {{"level", int32_t{7}}, {"result", true}, {"time", int32_t{42}}};
}

void BM_PushThroughAllSinks(benchmark::State& state) {
    Kavro::ServicesController* hub = Hub();
    for (auto _ : state) {
        Kavro::EventParams params = LevelParams();
        hub->PushEvent("game_over", 1.0f, &params);
    }
    engine::sdk::AnalyticsFile::Flush();
}
BENCHMARK(BM_PushThroughAllSinks)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_BurstOf10000ThenAFrame(benchmark::State& state) {
    bench::BootedGame& g = bench::TheGame();
    Kavro::ServicesController* hub = Hub();
    double longestPush = 0, longestFrame = 0, pending = 0;
    std::vector<double> pushes;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            Kavro::EventParams params = LevelParams();
            const auto start = SteadyClock::now();
            hub->PushEvent("game_over", 1.0f, &params);
            pushes.push_back(
                std::chrono::duration<double, std::micro>(SteadyClock::now() - start).count());
            longestPush = std::max(longestPush, pushes.back());
        }
        pending = std::max(pending, static_cast<double>(engine::sdk::AnalyticsFile::Pending()));
        const auto frameStart = SteadyClock::now();
        g.Frame();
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
