// The bottom banner strip at 1080x1920: the ad layer's canvas alone, with the strip shown (1)
// and hidden (0), so the difference is the strip's own cost; drawn with the software renderer
// (pixels filled), in a window with its default (accelerated) renderer, drawn whole every frame
// (run under a display, e.g. Xvfb; skipped without one), and through the null renderer (the UI
// pass's own work: layout, draw list).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "WindowFrames.h"
#include "platform/app/sdl/SdlWindow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/sdl/SdlRenderer.h"
#include "scene/SceneContext.h"

namespace {

// The ad layer's scene part with the full-window card hidden and the strip as asked.
bool BuildStrip(engine::Scene& scene, bool shown) {
    {
        engine::Scene::ConstructionScope build(scene);
        scene::SceneContext ctx{scene, nullptr};
        scene::AddAdsGroups(ctx);
    }
    engine::GameObject* strip = scene.Find("AdsCanvas/BannerStrip");
    engine::GameObject* full = scene.Find("AdsCanvas/FullWindowAd");
    if (!strip || !full) return false;
    full->SetActive(false);
    strip->SetActive(shown);
    return true;
}

void BM_SoftwareBannerStrip(benchmark::State& state) {
    engine::Scene scene;
    if (!BuildStrip(scene, state.range(0) == 1)) {
        state.SkipWithError("no banner strip in the ad layer");
        return;
    }
    auto r = engine::SdlRenderer::CreateSoftware(1080, 1920);
    for (auto _ : state) {
        engine::FrameRenderer::Render(scene, *r);
        r->EndFrame();
    }
    state.counters["quads"] = r->stats().quads;
}
BENCHMARK(BM_SoftwareBannerStrip)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_WindowBannerStrip(benchmark::State& state) {
    std::string error;
    auto window = engine::SdlWindow::Open("bench", error, false, 1080, 1920);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    window->followShape = false;
    engine::Scene scene;
    if (!BuildStrip(scene, state.range(0) == 1)) {
        state.SkipWithError("no banner strip in the ad layer");
        return;
    }
    DrawWindowFrames(state, *window, scene);
}
BENCHMARK(BM_WindowBannerStrip)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

void BM_BannerStripUiPass(benchmark::State& state) {
    engine::Scene scene;
    if (!BuildStrip(scene, state.range(0) == 1)) {
        state.SkipWithError("no banner strip in the ad layer");
        return;
    }
    engine::NullRenderer r;
    for (auto _ : state) {
        engine::FrameRenderer::Render(scene, r);
        benchmark::DoNotOptimize(r.drawn().size());
    }
    state.counters["quads"] = double(r.drawn().size());
}
BENCHMARK(BM_BannerStripUiPass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
