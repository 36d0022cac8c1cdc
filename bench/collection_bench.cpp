// The tile-back collections, game logic only (no drawing): opening the list (its buttons
// built, their progress counted), opening a page (its grid of cells laid out), and equipping a
// back. The icons are drawn once on first use and cached; the first opening before timing
// draws them. A frame between openings, untimed, lets the deferred removal of old cells run.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "app/GameStep.h"
#include "data/PlayerSecret.h"
#include "framework/Pool.h"
#include "ui/CollectionTileItem.h"
#include "ui/OpenCollectionButton.h"
#include "ui/PopupCollectionPack.h"
#include "ui/PopupTilebackCollection.h"
#include "ui/UIGroup.h"

namespace {

struct Collections {
    Collections() : game(bench::TheGame()) {
        for (int i = 0; i < 120; ++i) Frame();
        auto* ui = Kavro::Pool::Get<Kavro::UIGroup>();
        list = dynamic_cast<Kavro::PopupTilebackCollection*>(ui->popupTilebackCollection.get());
        // Draw every icon once, as a first visit would.
        list->Show();
        Frame();
        for (const auto& b : list->collectionButtons) {
            b->OnOpenCollection(true);
            Frame();
        }
        list->collectionPage->Hide();
        list->Hide();
        Frame();
    }
    void Frame() { app::GameStep::Frame(game.scene, app::GameStep::kFrameSeconds); }
    bench::BootedGame& game;
    Kavro::PopupTilebackCollection* list = nullptr;
};

Collections& The() {
    static Collections c;
    return c;
}

void BM_CollectionListOpen(benchmark::State& state) {
    Collections& c = The();
    for (auto _ : state) {
        c.list->Show();
        state.PauseTiming();
        c.Frame();
        c.list->Hide();
        c.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CollectionListOpen)->Unit(benchmark::kMicrosecond);

void BM_CollectionPageOpen(benchmark::State& state) {
    Collections& c = The();
    c.list->Show();
    c.Frame();
    // Page 0 has no pack to sell; page 2 shows its pack card too.
    Kavro::OpenCollectionButton* page = c.list->collectionButtons.at(size_t(state.range(0))).get();
    for (auto _ : state) {
        page->OnOpenCollection(true);
        state.PauseTiming();
        c.Frame();
        c.list->collectionPage->Hide();
        c.Frame();
        state.ResumeTiming();
    }
    c.list->Hide();
    c.Frame();
}
BENCHMARK(BM_CollectionPageOpen)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// Equipping the page's two owned backs in turn: the cell looks, the record and the shared back.
void BM_CollectionEquip(benchmark::State& state) {
    Collections& c = The();
    c.list->Show();
    c.Frame();
    c.list->collectionButtons.front()->OnOpenCollection(true);
    c.Frame();
    auto* player = Kavro::Pool::Get<Kavro::PlayerSecret>();
    player->collectionTileData["HalloweenPumpkins"].isBought = true;
    auto& cells = c.list->collectionPage->cells;
    Kavro::CollectionTileItem* a = cells[0].get();
    Kavro::CollectionTileItem* b = cells[1].get();
    b->Bought = true;
    bool flip = false;
    for (auto _ : state) {
        (flip ? a : b)->OnEquipItem();
        flip = !flip;
    }
    c.list->collectionPage->Hide();
    c.list->Hide();
    c.Frame();
}
BENCHMARK(BM_CollectionEquip)->Unit(benchmark::kMicrosecond);

}  // namespace
