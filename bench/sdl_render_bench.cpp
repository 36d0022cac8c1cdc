// Rendered frames of a 150-tile table at 1080x1920: with the software renderer (screenshots,
// tests), and in a real window with the accelerated renderer (run under a display, e.g.
// xvfb-run; skipped without one).
#include <benchmark/benchmark.h>

#include "WindowFrames.h"
#include "art/DemoBoard.h"
#include "platform/app/sdl/SdlWindow.h"
#include "platform/core/Scene.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/sdl/SdlRenderer.h"

#include <SDL.h>

namespace {

void BM_SoftwareFrame150Tiles(benchmark::State& state) {
    engine::Scene scene;
    art::DemoBoard::Build(scene, 150);
    auto r = engine::SdlRenderer::CreateSoftware(1080, 1920);
    for (auto _ : state) {
        engine::FrameRenderer::Render(scene, *r);
        r->EndFrame();
    }
    state.counters["quads"] = r->stats().quads;
}
BENCHMARK(BM_SoftwareFrame150Tiles)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_WindowFrame150Tiles(benchmark::State& state) {
    std::string error;
    auto window = engine::SdlWindow::Open("bench", error, false);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    SDL_SetWindowSize(window->window(), int(state.range(0)), int(state.range(0)) * 16 / 9);
    engine::Scene scene;
    art::DemoBoard::Build(scene, 150);
    if (state.range(1) == 0) scene.Find("Table")->SetActive(false);
    DrawWindowFrames(state, *window, scene);
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WindowFrame150Tiles)
    ->Args({1080, 1})
    ->Args({1080, 0})
    ->Args({540, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();

// The same table while one tile flies from the board to the hand, as in play: a window draws
// only the areas that changed, so this is what a frame of play on a full board costs.
void BM_WindowFrame150TilesOneFlying(benchmark::State& state) {
    std::string error;
    auto window = engine::SdlWindow::Open("bench", error, false);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    SDL_SetWindowSize(window->window(), 1080, 1920);
    engine::Scene scene;
    const art::DemoBoard board = art::DemoBoard::Build(scene, 150);
    engine::SdlRenderer r(window->renderer());
    r.set_presentOnChange(true);
    engine::Transform* tile = board.boardTiles.back()->transform();
    const engine::Vector3 from = tile->position(), to = board.hand->transform()->position();
    double redrawn = 0.0;
    int64_t frames = 0;
    for (auto _ : state) {
        window->PollEvents();
        const float t = float(frames % 60) / 59.0f;
        tile->set_position(from + (to - from) * t + engine::Vector3{0, 0.8f * t * (1 - t), 0});
        engine::FrameRenderer::Render(scene, r);
        r.EndFrame();
        // The first two frames are drawn whole: the back buffer check and its cover.
        if (frames++ >= 2) redrawn += r.stats().redrawn;
    }
    state.counters["redrawn"] = frames > 2 ? redrawn / double(frames - 2) : 0.0;
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WindowFrame150TilesOneFlying)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();

}  // namespace
namespace {
void BM_WindowEmptyFrame(benchmark::State& state) {
    std::string error;
    auto window = engine::SdlWindow::Open("bench", error, false);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    SDL_SetWindowSize(window->window(), int(state.range(0)), int(state.range(0)) * 16 / 9);
    engine::SdlRenderer r(window->renderer());
    for (auto _ : state) {
        window->PollEvents();
        r.BeginFrame(engine::Color::black());
        r.EndFrame();
    }
}
BENCHMARK(BM_WindowEmptyFrame)
    ->Arg(1080)
    ->Arg(540)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();
}  // namespace
