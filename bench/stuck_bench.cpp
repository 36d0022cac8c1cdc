// The keyboard and the stuck check on big shipped boards: one move of the board's ring, the
// solver's search for one verdict at a level's start (nodes counted), the time from a move to
// its verdict taken in on the main thread (the worker thread between), what the check reads
// as a level opens, and one frame of the game while a search runs beside it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "BenchGame.h"
#include "app/GameStep.h"
#include "board/BoardKeyboard.h"
#include "board/Domino.h"
#include "board/GamePlayGroup.h"
#include "board/LevelFile.h"
#include "board/ListLevelConfig.h"
#include "board/StuckWatch.h"
#include "board/UndoGroup.h"
#include "framework/GameConfig.h"
#include "framework/Pool.h"
#include "levels/AssetRules.h"
#include "levels/BoardSolver.h"
#include "levels/Solver.h"
#include "platform/app/LatestJobRunner.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace {

using Kavro::Domino;

// A shipped board of 120 tiles (level 156), and the largest one (level 187, 144 tiles).
constexpr int kBoard120 = 156;

std::string LevelPath(int level) {
    char name[64];
    std::snprintf(name, sizeof name, "%s/levels/level_%03d.json", DOMINO_ASSETS_DIR, level);
    return name;
}

using bench::FreeMatchingTile;

// The booted game's level replaced by a shipped level, open and at rest.
Kavro::GamePlayGroup* ShippedLevelInPlay(bench::BootedGame& g, int level) {
    Kavro::LevelFile::Problems problems;
    const auto data = Kavro::LevelFile::LoadLevel(LevelPath(level), problems);
    Kavro::GamePlayGroup* board = data ? bench::LevelInPlay(g, *data) : nullptr;
    for (int i = 0; board && i < 30; ++i) g.Frame();
    return board;
}

// One arrow key's move of the board's ring on the 120-tile board: projecting the free tiles
// and choosing the nearest one that way.
void BM_BoardRingMoveOn120Tiles(benchmark::State& state) {
    bench::BootedGame& g = bench::TheGame();
    Kavro::GamePlayGroup* board = ShippedLevelInPlay(g, kBoard120);
    auto* keys = board ? board->GetComponent<Kavro::BoardKeyboard>() : nullptr;
    if (!keys || !keys->AreaReachable()) {
        state.SkipWithError("no board in play");
        return;
    }
    keys->AreaMove(engine::ui::KeyboardFocus::Move::Left);  // shows the ring
    bool right = true;
    for (auto _ : state) {
        keys->AreaMove(right ? engine::ui::KeyboardFocus::Move::Right
                             : engine::ui::KeyboardFocus::Move::Left);
        right = !right;
        benchmark::DoNotOptimize(keys->focused());
    }
}
BENCHMARK(BM_BoardRingMoveOn120Tiles)->Unit(benchmark::kMicrosecond);

// The search for one verdict at a shipped level's start, within the board's budget.
void BM_StuckSearchAtLevelStart(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    levels::AssetRules assets(DOMINO_ASSETS_DIR);
    Kavro::LevelFile::Problems problems;
    auto data = Kavro::LevelFile::LoadLevel(LevelPath(level), problems);
    if (!assets.Load() || !data) {
        state.SkipWithError("no level");
        return;
    }
    const levels::SimLevel sim = levels::SimLevel::Make(*data, assets.RulesFor(level));
    levels::BoardSim start(sim);
    start.Start();
    const long budget = Kavro::StuckWatch{}.nodeBudget;
    long nodes = 0;
    for (auto _ : state) {
        const levels::SolveResult r = levels::Solver::SolveFrom(sim, start, budget);
        nodes = r.nodes;
        benchmark::DoNotOptimize(r.line);
    }
    state.counters["tiles"] = static_cast<double>(data->tiles.size());
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_StuckSearchAtLevelStart)
    ->Arg(kBoard120)
    ->Arg(187)
    ->Arg(53)
    ->Arg(97)
    ->Unit(benchmark::kMillisecond);

// From a take on the 120-tile board to its verdict taken in by the main thread, frames run as
// a window runs them by hand (verdicts taken as soon as they are there). The undo and its
// verdict happen off the clock.
void BM_MoveToVerdictOn120Tiles(benchmark::State& state) {
    bench::BootedGame& g = bench::TheGame();
    Kavro::GamePlayGroup* board = ShippedLevelInPlay(g, kBoard120);
    auto* watch = board ? board->GetComponent<Kavro::StuckWatch>() : nullptr;
    auto* undo = g.scene.FindObjectOfType<Kavro::UndoGroup>();
    if (!watch || !undo) {
        state.SkipWithError("no board in play");
        return;
    }
    engine::Time::set_framesReproducible(false);
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        Domino* tile = FreeMatchingTile(*board);
        if (!tile) {
            state.SkipWithError("nothing to take");
            break;
        }
        const int before = watch->verdicts();
        const auto t0 = Clock::now();
        board->TapTile(tile);
        while (watch->verdicts() == before) g.Frame();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        undo->ActionUndo();
        const int undone = watch->verdicts();
        while (watch->verdicts() == undone) g.Frame();
        for (int i = 0; i < 60 && bench::Moving(); ++i) g.Frame();
    }
    engine::Time::set_framesReproducible(true);
}
BENCHMARK(BM_MoveToVerdictOn120Tiles)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the check reads on the main thread as a level opens (who covers whom, from the board's
// own colliders), on the largest shipped board.
void BM_StuckCheckOpensLevel(benchmark::State& state) {
    bench::BootedGame& g = bench::TheGame();
    Kavro::GamePlayGroup* board = ShippedLevelInPlay(g, 187);
    if (!board) {
        state.SkipWithError("no board in play");
        return;
    }
    levels::BoardSolver solver;
    for (auto _ : state) {
        solver.OpenLevel(*board);
        benchmark::DoNotOptimize(solver.level());
    }
    state.counters["tiles"] = static_cast<double>(board->listDomino.size());
}
BENCHMARK(BM_StuckCheckOpensLevel)->Unit(benchmark::kMillisecond);

// One frame of the game on the 120-tile board while the solver searches the largest board on
// its thread (1), and without a search (0).
void BM_FrameWhileSearching(benchmark::State& state) {
    bench::BootedGame& g = bench::TheGame();
    Kavro::GamePlayGroup* board = ShippedLevelInPlay(g, kBoard120);
    levels::AssetRules assets(DOMINO_ASSETS_DIR);
    Kavro::LevelFile::Problems problems;
    auto data = Kavro::LevelFile::LoadLevel(LevelPath(187), problems);
    if (!board || !assets.Load() || !data) {
        state.SkipWithError("no board in play");
        return;
    }
    auto sim = std::make_shared<const levels::SimLevel>(
        levels::SimLevel::Make(*data, assets.RulesFor(187)));
    engine::LatestJobRunner<long> runner;
    const auto search = [sim] {
        levels::BoardSim start(*sim);
        start.Start();
        return levels::Solver::SolveFrom(*sim, start, 3'000'000).nodes;
    };
    const bool searching = state.range(0) != 0;
    if (searching) runner.Post(search);
    for (auto _ : state) {
        if (searching && (!runner.Pending() || runner.Take(false))) runner.Post(search);
        g.Frame();
    }
}
BENCHMARK(BM_FrameWhileSearching)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
