// What the window benchmarks measure: a scene drawn whole into a real window every iteration,
// labelled with the renderer the window got (GL, or SDL's software renderer).
#pragma once

#include <benchmark/benchmark.h>

#include <SDL.h>

#include "platform/app/sdl/SdlWindow.h"
#include "platform/core/Scene.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/sdl/SdlRenderer.h"

inline void DrawWindowFrames(benchmark::State& state, engine::SdlWindow& window,
                             engine::Scene& scene) {
    engine::SdlRenderer r(window.renderer());
    SDL_RendererInfo info;
    SDL_GetRendererInfo(window.renderer(), &info);
    state.SetLabel(info.name);
    for (auto _ : state) {
        window.PollEvents();
        engine::FrameRenderer::Render(scene, r);
        r.EndFrame();
    }
    state.counters["quads"] = r.stats().quads;
}
