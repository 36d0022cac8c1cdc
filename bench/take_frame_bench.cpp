// One frame of the whole game's logic on a 150-tile board in play, while a take runs: the tile
// flying into the hand with its tweens, the board's cover pass and routines, the streak bar and
// the rest of the UI. Frames are timed from the tap to the end of the take's motion; putting
// the tile back (undo) and letting that settle happen off the clock.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchGame.h"
#include "app/GameStep.h"
#include "board/Domino.h"
#include "board/GamePlayGroup.h"
#include "board/ListLevelConfig.h"
#include "board/UndoGroup.h"
#include "framework/GameConfig.h"
#include "framework/Pool.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace {

using Kavro::Domino;

using bench::FreeMatchingTile;
using bench::Moving;

void BM_FrameDuringTakeOn150Tiles(benchmark::State& state) {
    bench::BootedGame& g = bench::TheGame();
    Kavro::GamePlayGroup* board = bench::LevelInPlay(g, bench::FullBoard());
    auto* undo = g.scene.FindObjectOfType<Kavro::UndoGroup>();
    if (!board || !undo) {
        state.SkipWithError("the full board did not open");
        return;
    }
    const double tiles = static_cast<double>(board->listDomino.size());
    bool taken = false;
    int64_t frames = 0, takes = 0;
    for (auto _ : state) {
        if (!Moving()) {
            state.PauseTiming();
            if (taken) {
                undo->ActionUndo();
                for (int i = 0; i < 300 && Moving(); ++i) g.Frame();
            }
            Domino* tile = FreeMatchingTile(*board);
            if (!tile) {
                state.ResumeTiming();
                state.SkipWithError("no free matching tile");
                break;
            }
            board->ActionClickTilePlay(tile, true);
            taken = true;
            ++takes;
            state.ResumeTiming();
        }
        g.Frame();
        ++frames;
    }
    state.counters["tiles"] = tiles;
    state.counters["frames_per_take"] = takes ? double(frames) / double(takes) : 0.0;
}
BENCHMARK(BM_FrameDuringTakeOn150Tiles)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
