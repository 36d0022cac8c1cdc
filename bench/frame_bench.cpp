// An empty frame over 1,000 objects: the cost of the engine's steps when nothing happens.
#include <benchmark/benchmark.h>

#include "platform/core/Scene.h"

namespace {

class Idle : public engine::Behaviour {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

void BM_EmptyFrame1000Objects(benchmark::State& state) {
    engine::Scene scene;
    engine::GameObject* root = scene.CreateGameObject("root");
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* go =
            engine::GameObject::Create("obj", i % 2 ? root->transform() : nullptr);
        go->AddComponent<Idle>();
    }
    for (auto _ : state) scene.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_EmptyFrame1000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
