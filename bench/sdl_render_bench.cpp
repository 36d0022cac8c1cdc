// Rendered frames of a 150-tile table at 1080x1920: with the software renderer (screenshots,
// tests), and in a real window with the accelerated renderer (run under a display, e.g.
// xvfb-run; skipped without one).
#include <benchmark/benchmark.h>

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
    engine::SdlRenderer r(window->renderer());
    SDL_RendererInfo info;
    SDL_GetRendererInfo(window->renderer(), &info);
    state.SetLabel(info.name);
    for (auto _ : state) {
        window->PollEvents();
        engine::FrameRenderer::Render(scene, r);
        r.EndFrame();
    }
    state.counters["quads"] = r.stats().quads;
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
