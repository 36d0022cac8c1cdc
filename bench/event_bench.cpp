// Raising a string event to 30 listeners, as a take on the board does several times per tap.
#include <benchmark/benchmark.h>

#include <string_view>

#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/_BaseBehaviour.h"
#include "platform/core/Scene.h"

namespace {

class Listener : public Kavro::_BaseBehaviour, public Kavro::IEventListener {
public:
    int handled = 0;
    bool IsActive() override { return gameObject()->activeSelf(); }
    // Like the game's handlers: compare the name with the few it knows, ignore the rest.
    void OnEventRaise(std::string_view gameEvent, const Kavro::EventParam& param) override {
        if (gameEvent == Kavro::EventList::GamePlay::NEW_GAME ||
            gameEvent == Kavro::EventList::GamePlay::LEVEL_WIN)
            ++handled;
        else if (gameEvent == Kavro::EventList::GamePlay::SELECTED_TILE)
            handled += param.p0.has_value() ? 2 : 1;
    }
};

void BM_RaiseEventTo30Listeners(benchmark::State& state) {
    Kavro::EventController::ResetStatics();
    engine::Scene scene;
    {
        engine::Scene::ConstructionScope build(scene);
        engine::GameObject* root = scene.CreateGameObject("EventController");
        root->AddComponent<Kavro::EventController>();
        for (int i = 0; i < 30; ++i)
            scene.CreateGameObject("listener", root->transform())->AddComponent<Listener>();
    }
    const Kavro::EventParam param;
    for (auto _ : state) {
        Kavro::EventController::RaiseEvent(Kavro::EventList::GamePlay::SELECTED_TILE, param);
        benchmark::ClobberMemory();
    }
    Kavro::EventController::ResetStatics();
    Kavro::Controllers::Clear();
}
BENCHMARK(BM_RaiseEventTo30Listeners)
    ->Unit(benchmark::kNanosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
