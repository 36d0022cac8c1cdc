// The board's costs on a full board of 150 tiles: a take (with the cover test of every tile
// that follows it) and a level build (rendering excluded).
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchGame.h"

#include "board/Domino.h"
#include "board/DominoTemplate.h"
#include "board/GamePlayGroup.h"
#include "board/ListLevelConfig.h"
#include "board/UndoGroup.h"
#include "framework/GameConfig.h"
#include "framework/Pool.h"
#include "generation/ConsencutiveRandomConfig.h"
#include "generation/SquareDataConfig.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/time/Time.h"

namespace {

using Kavro::Domino;

using bench::FullBoard;

// A board on its own, without the booted game: one scene, the two groups and a hand-filled config
// in the process-wide pool. Each benchmark builds a fresh one. The groups are raw pointers to
// components created in the scene, so they must not be used after it is gone.
struct Board {
    engine::Scene scene;
    Kavro::GamePlayGroup* group = nullptr;
    Kavro::UndoGroup* undo = nullptr;

    Board() {
        engine::Log::set_printing(false);
        // The pool and the clock outlive a Board, so both are reset before anything is registered
        // or created here.
        Kavro::Pool::ClearAll();
        engine::Time::Reset();
        auto config = std::make_shared<Kavro::GameConfig>();
        auto theme = Kavro::SquareDataConfig::Load("DefaultTheme");
        config->defaultTheme = theme;
        auto list = std::make_shared<Kavro::ListLevelConfig>();
        // The list's only entry, which is why the benchmarks always ask for level 1.
        list->Add(std::make_shared<Kavro::LevelData>(FullBoard()), theme);
        config->listLevelConfig = list;
        auto misses = std::make_shared<Kavro::ConsencutiveRandomConfig>();
        misses->listDefineData.push_back({0, 3, false});
        config->consencutiveRandomConfig = misses;
        config->baseTile = Kavro::DominoTemplate::BaseTile();
        config->goldTile = Kavro::DominoTemplate::GoldTile();
        Kavro::Pool::Set<Kavro::GameConfig>(config);
        engine::GameObject* go = scene.CreateGameObject("GamePlayGroup");
        group = go->AddComponent<Kavro::GamePlayGroup>();
        group->tileHoldingBase =
            Kavro::DominoTemplate::BuildTile(go->transform(), "Hand", Kavro::DominoType::Normal);
        group->tileDeckBase =
            Kavro::DominoTemplate::BuildTile(go->transform(), "Deck", Kavro::DominoType::Normal);
        group->LocateGroup();
        undo = scene.CreateGameObject("UndoGroup")->AddComponent<Kavro::UndoGroup>();
        undo->LocateGroup();
        scene.Tick(1 / 60.0f);
    }
    // The body runs before the members are destroyed, so the pool is emptied while the scene still
    // exists.
    ~Board() { Kavro::Pool::ClearAll(); }
    void Open() {
        group->SetNewLevel(1);
        undo->SetNewLevel(1);
        // Stops at the first frame with the level ready; the cap of 200 frames, about 3.3 seconds
        // of game time, keeps a level that never gets ready from looping forever.
        for (int i = 0; i < 200 && !group->levelInit; ++i) scene.Tick(1 / 60.0f);
    }
};

void BM_TakeOnFullBoard(benchmark::State& state) {
    Board b;
    b.Open();
    Domino* tile = nullptr;
    // There is no break, so the last free matching tile in the list is the one kept.
    for (Domino* d : b.group->listDomino)
        if (d->status == Kavro::DominoStatus::Unlocked &&
            b.group->titleHolding->CheckSameType(*d, false))
            tile = d;
    if (!tile) {
        state.SkipWithError("no free matching tile");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        b.group->ActionClickTilePlay(tile, true);
        state.PauseTiming();
        // Undoing the take, untimed, lets the next iteration take the same tile again.
        b.undo->ActionUndo();
        // The count is raised first, so the frames run after takes 64, 128 and so on.
        if (++n % 64 == 0) b.scene.Tick(1 / 60.0f);  // lets killed tweens and routines go
        state.ResumeTiming();
    }
    state.counters["tiles"] = static_cast<double>(b.group->listDomino.size());
}
BENCHMARK(BM_TakeOnFullBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_CoverTestOfEveryTile(benchmark::State& state) {
    Board b;
    b.Open();
    // Called directly with no take before it, so the cover pass is measured alone.
    for (auto _ : state) b.group->CheckAllDomino();
}
BENCHMARK(BM_CoverTestOfEveryTile)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LevelBuildFullBoard(benchmark::State& state) {
    Board b;
    for (auto _ : state) {
        b.group->SetNewLevel(1);
        // Only a sixtieth of a second passes between builds, so the delayed pass would not come
        // due within an iteration; calling it here puts its cost in the timed part.
        b.group->CheckAllDomino();  // the build's first cover pass, due half a second later
        state.PauseTiming();
        b.scene.Tick(1 / 60.0f);  // the previous level's objects are freed at the frame's end
        state.ResumeTiming();
    }
    state.counters["tiles"] = static_cast<double>(b.group->listDomino.size());
}
BENCHMARK(BM_LevelBuildFullBoard)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
