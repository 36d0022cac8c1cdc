// The lucky wheel and the ad layer, game logic only (no drawing): a whole game frame while the
// wheel turns (its tween, ticks, pointer flick and lights) next to one with the wheel at rest,
// and what the ad layer and the mediation stand-in add to a frame while no ad shows.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "ads/AdLayer.h"
#include "app/GameStep.h"
#include "framework/Pool.h"
#include "meta/PickerWheel.h"
#include "meta/PopupLuckyWheel.h"
#include "platform/sdk/MediationSdk.h"
#include "ui/UIGroup.h"

namespace {

Kavro::PopupLuckyWheel* OpenWheel() {
    bench::BootedGame& game = bench::TheGame();
    auto* ui = Kavro::Pool::Get<Kavro::UIGroup>();
    auto* popup = dynamic_cast<Kavro::PopupLuckyWheel*>(ui->popupLuckyWheel.get());
    if (!popup) return nullptr;
    if (!popup->gameObject()->activeInHierarchy()) {
        popup->Show();
        for (int i = 0; i < 60; ++i) app::GameStep::Frame(game.scene, app::GameStep::kFrameSeconds);
    }
    return popup;
}

// Arg 1: the wheel turns (a new spin starts, untimed, whenever one ends); 0: it rests.
void BM_LuckyWheelFrame(benchmark::State& state) {
    bench::BootedGame& game = bench::TheGame();
    Kavro::PopupLuckyWheel* popup = OpenWheel();
    if (!popup || !popup->pickerWheel) {
        state.SkipWithError("no lucky wheel in the scene");
        return;
    }
    Kavro::PickerWheel& wheel = *popup->pickerWheel;
    const bool spinning = state.range(0) == 1;
    int64_t ticks = 0;
    for (auto _ : state) {
        if (spinning && !wheel._isSpinning) {
            state.PauseTiming();
            ticks += wheel.ticksPlayed();
            wheel.Spin();
            state.ResumeTiming();
        }
        app::GameStep::Frame(game.scene, app::GameStep::kFrameSeconds);
    }
    state.counters["ticks"] = double(ticks);
}
BENCHMARK(BM_LuckyWheelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The ad layer's frame and the stand-in's tick with nothing on screen and no answer due.
void BM_AdLayerIdle(benchmark::State& state) {
    bench::BootedGame& game = bench::TheGame();
    auto layers = game.scene.FindObjectsOfType<Kavro::AdLayer>();
    if (layers.empty() || engine::sdk::MediationSdk::showing().active) {
        state.SkipWithError("no idle ad layer");
        return;
    }
    Kavro::AdLayer* layer = layers.front();
    for (auto _ : state) {
        engine::sdk::MediationSdk::Tick();
        layer->Update();
    }
}
BENCHMARK(BM_AdLayerIdle)->Unit(benchmark::kMicrosecond);

}  // namespace
