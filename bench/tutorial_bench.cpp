// What a tutorial hint adds to a frame: a pointing hand keeping its fingertip on a board tile (a
// camera projection and a canvas mapping), on the real game booted on level 1 with its hint
// showing. The whole frame with the hint on is BM_FrameLevelOne.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "framework/Pool.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHand.h"

namespace {

void BM_TutorialHandFollowsItsTile(benchmark::State& state) {
    bench::TheGame();
    auto* controller = Kavro::Pool::Get<Kavro::TutorialController>();
    auto* hand = controller->tutorialHandRight->GetComponent<Kavro::TutorialHand>();
    if (!hand->HasTarget()) {
        state.SkipWithError("the level-1 hint is not pointing");
        return;
    }
    for (auto _ : state) hand->LateUpdate();
}
BENCHMARK(BM_TutorialHandFollowsItsTile)->Unit(benchmark::kMicrosecond);

}  // namespace
