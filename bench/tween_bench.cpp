// 10,000 running tweens advanced one frame: the cost of a busy screen's animations.
#include <benchmark/benchmark.h>

#include "platform/core/Scene.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace {

// Moves, scales and spins on 10,000 objects (a third each), looping forever so that every
// tween is still running after any number of frames.
void BM_Advance10000Tweens(benchmark::State& state) {
    engine::Scene scene;
    engine::Tweens::Init(10000);
    for (int i = 0; i < 10000; ++i) {
        engine::Transform* t = scene.CreateGameObject("obj")->transform();
        engine::TweenPtr tween;
        switch (i % 3) {
            case 0:
                tween = engine::TransformTweens::LocalMove(t, {1, 2, 3}, 1.0f + i * 1e-4f);
                break;
            case 1:
                tween = engine::TransformTweens::Scale(t, 2.0f, 0.7f);
                break;
            default:
                tween = engine::TransformTweens::LocalRotate(t, {0, 0, 90}, 0.9f,
                                                             engine::RotateMode::LocalAxisAdd);
        }
        tween->SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
    }
    engine::TweenManager::Update(0.0f, 0.0f);  // start them: start values are read once
    for (auto _ : state) engine::TweenManager::Update(1.0f / 60.0f, 1.0f / 60.0f);
    state.counters["tweens"] = static_cast<double>(engine::TweenManager::ActiveCount());
}
BENCHMARK(BM_Advance10000Tweens)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
