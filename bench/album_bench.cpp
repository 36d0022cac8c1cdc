// The album, game logic and art: drawing the pictures' pieces into images (all of them in a row,
// with the slowest single picture, which is what one frame may have to draw), showing the album
// from home, the frames in which the album opens from home with no art drawn yet, and one print
// step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "BenchGame.h"
#include "art/AlbumArt.h"
#include "data/PlayerSecret.h"
#include "framework/Pool.h"
#include "meta/AlbumCatalogue.h"
#include "meta/AlbumData.h"
#include "meta/AlbumManager.h"
#include "ui/ScreenHome.h"
#include "ui/UIGroup.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr int kArtPixels = 512;  // as the album draws them

double MillisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

const std::vector<Kavro::AlbumPictureInfo>& Pictures() {
    static const auto pictures = Kavro::AlbumCatalogue::Load(&art::AlbumArt::HasDrawing);
    return pictures;
}

void BM_AlbumDrawEveryPicture(benchmark::State& state) {
    double slowest = 0;
    for (auto _ : state)
        for (const auto& p : Pictures()) {
            const auto start = SteadyClock::now();
            benchmark::DoNotOptimize(art::AlbumArt::Render(p.drawing, p.pieces, kArtPixels));
            slowest = std::max(slowest, MillisecondsSince(start));
        }
    state.counters["pictures"] = static_cast<double>(Pictures().size());
    state.counters["slowest_picture_ms"] = slowest;
}
BENCHMARK(BM_AlbumDrawEveryPicture)->Unit(benchmark::kMillisecond);

Kavro::AlbumManager* Album() {
    bench::GameAtHome();
    auto* home = Kavro::Pool::Get<Kavro::ScreenHome>();
    return home ? dynamic_cast<Kavro::AlbumManager*>(home->albumManager.get()) : nullptr;
}

// The home screen shown again, the album's art already drawn; a frame between showings lets
// the tweens of the last one end, as they would between two visits home.
void BM_AlbumShowFromHome(benchmark::State& state) {
    bench::BootedGame& g = bench::GameAtHome();
    Kavro::AlbumManager* album = Album();
    album->ShowAlbumHomeScene();
    for (auto _ : state) {
        album->ShowAlbumHomeScene();
        state.PauseTiming();
        for (int i = 0; i < 30; ++i) g.Frame();
        state.ResumeTiming();
    }
}
// A fixed count: the untimed frames would otherwise run for as long as the timed part is short.
BENCHMARK(BM_AlbumShowFromHome)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The album opened from home when none of its art is drawn: the press and the frame right after
// it (timed), then the frames until the neighbours' art is drawn too, the longest of which is
// reported. Everything the album had drawn is let go first, untimed.
void BM_AlbumOpenWithNoArt(benchmark::State& state) {
    bench::BootedGame& g = bench::GameAtHome();
    auto* ui = Kavro::Pool::Get<Kavro::UIGroup>();
    ui->ShowScreen(ui->ScreenHome());
    Kavro::AlbumManager* album = Album();
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int32_t i = 0; i < album->AlbumCount(); ++i) album->releaseArt(i);
        state.ResumeTiming();
        const auto start = SteadyClock::now();
        album->ShowCollection();
        g.Frame();
        longest = std::max(longest, MillisecondsSince(start));
        state.PauseTiming();
        for (int i = 0; i < 30; ++i) {
            const auto frame = SteadyClock::now();
            g.Frame();
            longest = std::max(longest, MillisecondsSince(frame));
        }
        album->ShowAlbumHomeScene();
        for (int i = 0; i < 30; ++i) g.Frame();
        state.ResumeTiming();
    }
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_AlbumOpenWithNoArt)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_AlbumPrintStep(benchmark::State& state) {
    bench::BootedGame& g = bench::GameAtHome();
    Kavro::AlbumManager* album = Album();
    auto* player = Kavro::Pool::Get<Kavro::PlayerSecret>();
    player->tileDrawAlbum = 1 << 30;
    album->GoInAlbumCollection(false);
    for (auto _ : state) {
        album->OnHoldToPrintButtonClick();
        state.PauseTiming();
        // A finished picture would stop the printing: start it again from nothing.
        if (album->currentAlbum && album->currentAlbum->isDone) {
            player->playerAlbumData.reset();
            player->InitDataAlBum();
            player->currentAlbum = 0;
            album->GoInAlbumCollection(false);
        }
        g.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AlbumPrintStep)->Unit(benchmark::kMicrosecond);

}  // namespace
